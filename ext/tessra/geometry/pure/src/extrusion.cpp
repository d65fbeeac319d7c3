/*
 * Builds an indexed prism mesh by extruding 2-D profile loops along a direction set in an optional
 * axis placement. Each loop is placed in 3-D, and its bottom vertices are stored followed by the
 * same vertices shifted by the extrusion vector. PlacedLoop records where each block of vertices
 * starts. The first loop is the outer boundary and later loops are voids. Faces come out as bottom
 * cap, outer walls, top cap, then void walls, all indexing the shared vertex list.
 */
#include "tessra/geometry/extrusion.h"

#include <algorithm>

#include "tessra/geometry/placement.h"

namespace tessra::geometry {

namespace {

using D = double;

// An absent list keeps the target's default and succeeds. A present list must hold at least
// kMaxComponents values, otherwise the caller reports a missing component.
bool take_three(const std::optional<Components>& given, Vec3f& target) {
  if (!given) return true;
  if (given->count < kMaxComponents) return false;
  overwrite(target, *given, 3);
  return true;
}

// Vertex layout of one loop: m bottom vertices starting at first, then m top vertices. So
// bottom(i) and top(i) are the same profile point at both ends of the extrusion.
struct PlacedLoop {
  std::size_t first = 0;  // index of B[0]; T[i] follows at first + m + i
  std::size_t m = 0;
  std::size_t bottom(std::size_t i) const { return first + i; }
  std::size_t top(std::size_t i) const { return first + m + i; }
};

}  // namespace

MeshStatus build_extrusion_mesh(const PolygonList& loops, const ExtrusionInput& input,
                                IndexedMesh& mesh) {
  // The mesh is reset first, so the missing-component return below leaves it empty rather than
  // partly filled.
  mesh = IndexedMesh{};
  AxisPlacement placement;
  placement.dimension = 3;
  Vec3f direction;
  // Only the direction is wrapped in an optional, so it must be present with full components.
  // Axis, ref direction and location may be absent and then keep the AxisPlacement defaults.
  if (!take_three(input.axis, placement.axis) ||
      !take_three(input.ref_direction, placement.ref_direction) ||
      !take_three(input.location, placement.location) ||
      !take_three(std::optional<Components>(input.direction), direction)) {
    return MeshStatus::kMissingComponent;
  }

  // The direction is rotated into the placement but not normalised: its
  // length scales the extrusion.
  const Vec3f rotated = transform_direction(placement, direction);
  // Example: direction (0, 0, 2) with axis (0, 1, 0) and ref (1, 0, 0) rotates to (0, 2, 0), and
  // depth 3 scales that to (0, 6, 0).
  const Vec3f extrusion{to_single(D(rotated.x) * input.depth),
                        to_single(D(rotated.y) * input.depth),
                        to_single(D(rotated.z) * input.depth)};

  std::vector<PlacedLoop> placed;
  placed.reserve(loops.size());
  std::vector<Vec3f> bottom;
  for (const PointList& loop : loops) {
    bottom.clear();
    for (const Point& point : loop) {
      // Every point needs x and y. A shorter point discards the vertices already built.
      if (point.size() < 2) {
        mesh = IndexedMesh{};
        return MeshStatus::kMissingComponent;
      }
      // Only the first two coordinates are read, so the profile lies in the placement's local z =
      // 0 plane.
      bottom.push_back(
          transform_point(placement, Vec3f{to_single(point[0]), to_single(point[1]), 0.0f}));
    }
    // A loop that repeats its first point at the end is closed once.
    if (!bottom.empty() && bottom.front() == bottom.back()) bottom.pop_back();
    PlacedLoop p;
    // Loops are appended in order, so each loop's first index is the vertex count before it.
    p.first = mesh.vertices.size();
    p.m = bottom.size();
    mesh.vertices.insert(mesh.vertices.end(), bottom.begin(), bottom.end());
    for (const Vec3f& b : bottom) {
      mesh.vertices.push_back(Vec3f{to_single(D(extrusion.x) + b.x),
                                    to_single(D(extrusion.y) + b.y),
                                    to_single(D(extrusion.z) + b.z)});
    }
    placed.push_back(p);
  }
  // An empty loop list gives an empty mesh with kOk.
  if (placed.empty()) return MeshStatus::kOk;

  auto cap_loop = [](const PlacedLoop& p, bool top) {
    IndexedMesh::Loop loop(p.m);
    for (std::size_t i = 0; i < p.m; ++i) loop[i] = top ? p.top(i) : p.bottom(i);
    return loop;
  };
  // Wrapping the last index back to 0 closes the strip of walls around the loop.
  auto next = [](const PlacedLoop& p, std::size_t i) { return i + 1 == p.m ? 0 : i + 1; };

  const PlacedLoop& outer = placed.front();
  IndexedMesh::Face bottom_face{cap_loop(outer, false)};
  IndexedMesh::Loop top_outer = cap_loop(outer, true);
  // Reversing the outer top loop makes it wind opposite to the bottom cap.
  std::reverse(top_outer.begin(), top_outer.end());
  IndexedMesh::Face top_face{top_outer};

  std::vector<IndexedMesh::Face> outer_sides;
  for (std::size_t i = 0; i < outer.m; ++i) {
    const std::size_t n = next(outer, i);
    // Outer walls run B[next] → B[i] → T[i] → T[next]. Void walls below use the opposite winding.
    outer_sides.push_back({{outer.bottom(n), outer.bottom(i), outer.top(i), outer.top(n)}});
  }
  std::vector<IndexedMesh::Face> void_sides;
  for (std::size_t k = 1; k < placed.size(); ++k) {
    const PlacedLoop& hole = placed[k];
    // Voids join both caps as extra loops, each in profile order.
    bottom_face.push_back(cap_loop(hole, false));
    top_face.push_back(cap_loop(hole, true));
    for (std::size_t i = 0; i < hole.m; ++i) {
      const std::size_t n = next(hole, i);
      void_sides.push_back({{hole.bottom(i), hole.bottom(n), hole.top(n), hole.top(i)}});
    }
  }

  // The face order is fixed: bottom cap, the outer walls, top cap, then every void wall in loop
  // order.
  mesh.faces.reserve(2 + outer_sides.size() + void_sides.size());
  mesh.faces.push_back(std::move(bottom_face));
  for (auto& f : outer_sides) mesh.faces.push_back(std::move(f));
  mesh.faces.push_back(std::move(top_face));
  for (auto& f : void_sides) mesh.faces.push_back(std::move(f));
  return MeshStatus::kOk;
}

}  // namespace tessra::geometry
