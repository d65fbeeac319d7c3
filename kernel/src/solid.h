// Solids and surfaces: swept areas, swept disks, boundary representations,
// surface models and CSG primitives.
#pragma once

#include "mesh.h"
#include "context.h"

namespace tessra::kernel {

// Builds the item into `out` (in the item's coordinate system, model
// units). False when the item's type is not one handled here; throws Error
// when the item is one but cannot be built.
bool build_solid(Context& ctx, InstanceIndex item, Part& out);

// A prism from planar areas (in the xy plane) swept along `dir` (the full
// vector), with outward-facing triangles.
Mesh prism_mesh(const std::vector<Area>& areas, const Vec3& dir);

}  // namespace tessra::kernel
