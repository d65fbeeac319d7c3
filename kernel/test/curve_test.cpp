/*
 * Checks curve evaluation by reading small inline models and tracing each curve instance into
 * points through the kernel context. Each test builds a Curves fixture over its records and
 * compares the resulting point lists with known geometry: trimmed circles, lines, polylines,
 * composite and offset curves, and Bezier curves. It also checks the failure message for inputs
 * that are refused. Units and Options passed to the fixture decide how trimming parameters are
 * scaled and how much output is allowed.
 */
#include <cmath>

#include "context_fixture.h"
#include "curve.h"

namespace tessra::kernel::test {
namespace {

// A factor of pi/180 makes circle trimming parameters read as degrees; trimming 0 to 90 then ends
// at (0,2).
Units in_degrees() {
  Units u;
  u.angle = kPi / 180.0;
  return u;
}

struct Curves : ModelContext {
  using ModelContext::ModelContext;
  // Runs curve_points over the instance with id `id` and returns the points it writes.
  Loop3 points(std::uint64_t id) {
    Loop3 out;
    curve_points(*ctx, at(id), out);
    return out;
  }
  // The Error message thrown while tracing `id`, or an empty string when tracing succeeds.
  std::string failure(std::uint64_t id) {
    return failure_of([&] { points(id); });
  }
};

// Records shared by the tests below; every circle here is #3, radius 2 about the origin.
const char* const kQuarterArcs = R"(
#1=IFCCARTESIANPOINT((0.,0.));
#2=IFCAXIS2PLACEMENT2D(#1,$);
#3=IFCCIRCLE(#2,2.);
#4=IFCTRIMMEDCURVE(#3,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(90.)),.T.,.PARAMETER.);
#5=IFCTRIMMEDCURVE(#3,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.5707963267948966)),.T.,.PARAMETER.);
#6=IFCCARTESIANPOINT((2.,0.));
#7=IFCCARTESIANPOINT((0.,2.));
#8=IFCTRIMMEDCURVE(#3,(#6,IFCPARAMETERVALUE(45.)),(#7),.F.,.CARTESIAN.);
#9=IFCDIRECTION((1.,0.));
#10=IFCVECTOR(#9,2.);
#11=IFCLINE(#1,#10);
#12=IFCTRIMMEDCURVE(#11,(IFCPARAMETERVALUE(1.)),(IFCPARAMETERVALUE(3.)),.T.,.PARAMETER.);
#13=IFCTRIMMEDCURVE(#3,(IFCPARAMETERVALUE(0.),#6),(IFCPARAMETERVALUE(90.),#7),.T.,.PARAMETER.);
#14=IFCPOLYLINE((#1,#6,#7));
#15=IFCTRIMMEDCURVE(#14,(IFCPARAMETERVALUE(1.5)),(IFCPARAMETERVALUE(0.5)),.F.,.PARAMETER.);
)";

TEST(Curve, TrimmedCircleParametersFollowTheAngleUnit) {
  Curves degrees(kQuarterArcs, {}, in_degrees());
  const Loop3 a = degrees.points(4);
  EXPECT_TRUE(a.front().isApprox(Vec3(2, 0, 0)));
  EXPECT_LT((a.back() - Vec3(0, 2, 0)).norm(), 1e-9);
  Curves radians(kQuarterArcs);
  const Loop3 b = radians.points(5);
  EXPECT_LT((b.back() - Vec3(0, 2, 0)).norm(), 1e-9);
  // The degree and radian quarter arcs are divided into the same number of points.
  EXPECT_EQ(a.size(), b.size());
  // Degrees written into a file in radians: the trimming point given too
  // settles it.
  const Loop3 c = radians.points(13);
  EXPECT_LT((c.back() - Vec3(0, 2, 0)).norm(), 1e-9);
  EXPECT_EQ(c.size(), b.size());
}

TEST(Curve, TrimmedByPointAgainstTheSenseRunsClockwise) {
  Curves c(kQuarterArcs, {}, in_degrees());
  // CARTESIAN is preferred over the parameter also given; clockwise from
  // (2,0) to (0,2) is three quarters of the circle, through (0,-2).
  const Loop3 p = c.points(8);
  EXPECT_LT((p.front() - Vec3(2, 0, 0)).norm(), 1e-9);
  EXPECT_LT((p.back() - Vec3(0, 2, 0)).norm(), 1e-9);
  // Starting at 0 means only points below the x axis can lower the minimum; a three-quarter
  // clockwise arc should reach about y = -2.
  double lowest = 0;
  for (const Vec3& q : p) lowest = std::min(lowest, q.y());
  EXPECT_NEAR(lowest, -2.0, 1e-2);
}

TEST(Curve, TrimmedLinesAndPolylinesFollowTheirParametrisation) {
  Curves c(kQuarterArcs);
  // The line's vector has magnitude 2, so parameter 1 maps to (2,0) and parameter 3 to (6,0).
  const Loop3 p = c.points(12);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[0].isApprox(Vec3(2, 0, 0)));
  EXPECT_TRUE(p[1].isApprox(Vec3(6, 0, 0)));
  // A bare, untrimmed line has no ends and is refused.
  EXPECT_NE(c.failure(11).find("only a trimmed line"), std::string::npos);
  // A polyline's parameter counts its segments: 1.5 back to 0.5.
  const Loop3 q = c.points(15);
  // Worked case: the polyline runs (0,0), (2,0), (0,2); 1.5 is halfway along its second segment,
  // (1,1); 0.5 is (1,0); with sense false the run goes backwards through the vertex (2,0).
  ASSERT_EQ(q.size(), 3u);
  EXPECT_TRUE(q[0].isApprox(Vec3(1, 1, 0)));
  EXPECT_TRUE(q[1].isApprox(Vec3(2, 0, 0)));
  EXPECT_TRUE(q[2].isApprox(Vec3(1, 0, 0)));
}

