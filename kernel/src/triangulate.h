// Triangulation of planar areas and faces.
#pragma once

#include "mesh.h"

namespace tessra::kernel {

// Triangles of an area; the indices number the outer loop's points first,
// then each hole's in order. The triangles run counter-clockwise.
void triangulate(const Area& area, std::vector<Triangle>& out);

// Adds a planar (or nearly planar) face with holes to the mesh, with
// vertices of its own; its triangles run the way the outer loop runs.
void add_face(Mesh& mesh, const Loop3& outer, const std::vector<Loop3>& holes = {});

}  // namespace tessra::kernel
