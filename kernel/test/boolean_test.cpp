#include <algorithm>
#include <cmath>

#include "boolean.h"
#include "context.h"
#include "sweep.h"
#include "support.h"

namespace tessra::kernel::test {
namespace {

// A proxy at the origin, in metres, whose body is item #100 of `items`.
std::string with_body(const std::string& items) {
  return ifc2x3(R"(
#1=IFCPROJECT('0001',$,'p',$,$,$,$,$,#2);
#2=IFCUNITASSIGNMENT((#3));
#3=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
#4=IFCCARTESIANPOINT((0.,0.,0.));
#5=IFCDIRECTION((0.,0.,1.));
#6=IFCDIRECTION((1.,0.,0.));
#7=IFCAXIS2PLACEMENT3D(#4,$,$);
#8=IFCLOCALPLACEMENT($,#7);
#9=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#7,$);
#10=IFCSHAPEREPRESENTATION(#9,'Body','CSG',(#100));
#11=IFCPRODUCTDEFINITIONSHAPE($,$,(#10));
#12=IFCBUILDINGELEMENTPROXY('2abcdefghijklmnopqrstu',$,'P',$,$,#8,#11,$,$);
)" + items);
}

std::string num(double v) { return std::to_string(v); }

// An axis-aligned box from `lo` with the given size as an extruded
// rectangle: records #id..#id+5, the solid being #id+5.
std::string box(int id, Eigen::Vector3d lo, Eigen::Vector3d size) {
  auto r = [&](int k) { return "#" + std::to_string(id + k); };
  return r(0) + "=IFCCARTESIANPOINT((" + num(size.x() / 2) + "," + num(size.y() / 2) + "));\n" + r(1) +
         "=IFCAXIS2PLACEMENT2D(" + r(0) + ",$);\n" + r(2) + "=IFCRECTANGLEPROFILEDEF(.AREA.,$," + r(1) + "," +
         num(size.x()) + "," + num(size.y()) + ");\n" + r(3) + "=IFCCARTESIANPOINT((" + num(lo.x()) + "," +
         num(lo.y()) + "," + num(lo.z()) + "));\n" + r(4) + "=IFCAXIS2PLACEMENT3D(" + r(3) + ",$,$);\n" + r(5) +
         "=IFCEXTRUDEDAREASOLID(" + r(2) + "," + r(4) + ",#5," + num(size.z()) + ");\n";
}

Result mesh_body(const std::string& items) {
  auto model = open_text(with_body(items));
  return mesh_id(*model, 12);
}

void expect_solid(const Result& r, double volume) {
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  EXPECT_NEAR(r.mesh.volume, volume, 1e-6);
  EXPECT_EQ(r.mesh.boolean_fallbacks, 0u) << (r.mesh.warnings.empty() ? "" : r.mesh.warnings[0]);
}

// A = [0,2]^3; B = [1,3] x [0.5,1.5] x [-1,3] crosses it; A and B share 2 m3.
const std::string kTwoBoxes = box(200, {0, 0, 0}, {2, 2, 2}) + box(300, {1, 0.5, -1}, {2, 1, 4});

TEST(Boolean, DifferenceUnionAndIntersectionOfTwoBoxes) {
  const Result d = mesh_body(kTwoBoxes + "#100=IFCBOOLEANRESULT(.DIFFERENCE.,#205,#305);");
  expect_solid(d, 6.0);
  const Result u = mesh_body(kTwoBoxes + "#100=IFCBOOLEANRESULT(.UNION.,#205,#305);");
  expect_solid(u, 14.0);
  EXPECT_NEAR(u.mesh.max[0], 3.0, 1e-9);
  EXPECT_NEAR(u.mesh.min[2], -1.0, 1e-9);
  const Result i = mesh_body(kTwoBoxes + "#100=IFCBOOLEANRESULT(.INTERSECTION.,#205,#305);");
  expect_solid(i, 2.0);
  EXPECT_NEAR(i.mesh.min[0], 1.0, 1e-9);
  EXPECT_NEAR(i.mesh.max[2], 2.0, 1e-9);
}

TEST(Boolean, NestedResultsAreOperands) {
  // (A - B) - C, with C taking x < 0.5 off what is left: 6 - 2.
  const Result r = mesh_body(kTwoBoxes + box(400, {-1, -1, -1}, {1.5, 4, 4}) +
                             "#101=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#205,#305);\n"
                             "#100=IFCBOOLEANRESULT(.DIFFERENCE.,#101,#405);");
  expect_solid(r, 4.0);
  EXPECT_NEAR(r.mesh.min[0], 0.5, 1e-9);
}

// A 4 x 0.2 x 3 wall, and a plane 2 m up whose normal points up.
const std::string kWallAndPlane = box(200, {0, -0.1, 0}, {4, 0.2, 3}) +
                                  "#110=IFCCARTESIANPOINT((0.,0.,2.));\n"
                                  "#111=IFCAXIS2PLACEMENT3D(#110,#5,#6);\n"
                                  "#112=IFCPLANE(#111);\n";

TEST(Boolean, HalfSpaceRemovesTheSideItsAgreementFlagNames) {
  // Normal into the solid (.F.): the half space is above the plane.
  const Result above = mesh_body(kWallAndPlane + "#113=IFCHALFSPACESOLID(#112,.F.);\n"
                                                 "#100=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#205,#113);");
  expect_solid(above, 4 * 0.2 * 2);
  EXPECT_NEAR(above.mesh.max[2], 2.0, 1e-9);
  // Normal away from the solid (.T.): the half space is below it.
  const Result below = mesh_body(kWallAndPlane + "#113=IFCHALFSPACESOLID(#112,.T.);\n"
                                                 "#100=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#205,#113);");
  expect_solid(below, 4 * 0.2 * 1);
  EXPECT_NEAR(below.mesh.min[2], 2.0, 1e-9);
}

TEST(Boolean, PolygonalBoundedHalfSpaceCutsOnlyOverItsBoundary) {
  // A roof plane z = 2 + x / 4 over the first 2 m of the wall (flush with
  // both faces), the solid above it: 2 * 0.2 * (1 - 0.25) m3 go.
  const Result r = mesh_body(box(200, {0, -0.1, 0}, {4, 0.2, 3}) +
                             "#110=IFCCARTESIANPOINT((0.,0.,2.));\n"
                             "#114=IFCDIRECTION((-0.25,0.,1.));\n"
                             "#111=IFCAXIS2PLACEMENT3D(#110,#114,#6);\n"
                             "#112=IFCPLANE(#111);\n"
                             "#120=IFCCARTESIANPOINT((0.,-0.1,0.));\n"
                             "#121=IFCAXIS2PLACEMENT3D(#120,$,$);\n"
                             "#122=IFCCARTESIANPOINT((0.,0.));\n"
                             "#123=IFCCARTESIANPOINT((2.,0.));\n"
                             "#124=IFCCARTESIANPOINT((2.,0.2));\n"
                             "#125=IFCCARTESIANPOINT((0.,0.2));\n"
                             "#126=IFCPOLYLINE((#122,#123,#124,#125,#122));\n"
                             "#113=IFCPOLYGONALBOUNDEDHALFSPACE(#112,.F.,#121,#126);\n"
                             "#100=IFCBOOLEANCLIPPINGRESULT(.DIFFERENCE.,#205,#113);");
  expect_solid(r, 4 * 0.2 * 3 - 2 * 0.2 * 0.75);
  EXPECT_NEAR(r.mesh.max[2], 3.0, 1e-9);
}

TEST(Boolean, FailedOperationKeepsTheFirstOperandWithAWarning) {
  // The second operand is a prism over a self-crossing outline.
  const Result r = mesh_body(box(200, {0, 0, 0}, {2, 2, 2}) +
                             "#130=IFCCARTESIANPOINT((0.5,0.5));\n"
                             "#131=IFCCARTESIANPOINT((3.,3.));\n"
                             "#132=IFCCARTESIANPOINT((3.,0.5));\n"
                             "#133=IFCCARTESIANPOINT((0.5,2.));\n"
                             "#134=IFCPOLYLINE((#130,#131,#132,#133,#130));\n"
                             "#135=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#134);\n"
                             "#136=IFCEXTRUDEDAREASOLID(#135,#7,#5,1.);\n"
                             "#100=IFCBOOLEANRESULT(.DIFFERENCE.,#205,#136);");
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_NEAR(r.mesh.volume, 8.0, 1e-9);
  EXPECT_EQ(r.mesh.boolean_fallbacks, 1u);
  const auto& w = r.mesh.warnings;
  EXPECT_TRUE(std::any_of(w.begin(), w.end(), [](const std::string& s) {
    return s.find("first operand kept") != std::string::npos;
  }));
}

TEST(Boolean, GableWallOfASampleIsClippedTwiceAndCutWithoutFallback) {
  // A 29.6 m x 0.15 m wall clipped by two roof planes that meet over its
  // middle exactly at its top, then cut by a 2.3 m x 1.39 m opening.
  const std::string path = std::string(TESSRA_SHARED_SAMPLES) + "/ios__revit2011_wall1.ifc";
  reader::OpenResult opened = reader::Model::open_file(path);
  if (!opened.model) GTEST_SKIP() << "shared samples missing";
  const Result r = mesh_id(*opened.model, 86);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  EXPECT_EQ(r.mesh.boolean_fallbacks, 0u) << (r.mesh.warnings.empty() ? "" : r.mesh.warnings[0]);
  const double height = 11.48234121197529, eaves = 10.00249595653486;
  const double gables = 29.6 * 0.15 * (height - eaves) / 2;
  EXPECT_NEAR(r.mesh.volume, 29.6 * 0.15 * height - gables - 2.3 * 1.39 * 0.15, 1e-6);
}

// Parts for cut_openings: a prism over a rectangle [x0,x0+dx] x [y0,y0+dy]
// swept along `dir`.
Part prism_part(double x0, double y0, double dx, double dy, const Vec3& dir, const Vec3& shift = Vec3::Zero()) {
  Part p;
  std::vector<Area> areas{
      Area{{Vec2(x0, y0), Vec2(x0 + dx, y0), Vec2(x0 + dx, y0 + dy), Vec2(x0, y0 + dy)}, {}}};
  p.mesh = prism_mesh(areas, dir);
  Transform t = Transform::Identity();
  t.translation() = shift;
  p.prism = Prism{areas, Transform::Identity(), dir};
  p.transform(t);
  return p;
}

// An opening prism whose profile stands in the xz plane, swept along +y.
Part window(double x0, double z0, double dx, double dz, double y0, double depth) {
  Transform upright = Transform::Identity();  // profile x -> x, profile y -> z, sweep z -> -y
  upright.linear() << 1, 0, 0, 0, 0, -1, 0, 1, 0;
  Part p = prism_part(x0, z0, dx, dz, Vec3(0, 0, depth));
  p.transform(upright);
  Transform t = Transform::Identity();
  t.translation() = Vec3(0, y0 + depth, 0);
  p.transform(t);
  return p;
}

TEST(Openings, ThroughOpeningsAreCutInTwoDimensionsLikeTheGeneralPath) {
  auto model = open_text(ifc2x3(""));
  Options options;
  Context ctx(*model, options, Units{});
  // A 5 x 0.2 x 3 wall swept up; a window swept through its thickness, a
  // door swept up (parallel to the wall, not its full height) and a niche
  // that enters the wall only halfway.
  const Part wall = prism_part(0, 0, 5, 0.2, Vec3(0, 0, 3));
  const std::vector<Part> openings{window(0.5, 1.0, 1.0, 1.2, -0.1, 0.4), prism_part(2, -0.1, 0.9, 0.4, Vec3(0, 0, 2.1)),
                                   prism_part(3.5, 0.1, 1.0, 0.5, Vec3(0, 0, 1), Vec3(0, 0, 1))};
  std::vector<Part> fast{wall}, general{wall};
  general[0].prism.reset();
  cut_openings(ctx, fast, openings);
  cut_openings(ctx, general, openings);
  EXPECT_TRUE(ctx.warnings().empty()) << ctx.warnings()[0];
  const double expected = 5 * 0.2 * 3 - 1.0 * 0.2 * 1.2 - 0.9 * 0.2 * 2.1 - 1.0 * 0.1 * 1.0;
  // (The general path rounds its operands to a grid of about 2e-9 m.)
  for (const std::vector<Part>* parts : {&fast, &general}) {
    const Mesh& m = (*parts)[0].mesh;
    EXPECT_TRUE(m.is_closed());
    EXPECT_NEAR(m.signed_volume(), expected, 1e-7);
    const Bounds b = m.bounds();
    EXPECT_NEAR((b.min - Vec3(0, 0, 0)).norm(), 0, 1e-8);
    EXPECT_NEAR((b.max - Vec3(5, 0.2, 3)).norm(), 0, 1e-8);
  }
  // Without the niche nothing goes through the general path: the result
  // is still a prism.
  std::vector<Part> two{wall};
  cut_openings(ctx, two, {openings[0], openings[1]});
  EXPECT_TRUE(two[0].prism.has_value());
  EXPECT_NEAR(two[0].mesh.signed_volume(), expected + 0.1, 1e-9);
  EXPECT_TRUE(two[0].mesh.is_closed());
}

}  // namespace
}  // namespace tessra::kernel::test
