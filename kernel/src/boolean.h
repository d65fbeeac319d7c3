// Boolean results, half-space solids and the cutting of openings.
#pragma once

#include "mesh.h"
#include "context.h"

namespace tessra::kernel {

// IfcBooleanResult and its subtypes into `out`. False when the item is not
// a boolean result. A boolean that cannot be computed falls back to its
// first operand, with a warning and a counted fallback in the context.
bool build_boolean(Context& ctx, InstanceIndex item, Part& out);

// Subtracts the openings (parts in the element's coordinate system) from
// the element's solid parts. Surfaces are left as they are.
void cut_openings(Context& ctx, std::vector<Part>& element, const std::vector<Part>& openings);

}  // namespace tessra::kernel
