// Constructive solid geometry: IfcCsgSolid and the primitives.
#pragma once

#include "context.h"
#include "mesh.h"

namespace tessra::kernel {

// IfcCsgSolid (its tree: a boolean result or a primitive) and the
// IfcCsgPrimitive3D subtypes. False for other types.
bool build_csg(Context& ctx, InstanceIndex item, Part& out);

}  // namespace tessra::kernel