TEST(Curve, CompositeCurvesReverseSegmentsAgainstTheirSenseAndOffset) {
  Curves c(R"(
#1=IFCCARTESIANPOINT((0.,0.));
#2=IFCCARTESIANPOINT((1.,0.));
#3=IFCCARTESIANPOINT((1.,1.));
#4=IFCPOLYLINE((#1,#2));
#5=IFCPOLYLINE((#3,#2));
#6=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#4);
#7=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.F.,#5);
#8=IFCCOMPOSITECURVE((#6,#7),.F.);
#9=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#10);
#10=IFCCOMPOSITECURVE((#6,#9),.F.);
#11=IFCOFFSETCURVE2D(#8,0.5,.F.);
)");
  const Loop3 p = c.points(8);
  // The second segment, reversed, runs (1,0) to (1,1); the shared point (1,0) appears once, which
  // leaves three points.
  ASSERT_EQ(p.size(), 3u);
  EXPECT_EQ(p[2], Vec3(1, 1, 0));
  // Offset to the left, mitred at the corner.
  const Loop3 o = c.points(11);
  ASSERT_EQ(o.size(), 3u);
  EXPECT_TRUE(o[1].isApprox(Vec3(0.5, 0.5, 0)));
  EXPECT_TRUE(o[2].isApprox(Vec3(0.5, 1, 0)));
  // #10 lists #9, and #9 points back at #10.
  EXPECT_NE(c.failure(10).find("cyclic"), std::string::npos) << c.failure(10);
}

TEST(Curve, CompositeCurvesSharingSegmentsLevelUponLevelAreBounded) {
  // Each level runs twice through the level below: 2^24 copies of a line.
  std::string data =
      "#1=IFCCARTESIANPOINT((0.,0.));\n#2=IFCCARTESIANPOINT((1.,0.));\n#3=IFCPOLYLINE((#1,#2));\n";
  std::uint64_t below = 3;
  for (int level = 0; level < 24; ++level) {
    // Level 0 uses ids 10 and 11 and level 23 uses 56 and 57; each composite lists its one segment
    // twice.
    const std::uint64_t seg = 10 + 2 * level, comp = seg + 1;
    data += "#" + std::to_string(seg) + "=IFCCOMPOSITECURVESEGMENT(.CONTINUOUS.,.T.,#" +
            std::to_string(below) + ");\n#" + std::to_string(comp) + "=IFCCOMPOSITECURVE((#" +
            std::to_string(seg) + ",#" + std::to_string(seg) + "),.F.);\n";
    below = comp;
  }
  Curves c(data);
  // Under default options the traced point count is refused, and the message mentions points.
  EXPECT_NE(c.failure(below).find("points"), std::string::npos) << c.failure(below);
  // Once max_triangles is lowered and start_product is called, the refusal mentions a limit
  // instead.
  c.options.max_triangles = 1000;
  c.ctx->start_product();
  EXPECT_NE(c.failure(below).find("limit"), std::string::npos) << c.failure(below);
}

TEST(Curve, BezierCurvesPassTheirEndsAndWeightsMakeCircles) {
  Curves c(R"(
#1=IFCCARTESIANPOINT((0.,0.));
#2=IFCCARTESIANPOINT((1.,2.));
#3=IFCCARTESIANPOINT((2.,0.));
#4=IFCBEZIERCURVE(2,(#1,#2,#3),.UNSPECIFIED.,.F.,.F.);
#5=IFCCARTESIANPOINT((1.,0.));
#6=IFCCARTESIANPOINT((1.,1.));
#7=IFCCARTESIANPOINT((0.,1.));
#8=IFCRATIONALBEZIERCURVE(2,(#5,#6,#7),.CIRCULAR_ARC.,.F.,.F.,(1.,0.7071067811865476,1.));
#9=IFCBEZIERCURVE(2,(#1,#2,#3,#6,#5),.UNSPECIFIED.,.F.,.F.);
#10=IFCBEZIERCURVE(2,(#1,#2,#3,#6),.UNSPECIFIED.,.F.,.F.);
)");
  const Loop3 p = c.points(4);
  EXPECT_TRUE(p.front().isApprox(Vec3(0, 0, 0)));
  EXPECT_TRUE(p.back().isApprox(Vec3(2, 0, 0)));
  double top = 0;
  for (const Vec3& q : p) top = std::max(top, q.y());
  // At t = 0.5 the quadratic gives y = 2 * 0.5 * 0.5 * 2 = 1.
  EXPECT_NEAR(top, 1.0, 1e-2);  // the parabola's vertex
  // Weights 1, sqrt(2)/2, 1 make a quarter of the unit circle from (1,0) to (0,1).
  const Loop3 arc = c.points(8);
  ASSERT_GT(arc.size(), 4u);
  for (const Vec3& q : arc) EXPECT_NEAR(q.norm(), 1.0, 1e-9);
  // Two segments meet at their shared control point.
  const Loop3 b = c.points(9);
  EXPECT_NE(std::find(b.begin(), b.end(), Vec3(2, 0, 0)), b.end());
  EXPECT_TRUE(b.back().isApprox(Vec3(1, 0, 0)));
  // Four control points at degree 2 do not split into whole segments.
  EXPECT_NE(c.failure(10).find("whole number of segments"), std::string::npos) << c.failure(10);
}

}  // namespace
}  // namespace tessra::kernel::test
