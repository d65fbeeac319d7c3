// Extruded area solids to closed polygon meshes.
#ifndef TESSRA_GEOMETRY_EXTRUSION_H
#define TESSRA_GEOMETRY_EXTRUSION_H

#include <cstddef>
#include <optional>
#include <vector>

#include "tessra/geometry/profile.h"
#include "tessra/geometry/vec3f.h"

namespace tessra::geometry {

// A polygon mesh whose faces refer to shared vertices: faces → loops (outer
// boundary first) → indices into `vertices`. A caller that builds one object
// per vertex and reuses it wherever an index repeats shares each vertex
// between the caps and the side faces.
struct IndexedMesh {
  using Loop = std::vector<std::size_t>;
  using Face = std::vector<Loop>;
  std::vector<Vec3f> vertices;
  std::vector<Face> faces;
};

// The solid's numbers: direction and, when given, the Position lists must
// hold three components each (nullopt selects the defaults (0,0,1), (1,0,0)
// and (0,0,0)).
struct ExtrusionInput {
  Components direction;
  float depth = 0.0f;
  std::optional<Components> axis;
  std::optional<Components> ref_direction;
  std::optional<Components> location;
};

enum class MeshStatus {
  kOk,
  kMissingComponent,  // a list above, or a profile point's x or y, is missing
};

// Builds the mesh into `mesh`: the bottom face (profile point order, voids as
// holes), one side face per outer edge [B(next), B(i), T(i), T(next)], the top
// face (outer loop reversed, voids in profile order), then per void one side
// face per edge [B(i), B(next), T(next), T(i)]. Each loop's last point is
// dropped once when it equals the first after placement. Profile points give
// x and y (a third coordinate is ignored). No loops give an empty mesh.
MeshStatus build_extrusion_mesh(const PolygonList& loops, const ExtrusionInput& input,
                                IndexedMesh& mesh);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_EXTRUSION_H
