// Boundary representations and surface models: faceted and advanced breps
// (with voids), shell- and face-based surface models.
#pragma once

#include "context.h"
#include "mesh.h"

namespace tessra::kernel {

// IfcFacetedBrep, IfcAdvancedBrep (with voids), IfcShellBasedSurfaceModel
// and IfcFaceBasedSurfaceModel. Closed shells come out welded and facing
// outward (the shells around voids facing into them); open shells are
// surfaces. False for other types.
bool build_brep(Context& ctx, InstanceIndex item, Part& out);

}  // namespace tessra::kernel
