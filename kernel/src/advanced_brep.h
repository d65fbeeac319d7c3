// Boundary representations with curved faces (IfcAdvancedBrep): planar,
// cylindrical and B-spline surface faces, tessellated to the chord
// tolerance.
#pragma once

#include "mesh.h"
#include "context.h"

namespace tessra::kernel {

// IfcAdvancedBrep (and with voids) into `out`; false for other items.
bool build_advanced_brep(Context& ctx, InstanceIndex item, Part& out);

}  // namespace tessra::kernel
