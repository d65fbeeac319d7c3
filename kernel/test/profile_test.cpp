/*
 * Tests the building of 2-D profiles from profile records, through a ModelContext fixture that
 * builds each record by instance number. Helper functions sum signed loop areas, test loops for
 * crossing edges and take outer-loop bounds. The tests check parametric profiles against their
 * closed-form areas, loop orientation and centring, and bad dimensions against failure texts that
 * name the instance. They also check placed, derived, centre-line and composite profiles built
 * from one shared model.
 */
#include <cmath>

#include "context_fixture.h"
#include "profile.h"

namespace tessra::kernel::test {
namespace {

// Fine arcs keep the polygonised circles and fillets within the 0.5% area tolerance used below.
Options fine() {
  Options o;
  o.chord_tolerance = 1e-5;  // arcs close to the closed forms
  return o;
}

struct Profiles : ModelContext {
  explicit Profiles(const std::string& data) : ModelContext(data, fine()) {}
  // Builds the profile of the instance with that number in the fixture's model; failures are
  // thrown as errors.
  Profile get(std::uint64_t id) { return profile(*ctx, at(id)); }
  std::string failure(std::uint64_t id) {
    // The built profile is discarded; only the text of the error the build raises is returned.
    return failure_of([&] { get(id); });
  }
};

// signed_area2 returns twice the signed area. Holes are clockwise, so their negative halves
// subtract from the outer area.
double area(const Profile& p) {
  double a = 0;
  for (const Area& r : p.areas) {
    a += signed_area2(r.outer) / 2;
    for (const Loop2& h : r.holes) a += signed_area2(h) / 2;
  }
  return a;
}

// Only a proper crossing counts: each segment's ends must lie strictly on opposite sides of the
// other. Touching or collinear ends give a side of 0 and are not crossings; the 1e-12 band absorbs
// rounding.
bool segments_cross(const Vec2& a, const Vec2& b, const Vec2& c, const Vec2& d) {
  auto side = [](const Vec2& p, const Vec2& q, const Vec2& r) {
    const double v = (q - p).x() * (r - p).y() - (q - p).y() * (r - p).x();
    return v > 1e-12 ? 1 : (v < -1e-12 ? -1 : 0);
  };
  return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// True when no two edges of the loop cross.
bool simple(const Loop2& loop) {
  // Edge i runs from vertex i to vertex i + 1, wrapping at n.
  const std::size_t n = loop.size();
  for (std::size_t i = 0; i < n; ++i)
    for (std::size_t j = i + 2; j < n; ++j) {
      // Starting j at i + 2 skips neighbouring edges, and this skips the other neighbour pair: the
      // last edge and the first share vertex 0.
      if (i == 0 && j == n - 1) continue;
      if (segments_cross(loop[i], loop[(i + 1) % n], loop[j], loop[(j + 1) % n])) return false;
    }
  return true;
}

// Only outer loops are added; z = 0 lets the 3-D Bounds type hold 2-D points.
Bounds bounds(const Profile& p) {
  Bounds b;
  for (const Area& r : p.areas)
    for (const Vec2& v : r.outer) b.add(Vec3(v.x(), v.y(), 0));
  return b;
}

// Every parametric profile: its closed-form area (fillets are polygons, so
// within a tolerance), outer loops counter-clockwise and holes clockwise,
// no crossing edges, and the bounding box centred on the position.
TEST(Profile, ParametricProfilesHaveTheirAreaOrientationAndCentre) {
  // A fillet of radius r cuts the corner square r x r down to a quarter disk, removing r^2 (1 -
  // pi/4). For example, the rounded rectangle with radius 0.05 loses 4 * q * 0.0025.
  const double q = 1 - kPi / 4;  // the area a fillet of radius 1 adds
  struct Case {
    const char* record;
    double area;
    double width, height;
  };
  // Hollow rectangle example: the outer 0.4 x 0.2 loses fillets of radius 0.03; the hole is 0.4 -
  // 2 * 0.02 by 0.2 - 2 * 0.02 = 0.36 x 0.16 with fillets of radius 0.01, so the hole's area is
  // reduced by 4 * q * 0.0001.
  const Case cases[] = {
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,#1,0.4,0.2)", 0.08, 0.4, 0.2},
      {"IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,#1,0.4,0.2,0.05)", 0.08 - 4 * q * 0.0025, 0.4, 0.2},
      {"IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#1,0.4,0.2,0.02,0.01,0.03)",
       0.08 - 4 * q * 0.0009 - (0.36 * 0.16 - 4 * q * 0.0001), 0.4, 0.2},
      {"IFCCIRCLEPROFILEDEF(.AREA.,$,#1,0.1)", kPi * 0.01, 0.2, 0.2},
      {"IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,#1,0.1,0.02)", kPi * (0.01 - 0.0064), 0.2, 0.2},
      {"IFCELLIPSEPROFILEDEF(.AREA.,$,#1,0.2,0.1)", kPi * 0.02, 0.4, 0.2},
      {"IFCISHAPEPROFILEDEF(.AREA.,$,#1,0.2,0.4,0.01,0.02,0.015)",
       2 * 0.2 * 0.02 + 0.36 * 0.01 + 4 * q * 0.015 * 0.015, 0.2, 0.4},
      {"IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,$,#1,0.3,0.4,0.01,0.03,0.02,0.1,0.01,0.005,$)",
       0.3 * 0.03 + 0.1 * 0.01 + 0.36 * 0.01 + 2 * q * (0.0004 + 0.000025), 0.3, 0.4},
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,#1,0.2,0.1,0.01,0.012,0.005,$,$,$)",
       0.01 * (0.3 - 0.01) + q * 0.012 * 0.012 - 2 * q * 0.005 * 0.005, 0.1, 0.2},
      {"IFCTSHAPEPROFILEDEF(.AREA.,$,#1,0.3,0.2,0.012,0.02,0.01,0.004,0.003,$,$,$)",
       0.2 * 0.02 + 0.28 * 0.012 + 2 * q * (1e-4 - 1.6e-5 - 9e-6), 0.2, 0.3},
      {"IFCUSHAPEPROFILEDEF(.AREA.,$,#1,0.3,0.1,0.008,0.012,0.01,0.005,$,$)",
       2 * 0.1 * 0.012 + 0.276 * 0.008 + 2 * q * (1e-4 - 2.5e-5), 0.1, 0.3},
      // A flange slope leaves the area alone: the thickness is the mean.
      {"IFCUSHAPEPROFILEDEF(.AREA.,$,#1,0.3,0.1,0.008,0.012,$,$,0.08,$)",
       0.3 * 0.008 + 2 * 0.092 * 0.012, 0.1, 0.3},
      {"IFCCSHAPEPROFILEDEF(.AREA.,$,#1,0.2,0.08,0.003,0.02,0.004,$)",
       0.003 * (0.2 + 2 * 0.077 + 2 * 0.017) - 4 * q * 0.007 * 0.007 + 4 * q * 0.004 * 0.004, 0.08, 0.2},
      {"IFCZSHAPEPROFILEDEF(.AREA.,$,#1,0.2,0.08,0.006,0.01,0.008,0.004)",
       2 * 0.08 * 0.01 + 0.18 * 0.006 + 2 * q * (6.4e-5 - 1.6e-5), 0.154, 0.2},
      {"IFCTRAPEZIUMPROFILEDEF(.AREA.,$,#1,0.4,0.2,0.3,-0.1)", 0.5 * 0.6 * 0.3, 0.5, 0.3},
      {"IFCCRANERAILASHAPEPROFILEDEF(.AREA.,$,#1,0.15,0.2,0.5,0.1,0.04,0.06,0.04,0.12,0.01,0.03,0.05,$)",
       -1, 0.2, 0.15},
      {"IFCCRANERAILFSHAPEPROFILEDEF(.AREA.,$,#1,0.1,0.08,0.3,0.03,0.05,0.04,0.01,0.03,$)", -1, 0.08, 0.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // #1 places the profile at the origin with default axes, so a centred profile's bounds must be
    // symmetric about zero.
    Profiles p("#1=IFCAXIS2PLACEMENT2D(#2,$);\n#2=IFCCARTESIANPOINT((0.,0.));\n#3=" +
               std::string(c.record) + ";");
    const Profile prof = p.get(3);
    ASSERT_EQ(prof.areas.size(), 1u);
    const Area& a = prof.areas[0];
    // The outer loop must be counter-clockwise, so its signed area is positive.
    EXPECT_GT(signed_area2(a.outer), 0);
    for (const Loop2& h : a.holes) EXPECT_LT(signed_area2(h), 0);
    EXPECT_TRUE(simple(a.outer));
    // The crane rails carry -1 and skip the area check; they are still checked for orientation,
    // simplicity and bounds.
    if (c.area > 0) {
      EXPECT_NEAR(area(prof), c.area, c.area * 0.005);
    }
    const Bounds b = bounds(prof);
    EXPECT_NEAR(b.max.x() - b.min.x(), c.width, 1e-6);
    // The height check is looser than the width check.
    EXPECT_NEAR(b.max.y() - b.min.y(), c.height, 1e-4);
    // min + max = 0 in each axis means the box is centred on the placement's origin.
    EXPECT_NEAR(b.max.x() + b.min.x(), 0, 1e-6);
    EXPECT_NEAR(b.max.y() + b.min.y(), 0, 1e-6);
  }
}

TEST(Profile, BadDimensionsFailWithAReason) {
  const std::pair<const char*, const char*> cases[] = {
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,$,0.,0.2)", "XDim"},
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,$,0.4,-0.2)", "YDim"},
      {"IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,$,0.4,0.2,0.1,$,$)", "WallThickness"},
      {"IFCCIRCLEHOLLOWPROFILEDEF(.AREA.,$,$,0.1,0.1)", "WallThickness"},
      {"IFCROUNDEDRECTANGLEPROFILEDEF(.AREA.,$,$,0.4,0.2,0.15)", "radius does not fit"},
      {"IFCISHAPEPROFILEDEF(.AREA.,$,$,0.2,0.4,0.01,0.2,$)", "flanges"},
      {"IFCISHAPEPROFILEDEF(.AREA.,$,$,0.2,0.4,0.01,0.02,0.2)", "does not fit"},
      {"IFCLSHAPEPROFILEDEF(.AREA.,$,$,0.2,0.1,0.1,$,$,$,$,$)", "Thickness"},
      {"IFCCSHAPEPROFILEDEF(.AREA.,$,$,0.2,0.08,0.003,0.12,$,$)", "lips"},
      {"IFCUSHAPEPROFILEDEF(.AREA.,$,$,0.3,0.1,0.008,0.012,$,$,40.,$)", "steep"},
      {"IFCRECTANGLEPROFILEDEF(.AREA.,$,#4,1.E308,1.E308);\n#4=IFCAXIS2PLACEMENT2D(#5,$);\n"
       "#5=IFCCARTESIANPOINT((1.7E308,0.))",
       "not finite"},
  };
  for (const auto& [record, reason] : cases) {
    // Every record here is #3, so each failure text must name #3 as well as the reason. Only the
    // last case brings its own placement, #4.
    Profiles p(std::string("#3=") + record + ";");
    const std::string f = p.failure(3);
    EXPECT_NE(f.find(reason), std::string::npos) << record << ": " << f;
    EXPECT_NE(f.find("#3"), std::string::npos) << f;
  }
}

// A hollow rectangle placed at (1, 2) with its x axis along (0, 1); a derived profile that mirrors
// it in x and scales it 2 by 3; a 0.1-thick centre line along an L polyline; and a composite of
// the hollow rectangle and the centre line.
const char* const kPlaced = R"(
#1=IFCCARTESIANPOINT((1.,2.));
#2=IFCDIRECTION((0.,1.));
#3=IFCAXIS2PLACEMENT2D(#1,#2);
#4=IFCRECTANGLEHOLLOWPROFILEDEF(.AREA.,$,#3,0.4,0.2,0.02,$,$);
#5=IFCDIRECTION((-1.,0.));
#6=IFCCARTESIANPOINT((0.,0.));
#7=IFCCARTESIANTRANSFORMATIONOPERATOR2DNONUNIFORM(#5,#9,#6,2.,3.);
#9=IFCDIRECTION((0.,1.));
#8=IFCDERIVEDPROFILEDEF(.AREA.,$,#4,#7,$);
#10=IFCPOLYLINE((#6,#11,#12));
#11=IFCCARTESIANPOINT((1.,0.));
#12=IFCCARTESIANPOINT((1.,1.));
#13=IFCCENTERLINEPROFILEDEF(.AREA.,$,#10,0.1);
#14=IFCCOMPOSITEPROFILEDEF(.AREA.,$,(#4,#13),$);
)";

