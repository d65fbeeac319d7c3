// Triangulation of planar areas and faces.
#pragma once

#include "mesh.h"

namespace tessra::kernel {

// Triangles of an area; the indices number the outer loop's points first,
// then each hole's in order. The triangles run counter-clockwise. Loops
// may run either way (the outer one bounds, the others are holes); repeated
// points, points in line, holes touching each other or the outer loop are
// fine. False when part of the area could not be covered (a badly
// self-intersecting loop, a hole outside the outer loop); the triangles
// found are still appended.
bool triangulate(const Area& area, std::vector<Triangle>& out);

// Adds a planar (or nearly planar) face with holes to the mesh, with
// vertices of its own, projected along the outer loop's Newell normal; its
// triangles run the way the outer loop runs. False as for triangulate, or
// when the outer loop encloses no area.
bool add_face(Mesh& mesh, const Loop3& outer, const std::vector<Loop3>& holes = {});

}  // namespace tessra::kernel
