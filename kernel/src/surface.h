// Curved faces of boundary representations: B-spline surfaces sampled to
// a grid, cylindrical faces unrolled, triangulated and wrapped back.
#pragma once

#include "mesh.h"
#include "context.h"

namespace tessra::kernel {

// Adds the face on `surface` bounded by `outer` and `holes` (the loops as
// the face runs them) to the mesh, facing the way the bounds run (turned
// over when `same_sense` is false for a B-spline surface). False when the
// surface is a plane or another the bounds alone describe well enough:
// the caller then triangulates the bounds.
bool curved_face(Context& ctx, InstanceIndex surface, bool same_sense, const Loop3& outer,
                 const std::vector<Loop3>& holes, Mesh& mesh);

}  // namespace tessra::kernel
