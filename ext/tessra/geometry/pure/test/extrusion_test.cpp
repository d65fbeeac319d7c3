/*
 * Tests build_extrusion_mesh by resolving every face index back to its vertex and comparing the
 * loops. The cases check face order and winding, shared vertices, dropping of the closing point,
 * voids, placement and direction handling, and missing-component and degenerate inputs.
 */
#include "tessra/geometry/extrusion.h"

#include <gtest/gtest.h>

#include <vector>

namespace tessra::geometry {
namespace {

Components comps(std::vector<double> values) {
  return components_from(values.data(), values.size());
}

// A counter-clockwise unit square, used as the outer loop in most cases.
const PointList kSquare{{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// The extrusion runs straight up with no axis, ref direction or location, so the default placement
// applies.
ExtrusionInput along_z(float depth) {
  ExtrusionInput in;
  in.direction = comps({0, 0, 1});
  in.depth = depth;
  return in;
}

// The mesh with each index replaced by its vertex: faces → loops → points.
std::vector<std::vector<std::vector<Vec3f>>> resolve(const IndexedMesh& mesh) {
  // at() throws on an index outside the vertex list, so a bad index fails the test instead of
  // reading past the end.
  std::vector<std::vector<std::vector<Vec3f>>> faces;
  for (const IndexedMesh::Face& face : mesh.faces) {
    faces.emplace_back();
    for (const IndexedMesh::Loop& loop : face) {
      faces.back().emplace_back();
      for (std::size_t index : loop) faces.back().back().push_back(mesh.vertices.at(index));
    }
  }
  return faces;
}

// A square gives the bottom cap, four outer walls and the top cap. faces[1] is the first wall B[1]
// → B[0] → T[0] → T[1], and faces[5] is the top loop T[3] → T[0], reversed.
TEST(ExtrusionTest, SquareGivesCapsAndSidesInOrder) {
  IndexedMesh mesh;
  ASSERT_EQ(build_extrusion_mesh({kSquare}, along_z(2.0f), mesh), MeshStatus::kOk);
  const auto faces = resolve(mesh);
  ASSERT_EQ(faces.size(), 6u);
  using V = std::vector<Vec3f>;
  EXPECT_EQ(faces[0], (std::vector<V>{{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}}}));
  EXPECT_EQ(faces[1], (std::vector<V>{{{1, 0, 0}, {0, 0, 0}, {0, 0, 2}, {1, 0, 2}}}));
  EXPECT_EQ(faces[4], (std::vector<V>{{{0, 0, 0}, {0, 1, 0}, {0, 1, 2}, {0, 0, 2}}}));
  EXPECT_EQ(faces[5], (std::vector<V>{{{0, 1, 2}, {1, 1, 2}, {1, 0, 2}, {0, 0, 2}}}));
  // Side faces share the cap vertices instead of holding copies.
  EXPECT_EQ(mesh.vertices.size(), 8u);
  // Index 1 of wall 1 is vertex 0, the first bottom corner. Its index 2 is T[0], which is the last
  // entry of the reversed top loop.
  EXPECT_EQ(mesh.faces[1][0][1], mesh.faces[0][0][0]);
  EXPECT_EQ(mesh.faces[1][0][2], mesh.faces[5][0][3]);

  // A repeated closing point, even one that differs only beyond single
  // precision, is dropped once.
  const PointList open{{1, 0}, {1, 1}, {0, 1}, {0, 0}};
  PointList closed = open;
  // 1 + 1e-9 rounds to 1.0f, so after placement the last vertex equals the first and is popped.
  closed.push_back({1.0 + 1e-9, 0});
  IndexedMesh open_mesh, closed_mesh;
  ASSERT_EQ(build_extrusion_mesh({open}, along_z(2.0f), open_mesh), MeshStatus::kOk);
  ASSERT_EQ(build_extrusion_mesh({closed}, along_z(2.0f), closed_mesh), MeshStatus::kOk);
  EXPECT_EQ(closed_mesh.faces.size(), 6u);
  EXPECT_EQ(resolve(closed_mesh), resolve(open_mesh));
}

// With two voids the faces are a three-loop bottom cap, 4 outer walls, a three-loop top cap, then
// 3 and 4 void walls in loop order.
TEST(ExtrusionTest, VoidsBecomeHolesAndInnerWalls) {
  const PointList hole1{{0.2, 0.2}, {0.4, 0.2}, {0.4, 0.4}};
  const PointList hole2{{0.6, 0.6}, {0.8, 0.6}, {0.8, 0.8}, {0.6, 0.8}};
  IndexedMesh mesh;
  ASSERT_EQ(build_extrusion_mesh({kSquare, hole1, hole2}, along_z(1.0f), mesh), MeshStatus::kOk);
  ASSERT_EQ(mesh.faces.size(), 1u + 4u + 1u + 3u + 4u);
  EXPECT_EQ(mesh.faces[0].size(), 3u);
  EXPECT_EQ(mesh.faces[5].size(), 3u);
  const auto faces = resolve(mesh);
  using V = std::vector<Vec3f>;
  // Void loops keep the profile order in both caps.
  EXPECT_EQ(faces[5][1], (V{{0.2f, 0.2f, 1}, {0.4f, 0.2f, 1}, {0.4f, 0.4f, 1}}));
  // Inner walls run B[i] → B[next] → T[next] → T[i].
  EXPECT_EQ(faces[6][0], (V{{0.2f, 0.2f, 0}, {0.4f, 0.2f, 0}, {0.4f, 0.2f, 1}, {0.2f, 0.2f, 1}}));
  // faces[8] is hole1's closing wall, where i = 2 wraps to next 0, so its second vertex is B[0].
  EXPECT_EQ(faces[8][0][1], (Vec3f{0.2f, 0.2f, 0}));
  // faces[9] is hole2's first wall and starts at its B[0].
  EXPECT_EQ(faces[9][0][0], (Vec3f{0.6f, 0.6f, 0}));
}

TEST(ExtrusionTest, DirectionDepthAndPosition) {
  struct Case {
    std::vector<double> direction;
    float depth;
    std::vector<double> axis, ref, location;
    Vec3f bottom0, top0;
  };
  // Negative depth extrudes downward. Depth 0 puts the top vertices on the bottom ones. With axis
  // z, ref (0, 1, 0) and location (10, 0, 0), the point (1, 0) maps to (10, 1, 0). Direction (1,
  // 0, 1) adds its full length.
  for (const Case& c : std::vector<Case>{
           {{0, 0, 1}, -2.0f, {}, {}, {}, {1, 0, 0}, {1, 0, -2}},
           {{0, 0, 1}, 0.0f, {}, {}, {}, {1, 0, 0}, {1, 0, 0}},
           {{0, 0, 2}, 3.0f, {0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {1, 6, 0}},
           {{0, 0, 1}, 1.0f, {0, 0, 1}, {0, 1, 0}, {10, 0, 0}, {10, 1, 0}, {10, 1, 1}},
           {{1, 0, 1}, 1.0f, {}, {}, {}, {1, 0, 0}, {2, 0, 1}},  // not normalised
       }) {
    ExtrusionInput in;
    in.direction = comps(c.direction);
    in.depth = c.depth;
    if (!c.axis.empty()) in.axis = comps(c.axis);
    if (!c.ref.empty()) in.ref_direction = comps(c.ref);
    if (!c.location.empty()) in.location = comps(c.location);
    IndexedMesh mesh;
    ASSERT_EQ(build_extrusion_mesh({{{1, 0}, {2, 0}, {2, 1}}}, in, mesh), MeshStatus::kOk);
    const auto faces = resolve(mesh);
    EXPECT_EQ(faces[0][0][0], c.bottom0);
    EXPECT_EQ(faces.back()[0][2], c.top0);  // top loop reversed: its last is T[0]
  }
}

// Each case here gives kMissingComponent: a two-value axis, a location that is present but empty,
// a two-value direction, and a point with one coordinate.
TEST(ExtrusionTest, MissingComponentsAndDegenerateLoops) {
  IndexedMesh mesh;
  ExtrusionInput short_axis = along_z(1.0f);
  short_axis.axis = comps({0, 0});
  EXPECT_EQ(build_extrusion_mesh({kSquare}, short_axis, mesh), MeshStatus::kMissingComponent);
  ExtrusionInput no_location = along_z(1.0f);
  no_location.location = Components{};  // a Position without Location
  EXPECT_EQ(build_extrusion_mesh({kSquare}, no_location, mesh), MeshStatus::kMissingComponent);
  ExtrusionInput flat_direction = along_z(1.0f);
  flat_direction.direction = comps({0, 1});
  EXPECT_EQ(build_extrusion_mesh({kSquare}, flat_direction, mesh), MeshStatus::kMissingComponent);
  EXPECT_EQ(build_extrusion_mesh({{{0, 0}, {1}}}, along_z(1.0f), mesh),
            MeshStatus::kMissingComponent);
  EXPECT_TRUE(mesh.faces.empty());

  // A third coordinate is ignored.
  ASSERT_EQ(build_extrusion_mesh({{{0, 0, 7}, {1, 0, 7}, {1, 1, 7}}}, along_z(1.0f), mesh),
            MeshStatus::kOk);
  // The third coordinate of 7 is replaced by the profile plane's 0.
  EXPECT_EQ(mesh.vertices[0], (Vec3f{0, 0, 0}));

  // No loops gives kOk and no faces.
  EXPECT_EQ(build_extrusion_mesh({}, along_z(1.0f), mesh), MeshStatus::kOk);
  EXPECT_TRUE(mesh.faces.empty());

  // A one-point loop closes to nothing: two empty caps, no sides.
  ASSERT_EQ(build_extrusion_mesh({{{5, 5}}}, along_z(1.0f), mesh), MeshStatus::kOk);
  // m is 0 after the repeated point is dropped, so the caps hold empty loops and the wall loops
  // make nothing.
  ASSERT_EQ(mesh.faces.size(), 2u);
  EXPECT_TRUE(mesh.faces[0][0].empty());
  EXPECT_TRUE(mesh.faces[1][0].empty());
}

}  // namespace
}  // namespace tessra::geometry
