/*
 * Tests the curve helpers against exact single-precision results. Covered are circle sampling
 * under whole, same and opposite senses, angle units, trim element selection, line end points and
 * joining point lists. Expected circle point counts follow from span times radius: i runs from 0
 * while i ≤ chords.
 */
#include "tessra/geometry/curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

namespace tessra::geometry {
namespace {

const double kPi = 3.14159265358979323846;

Components comps(std::vector<double> values) {
  return components_from(values.data(), values.size());
}

AxisPlacementData placement(int dimension, std::vector<double> location = {}) {
  AxisPlacementData d;
  d.dimension = dimension;
  if (!location.empty()) d.location = comps(location);
  return d;
}

void expect_near_point(const Point& actual, std::vector<double> expected, double tolerance) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(actual[i], expected[i], tolerance);
}

// The step is span / chords, which is 1 radian at radius 1. So pts[6] sits at 6 radians, which
// gives (cos 6, sin 6).
TEST(CircleTest, WholeCircleRadiusOneSamplesWholeRadians) {
  const PointList pts = circle_points(1.0, placement(2), Trim{}, Trim{}, Sense::kWhole);
  ASSERT_EQ(pts.size(), 7u);  // 6.28318 chords: i = 0..6, not closed
  EXPECT_EQ(pts[0], (Point{1.0, 0.0}));
  EXPECT_EQ(pts[6], (Point{double(0.96017027f), double(-0.27941549f)}));
}

// Radius 10 gives 62.8 chords, so the count is capped at kChordCap, and 33 points mean 32 chords.
// A whole count ends on theta2 = 0, the first point. pts[1] lies at 2π/32 and is lifted by the
// location z of 5.
TEST(CircleTest, LargeWholeCircleHas33PointsEndingOnTheFirst) {
  const PointList pts = circle_points(10.0, placement(3, {0, 0, 5}), Trim{}, Trim{}, Sense::kWhole);
  ASSERT_EQ(pts.size(), 33u);
  EXPECT_EQ(pts.front(), pts.back());
  EXPECT_EQ(pts[0], (Point{10.0, 0.0, 5.0}));
  EXPECT_EQ(pts[1], (Point{double(9.8078527f), double(1.9509016f), 5.0}));
}

TEST(CircleTest, SpansAndChordCounts) {
  struct Case {
    double radius;
    float t1, t2;
    Sense sense;
    std::size_t count;
    std::vector<double> first;
  };
  // Row by row: 0.5 chords run only i = 0. A zero span gives 0 chords, so i = 0 takes theta2 = 1.5
  // at radius 2. -7 plus one turn is still below 0, so the span and the chord count are negative
  // and no point is made. 2 chords give i = 0..2, and 2.5 chords stop at i = 2.
  for (const Case& c : std::vector<Case>{
           {0.5, 0.0f, 1.0f, Sense::kSame, 1, {0.5, 0.0}},            // span·R < 1: θ1 only
           {2.0, 1.5f, 1.5f, Sense::kSame, 1, {0.141474, 1.994989}},  // Δ = 0: θ2
           {1.0, 0.0f, -7.0f, Sense::kSame, 0, {}},         // still negative after one turn
           {1.0, 0.0f, 2.0f, Sense::kSame, 3, {1.0, 0.0}},  // c = 2 exactly: 3 points
           {1.0, 0.0f, 2.5f, Sense::kSame, 3, {1.0, 0.0}},  // c = 2.5: stops short
       }) {
    const PointList pts =
        circle_points(c.radius, placement(2), Trim::at_angle(c.t1), Trim::at_angle(c.t2), c.sense);
    ASSERT_EQ(pts.size(), c.count) << c.radius << " " << c.t1 << ".." << c.t2;
    if (c.count > 0) expect_near_point(pts[0], c.first, 1e-5);
  }
  // A whole chord count makes the last point take theta2 itself through the i == chords branch.
  const PointList exact =
      circle_points(1.0, placement(2), Trim::at_angle(0.0f), Trim::at_angle(2.0f), Sense::kSame);
  expect_near_point(exact.back(), {std::cos(2.0), std::sin(2.0)}, 1e-6);
  // 2.5 chords of one radian each: the points stop at 2 radians, short of 2.5.
  const PointList short_arc =
      circle_points(1.0, placement(2), Trim::at_angle(0.0f), Trim::at_angle(2.5f), Sense::kSame);
  expect_near_point(short_arc.back(), {std::cos(2.0), std::sin(2.0)}, 1e-6);
}

// 350° and 10° become about 6.109 and 0.175 radians. Under same sense theta2 gains one normalising
// turn, leaving a span of about 0.349 radians, or 34.9 chords at radius 100, which the cap cuts to
// 32.
TEST(CircleTest, DegreesThroughZero) {
  const PlaneAngleUnit degree{PlaneAngleUnit::Kind::kFactor, kPi / 180.0};
  const Trim from = Trim::at_angle(parameter_angle(350.0, degree));
  const Trim to = Trim::at_angle(parameter_angle(10.0, degree));

  const PointList ccw = circle_points(100.0, placement(2), from, to, Sense::kSame);
  ASSERT_EQ(ccw.size(), 33u);
  EXPECT_EQ(ccw.front(), (Point{double(98.480782f), double(-17.364798f)}));
  EXPECT_EQ(ccw.back(), (Point{double(98.480865f), double(17.364315f)}));
  for (std::size_t i = 1; i < ccw.size(); ++i) EXPECT_GT(ccw[i][1], ccw[i - 1][1]);

  // Opposite sense from 10° to 350° runs clockwise through 0°.
  const PointList cw = circle_points(100.0, placement(2), to, from, Sense::kOpposite);
  // Here theta1 is 10° and theta2 is 350° minus one turn, with direction -1, so y falls from point
  // to point.
  ASSERT_EQ(cw.size(), 33u);
  expect_near_point(cw.front(), {98.4808, 17.3648}, 1e-3);
  expect_near_point(cw.back(), {98.4808, -17.3648}, 1e-2);
  for (std::size_t i = 1; i < cw.size(); ++i) EXPECT_LT(cw[i][1], cw[i - 1][1]);
}

// A radian passes through, a factor multiplies, and kNoFactor gives 0.
TEST(CircleTest, ParameterAngles) {
  EXPECT_EQ(parameter_angle(0.5, PlaneAngleUnit{}), 0.5f);
  EXPECT_EQ(parameter_angle(180.0, {PlaneAngleUnit::Kind::kFactor, kPi / 180.0}), float(kPi));
  EXPECT_EQ(parameter_angle(180.0, {PlaneAngleUnit::Kind::kNoFactor, 0.0}), 0.0f);
}

TEST(CircleTest, PointTrimAngles) {
  // Trimmed at the same point twice gives the single point at that point's
  // angle: projections beyond the radius clamp to 0 or ±π.
  struct Case {
    std::vector<double> point;
    std::vector<double> expected;
  };
  // The point (5, 0) projects to 5, which is clamped to the radius, so acos gives 0. (-5, ±0.5)
  // clamp to -1 for π, and the sign of X.x·d.y - X.y·d.x picks +π or -π. (0, ±3) project to 0 for
  // ±π/2.
  for (const Case& c : std::vector<Case>{
           {{5, 0}, {1, 0}},
           {{-5, 0.5}, {-1, 0}},
           {{-5, -0.5}, {-1, 0}},
           {{0, 3}, {0, 1}},
           {{0, -3}, {0, -1}},
       }) {
    const Trim t = Trim::at_point(comps(c.point));
    const PointList pts = circle_points(1.0, placement(2), t, t, Sense::kSame);
    ASSERT_EQ(pts.size(), 1u);
    expect_near_point(pts[0], c.expected, 1e-6);
  }
  // below trims at -π and above at +π, so theta2 > theta1 needs no normalising.
  const Trim below = Trim::at_point(comps({-5, -0.5}));
  const Trim above = Trim::at_point(comps({-5, 0.5}));
  // −π to π under same sense: a span of 6.2831855 chords of radius 1, 7 points.
  EXPECT_EQ(circle_points(1.0, placement(2), below, above, Sense::kSame).size(), 7u);
}

// A two-component trim point resets the dimension to 2. The 3-D placement then uses the planar
// formula and yields two-coordinate points.
TEST(CircleTest, TwoComponentTrimsFlattenA3DPlacement) {
  AxisPlacementData tilted = placement(3, {0, 0, 5});
  tilted.axis = comps({0, -1, 0});
  const Trim flat1 = Trim::at_point(comps({1, 0}));
  const Trim flat2 = Trim::at_point(comps({0, 1}));
  const PointList flat = circle_points(1.0, tilted, flat1, flat2, Sense::kSame);
  ASSERT_FALSE(flat.empty());
  for (const Point& p : flat) EXPECT_EQ(p.size(), 2u);
  EXPECT_EQ(flat.front(), (Point{1.0, 0.0}));  // 2-D formula: O.z and the axis unused

  // Three-component trims keep the dimension at 3, so points keep the location's z of 5.
  const Trim full1 = Trim::at_point(comps({1, 0, 5}));
  const Trim full2 = Trim::at_point(comps({1, 0, 5}));
  const PointList spatial = circle_points(1.0, tilted, full1, full2, Sense::kSame);
  ASSERT_EQ(spatial.size(), 1u);
  EXPECT_EQ(spatial[0], (Point{1.0, 0.0, 5.0}));
  // With axis (0, −1, 0) the local Y axis is Z × X = (0, 0, 1); radius 2 gives
  // 12.57 chords, a step of 0.5 radians.
  const PointList whole = circle_points(2.0, tilted, Trim{}, Trim{}, Sense::kWhole);
  // 12.57 chords give i = 0..12.
  ASSERT_EQ(whole.size(), 13u);
  expect_near_point(whole[1], {2.0 * std::cos(0.5), 0.0, 5.0 + 2.0 * std::sin(0.5)}, 1e-5);
}

// With radius 0, trim_angle returns 0 before dividing. Every sense then has 0 chords, and the
// single point at theta2 = 0 is the placed centre (3, 4).
TEST(CircleTest, RadiusZeroGivesTheCentreWithoutNaN) {
  const AxisPlacementData centre = placement(2, {3, 4});
  for (Sense sense : {Sense::kWhole, Sense::kSame, Sense::kOpposite}) {
    const Trim t1 = Trim::at_point(comps({3, 4}));
    const Trim t2 = Trim::at_point(comps({5, 4}));
    const PointList pts = circle_points(0.0, centre, t1, t2, sense);
    ASSERT_EQ(pts.size(), 1u);
    EXPECT_EQ(pts[0], (Point{3.0, 4.0}));
  }
}

// The first element that matches the master representation wins. With no match the last element is
// picked, and an empty list gives nullopt.
TEST(TrimSelectionTest, Table) {
  using E = TrimElement;
  using M = MasterRepresentation;
  struct Case {
    std::vector<E> elements;
    M master;
    std::optional<std::size_t> expected;
  };
  for (const Case& c : std::vector<Case>{
           {{E::kCartesianPoint, E::kParameter}, M::kCartesian, 0},
           {{E::kCartesianPoint, E::kParameter}, M::kParameter, 1},
           {{E::kParameter, E::kCartesianPoint}, M::kCartesian, 1},
           {{E::kCartesianPoint, E::kParameter, E::kOther}, M::kOther, 2},
           {{E::kOtherEntity, E::kParameter, E::kOther}, M::kCartesian, 2},
           {{}, M::kCartesian, std::nullopt},
       }) {
    EXPECT_EQ(select_trim_element(c.elements.data(), c.elements.size(), c.master), c.expected);
  }
}

TEST(LineTest, Table) {
  struct Case {
    std::vector<double> pnt;
    double magnitude;
    std::vector<double> orientation;
    PointList expected;
  };
  // Orientation (0, 0, 4) has length 4, so magnitude 2 gives k = 0.5 and the end (1, 2, 5). (3, 4)
  // has length 5, so magnitude 5 gives k = 1. The four-value rows are cut to three components by
  // components_from.
  for (const Case& c : std::vector<Case>{
           {{1, 2, 3}, 2.0, {0, 0, 4}, {{1, 2, 3}, {1, 2, 5}}},
           {{1, 2}, 5.0, {3, 4}, {{1, 2}, {4, 6}}},
           {{1, 2, 3}, 0.0, {1, 0, 0}, {{1, 2, 3}, {1, 2, 3}}},
           {{1, 2, 3}, 7.0, {0, 0, 0}, {{1, 2, 3}, {1, 2, 3}}},  // no direction: no NaN
           {{1, 2, 3, 4}, 1.0, {1, 0, 0, 9}, {{1, 2, 3}, {2, 2, 3}}},
       }) {
    EXPECT_EQ(line_points(comps(c.pnt), c.magnitude, comps(c.orientation)), c.expected);
  }
}

// The distance is the sum of absolute coordinate differences. The head-to-tail test passes at a
// distance of 10, while the three reversing tests need less than 10. Example: b to c is 3 + 4 = 7,
// so the lists join as they stand.
TEST(JoinTest, Table) {
  const Point a{0, 0}, b{100, 0}, c{103, 4}, d{200, 0}, near_a{4, 5}, near_b{103, 6};
  struct Case {
    PointList first, second, expected;
  };
  // In the "A reversed" row b is 101 from near_a and 100 from d. a is 9 from near_a, so A flips to
  // (b, a), loses a, and then takes near_a and d.
  for (const Case& k : std::vector<Case>{
           {{a, b}, {c, d}, {a, c, d}},                     // last of A meets first of B
           {{a, b}, {d, near_b}, {a, near_b, d}},           // B reversed
           {{a, b}, {near_a, d}, {b, near_a, d}},           // A reversed
           {{a, b}, {d, near_a}, {b, near_a, d}},           // both reversed
           {{a, b}, {d, Point{300, 0}}, {a, d, {300, 0}}},  // no match: b still dropped
           {{}, {c, d}, {c, d}},
           {{a, b}, {}, {a, b}},                       // nothing to join
           {{a, b}, {{105, 5}, d}, {a, {105, 5}, d}},  // exactly 10 joins the ends
           {{a, b}, {d, {103, 7}}, {a, d, {103, 7}}},  // exactly 10 reverses nothing
           // A's 3-D end is 20 from B's 2-D start (missing z counts as 0).
           {{a, {100, 0, 20}}, {{100, 0}, {0, 5}}, {{100, 0, 20}, {0, 5}, {100, 0}}},
           // A 4-coordinate end gives no distance: the initial -1 counts as a match.
           {{a, {50, 50, 50, 50}}, {{3, 3}, d}, {a, {3, 3}, d}},
       }) {
    // Copies are taken because the join changes both lists.
    PointList first = k.first;
    PointList second = k.second;
    join_point_lists(first, second);
    EXPECT_EQ(first, k.expected);
    // B is emptied in every row, including the ones where its points move into A.
    EXPECT_TRUE(second.empty());
  }
}

}  // namespace
}  // namespace tessra::geometry
