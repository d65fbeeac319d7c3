/*
 * Checks how faces gather their bounding loops, how edges are appended to a loop, and the two
 * guards that limit curve evaluation. NestingGuard refuses an id already on its stack and refuses
 * growth past kMaxNesting. ExpansionBudget counts curves and points against fixed limits,
 * including a point count that would wrap the total around. nesting_message turns each refusal
 * into the text shown to scripts.
 */
#include "tessra/geometry/face_set.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "tessra/geometry/nesting_guard.h"

namespace tessra::geometry {
namespace {

const Point a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};

TEST(FaceSetTest, BoundsOuterFirstAndOrientation) {
  Face face;
  // The bound added with flags (true, false) ends up first and in reverse order. The two added
  // with (false, true) follow in the order they were added and keep their direction.
  add_bound(face, {a, b}, false, true);
  add_bound(face, {a, b, c, d}, true, false);  // reversed
  add_bound(face, {c, d}, false, true);
  EXPECT_EQ(face, (Face{{d, c, b, a}, {a, b}, {c, d}}));
}

TEST(FaceSetTest, EdgeLoopsRepeatSharedVertices) {
  PointList loop;
  // Each call appends both endpoints, so a vertex shared by two edges appears twice. With the flag
  // false the endpoints go in reversed order: the edge c→a adds a, then c.
  append_edge(loop, a, b, true);
  append_edge(loop, b, c, true);
  append_edge(loop, c, a, false);
  EXPECT_EQ(loop, (PointList{a, b, b, c, a, c}));
}

TEST(NestingGuardTest, CyclesDepthAndSiblings) {
  NestingGuard guard;
  EXPECT_EQ(guard.enter(1), NestingStatus::kOk);
  EXPECT_EQ(guard.enter(2), NestingStatus::kOk);
  // Id 1 is still on the stack, so it is refused as a cycle. The refused entry is not pushed,
  // which is why depth stays 2.
  EXPECT_EQ(guard.enter(1), NestingStatus::kCycle);
  EXPECT_EQ(guard.depth(), 2u);
  // The same curve used by two sibling segments is no cycle.
  guard.leave();
  EXPECT_EQ(guard.enter(2), NestingStatus::kOk);

  NestingGuard deep;
  for (std::uint64_t id = 0; id < NestingGuard::kMaxNesting; ++id) {
    ASSERT_EQ(deep.enter(id), NestingStatus::kOk);
  }
  // A fresh id past kMaxNesting entries is refused as too deep.
  EXPECT_EQ(deep.enter(1u << 20), NestingStatus::kTooDeep);
  // Id 5 is already on the full stack, and the guard reports it as a cycle rather than as too
  // deep.
  EXPECT_EQ(deep.enter(5), NestingStatus::kCycle);

  EXPECT_EQ(nesting_message(NestingStatus::kCycle, 12, "IfcLocalPlacement"),
            "cyclic reference at #12 (IfcLocalPlacement)");
  EXPECT_NE(nesting_message(NestingStatus::kTooDeep, 7, "IfcCompositeCurve").find("#7"),
            std::string::npos);
  // The kOk status produces an empty message.
  EXPECT_EQ(nesting_message(NestingStatus::kOk, 7, "IfcCompositeCurve"), "");
}

TEST(ExpansionBudgetTest, CurvesAndPointsUpToTheLimits) {
  ExpansionBudget curves;
  for (std::size_t i = 0; i < ExpansionBudget::kMaxCurves; ++i) {
    ASSERT_EQ(curves.add_curve(), NestingStatus::kOk);
  }
  EXPECT_EQ(curves.add_curve(), NestingStatus::kTooManyCurves);

  ExpansionBudget points;
  // A running total of exactly kMaxPoints is still accepted; only the next point is refused.
  EXPECT_EQ(points.add_points(ExpansionBudget::kMaxPoints - 1), NestingStatus::kOk);
  EXPECT_EQ(points.add_points(1), NestingStatus::kOk);
  EXPECT_EQ(points.add_points(1), NestingStatus::kTooManyPoints);
  // A count that would wrap around is refused as well.
  ExpansionBudget wrap;
  EXPECT_EQ(wrap.add_points(5), NestingStatus::kOk);
  // 5 + (SIZE_MAX - 2) would wrap to 2 in size_t, yet it is refused rather than slipping under the
  // limit.
  EXPECT_EQ(wrap.add_points(SIZE_MAX - 2), NestingStatus::kTooManyPoints);

  EXPECT_EQ(nesting_message(NestingStatus::kTooManyPoints, 5, "IfcCircle"),
            "curve references expand to more than 1000000 points at #5 (IfcCircle)");
}

}  // namespace
}  // namespace tessra::geometry
