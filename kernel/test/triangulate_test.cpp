#include <cmath>
#include <map>

#include "math.h"
#include "mesh.h"
#include "support.h"
#include "sweep.h"
#include "triangulate.h"

namespace tessra::kernel::test {
namespace {

Loop2 square(double x0, double y0, double size, bool ccw = true) {
  Loop2 l{Vec2(x0, y0), Vec2(x0 + size, y0), Vec2(x0 + size, y0 + size), Vec2(x0, y0 + size)};
  if (!ccw) std::reverse(l.begin(), l.end());
  return l;
}

std::vector<Vec2> points_of(const Area& a) {
  std::vector<Vec2> pts = a.outer;
  for (const Loop2& h : a.holes) pts.insert(pts.end(), h.begin(), h.end());
  return pts;
}

// Total area of the triangles; every one must turn counter-clockwise.
double covered(const Area& a, const std::vector<Triangle>& tris) {
  const std::vector<Vec2> p = points_of(a);
  double sum = 0;
  for (const Triangle& t : tris) {
    const double a2 = signed_area2({p[t[0]], p[t[1]], p[t[2]]});
    EXPECT_GE(a2, -1e-12);
    sum += a2 / 2;
  }
  return sum;
}

TEST(Triangulate, HolesTouchingPointsInLineAndRepeatsAreCovered) {
  Area a;
  // Outer square with a point in line on its bottom edge and a repeated
  // corner; one hole touching the outer loop at (0, 2), another touching
  // the first hole's corner.
  a.outer = {Vec2(0, 0), Vec2(2, 0), Vec2(4, 0), Vec2(4, 0), Vec2(4, 4), Vec2(0, 4)};
  a.holes = {{Vec2(0, 2), Vec2(1, 1), Vec2(1, 3)}, square(1, 3, 0.5, false)};
  std::vector<Triangle> tris;
  EXPECT_TRUE(triangulate(a, tris));
  EXPECT_NEAR(covered(a, tris), 16 - 1 - 0.25, 1e-9);
  // The point in line is a corner of some triangle: the neighbouring
  // walls of a prism share it, so leaving it out would open the solid.
  bool used = false;
  for (const Triangle& t : tris) used = used || t[0] == 1 || t[1] == 1 || t[2] == 1;
  EXPECT_TRUE(used);
}

TEST(Triangulate, BigFaceWithManyHolesAndLoopsTheWrongWay) {
  Area a;
  const int n = 20000;
  for (int i = 0; i < n; ++i) {
    const double t = 2 * kPi * i / n;
    a.outer.emplace_back(100 * std::cos(t), 100 * std::sin(t));
  }
  std::reverse(a.outer.begin(), a.outer.end());  // clockwise: still the outer loop
  double holes = 0;
  for (int i = -5; i < 5; ++i)
    for (int j = -5; j < 5; ++j) {
      a.holes.push_back(square(i * 10 + 2, j * 10 + 2, 5, (i + j) % 2 == 0));
      holes += 25;
    }
  std::vector<Triangle> tris;
  EXPECT_TRUE(triangulate(a, tris));
  EXPECT_NEAR(covered(a, tris), 0.5 * n * 100 * 100 * std::sin(2 * kPi / n) - holes, 1e-6);
  EXPECT_EQ(tris.size(), std::size_t(n - 2 + 100 * 4 + 2 * 100));
}

TEST(Triangulate, LongRunsOfPointsInLineStayOnTheBoundaryEdges) {
  // A 10 x 3 rectangle whose sides are divided into many pieces (points
  // in line, also slightly off, as written by exporters), with a hole.
  Area a;
  const int n = 5000;
  for (int i = 0; i < n; ++i) a.outer.emplace_back(i * 10.0 / n, 0);
  for (int i = 0; i < n; ++i) a.outer.emplace_back(10, i * 3.0 / n + (i % 2) * 1e-13);
  for (int i = 0; i < n; ++i) a.outer.emplace_back(10 - i * 10.0 / n, 3);
  for (int i = 0; i < n; ++i) a.outer.emplace_back(0, 3 - i * 3.0 / n);
  a.holes.push_back(square(4, 1, 1, false));
  std::vector<Triangle> tris;
  EXPECT_TRUE(triangulate(a, tris));
  EXPECT_NEAR(covered(a, tris), 30 - 1, 1e-9);
  // Every boundary edge is the edge of exactly one triangle, running the
  // same way: no point of a side is skipped.
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (const Triangle& t : tris)
    for (int k = 0; k < 3; ++k) ++edges[{t[k], t[(k + 1) % 3]}];
  const std::uint32_t m = 4 * n;
  for (std::uint32_t i = 0; i < m; ++i) ASSERT_EQ((edges[{i, (i + 1) % m}]), 1) << i;
}

TEST(Triangulate, SelfIntersectingLoopEndsWithoutHanging) {
  Area bow;
  bow.outer = {Vec2(0, 0), Vec2(2, 2), Vec2(2, 0), Vec2(0, 2)};
  std::vector<Triangle> tris;
  triangulate(bow, tris);
  EXPECT_LE(tris.size(), 2u);
  // A zig-zag that folds over itself many times.
  Area zig;
  for (int i = 0; i < 2000; ++i) zig.outer.emplace_back(i % 2 ? 10.0 : 0.0, i * 0.01);
  for (int i = 0; i < 2000; ++i) zig.outer.emplace_back(i % 2 ? 0.0 : 10.0, 20 - i * 0.01);
  tris.clear();
  triangulate(zig, tris);
  EXPECT_LE(tris.size(), zig.outer.size());
}

TEST(Triangulate, TiltedFaceWithAHoleFacesTheWayItsOuterLoopRuns) {
  // A slightly warped 3 x 3 face in a tilted plane with a 1 x 1 hole.
  const Vec3 u = Vec3(1, 0, 1).normalized(), v(0, 1, 0);
  auto at = [&](double x, double y, double warp) { return Vec3(x * u + y * v + Vec3(warp, 0, 0)); };
  const Loop3 outer{at(0, 0, 0), at(3, 0, 1e-4), at(3, 3, 0), at(0, 3, -1e-4)};
  const std::vector<Loop3> holes{{at(1, 1, 0), at(2, 1, 0), at(2, 2, 0), at(1, 2, 0)}};
  Mesh m;
  EXPECT_TRUE(add_face(m, outer, holes));
  const Vec3 n = u.cross(v);
  double area = 0;
  for (const Triangle& t : m.triangles) {
    const Vec3 c = (m.positions[t[1]] - m.positions[t[0]]).cross(m.positions[t[2]] - m.positions[t[0]]);
    EXPECT_GT(c.dot(n), 0);
    area += c.norm() / 2;
  }
  EXPECT_NEAR(area, 9 - 1, 1e-3);
}

TEST(Sweep, HollowProfileWallsFaceOutOfTheMaterial) {
  Profile p;
  p.areas.push_back(Area{square(0, 0, 4), {square(1, 1, 2)}});  // hole given counter-clockwise
  orient_areas(p.areas);
  Section top;
  top.origin = Vec3(0, 0, 3);
  bool complete = true;
  const Mesh m = sweep_profile(p, {Section{}, top}, false, nullptr, complete);
  EXPECT_TRUE(complete);
  EXPECT_TRUE(m.is_closed());
  EXPECT_NEAR(m.signed_volume(), (16 - 4) * 3, 1e-9);
  // Wall triangles of the hole face its middle (2, 2).
  int inner = 0;
  for (const Triangle& t : m.triangles) {
    const Vec3 a = m.positions[t[0]], b = m.positions[t[1]], c = m.positions[t[2]];
    const Vec3 centre = (a + b + c) / 3;
    const Vec3 n = (b - a).cross(c - a);
    if (std::fabs(n.z()) > 1e-9 || (centre - Vec3(2, 2, centre.z())).cwiseAbs().maxCoeff() > 1.0 + 1e-9) continue;
    EXPECT_GT(n.dot(Vec3(2, 2, centre.z()) - centre), 0);
    ++inner;
  }
  EXPECT_EQ(inner, 8);
}

TEST(Mesh, OrientPiecesTurnsEachPieceOnItsOwn) {
  // Two tetrahedra, one inside out, one with a single triangle flipped.
  Mesh m;
  m.positions = {Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 1, 0), Vec3(0, 0, 1)};
  m.triangles = {{0, 2, 1}, {0, 1, 3}, {1, 2, 3}, {0, 3, 2}};
  Mesh other = m;
  other.flip();
  std::swap(m.triangles[2][1], m.triangles[2][2]);
  m.append(other, Transform(Eigen::Translation3d(5, 0, 0)));
  m.orient_pieces();
  EXPECT_TRUE(m.is_closed());
  EXPECT_NEAR(m.signed_volume(), 2.0 / 6, 1e-12);
  m.orient_pieces(true);
  EXPECT_NEAR(m.signed_volume(), -2.0 / 6, 1e-12);
}

}  // namespace
}  // namespace tessra::kernel::test