TEST(Profile, PositionAndMirroringOperatorsKeepOrientation) {
  Profiles p(kPlaced);
  const Profile placed = p.get(4);
  const Bounds b = bounds(placed);
  // Turned a quarter: 0.2 wide, 0.4 high, about (1,2).
  EXPECT_NEAR(b.min.x(), 0.9, 1e-9);
  EXPECT_NEAR(b.max.y(), 2.2, 1e-9);
  // Mirrored in x and scaled 2 by 3: six times the area, still outer CCW
  // and holes CW.
  const Profile derived = p.get(8);
  // The scales multiply areas by 2 * 3 = 6; the mirror must not flip the loop orientations.
  EXPECT_NEAR(area(derived), 6 * area(placed), 1e-9);
  EXPECT_GT(signed_area2(derived.areas[0].outer), 0);
  EXPECT_LT(signed_area2(derived.areas[0].holes[0]), 0);
  // x 0.9 to 1.1, mirrored and doubled, gives -2.2 to -1.8; y 1.8 to 2.2, tripled, gives 5.4 to
  // 6.6.
  EXPECT_NEAR(bounds(derived).max.x(), -1.8, 1e-9);
  EXPECT_NEAR(bounds(derived).min.y(), 5.4, 1e-9);
}

TEST(Profile, CentreLinesAreThickenedAndCompositesKeepEveryArea) {
  Profiles p(kPlaced);
  const Profile line = p.get(13);
  ASSERT_EQ(line.areas.size(), 1u);
  // Two legs of length 1, 0.1 thick, mitred at the bend.
  EXPECT_NEAR(area(line), 0.2, 1e-9);
  EXPECT_TRUE(simple(line.areas[0].outer));
  // The composite keeps the hollow rectangle and the thickened line as separate areas instead of
  // merging them.
  EXPECT_EQ(p.get(14).areas.size(), 2u);
}

}  // namespace
}  // namespace tessra::kernel::test
