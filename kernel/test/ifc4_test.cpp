#include <algorithm>
#include <cmath>

#include "math.h"
#include "support.h"

namespace tessra::kernel::test {
namespace {

// A product whose Body is item #100, in metres; the records given add the
// item.
std::string product_with(const std::string& item) {
  return ifc4(R"(
#1=IFCPROJECT('0001',$,'p',$,$,$,$,$,#2);
#2=IFCUNITASSIGNMENT((#3));
#3=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
#10=IFCCARTESIANPOINT((0.,0.,0.));
#11=IFCAXIS2PLACEMENT3D(#10,$,$);
#12=IFCLOCALPLACEMENT($,#11);
#13=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#11,$);
#14=IFCSHAPEREPRESENTATION(#13,'Body','Tessellation',(#100));
#15=IFCPRODUCTDEFINITIONSHAPE($,$,(#14));
#16=IFCBUILDINGELEMENTPROXY('0a',$,$,$,$,#12,#15,$,$);
)" + item);
}

// Records for one more product, instance `id` + 2, whose Body is `item`.
std::string another_product(int id, int item) {
  const auto n = [&](int k) { return "#" + std::to_string(id + k); };
  return n(0) + "=IFCSHAPEREPRESENTATION(#13,'Body','Body',(#" + std::to_string(item) + "));\n" + n(1) +
         "=IFCPRODUCTDEFINITIONSHAPE($,$,(" + n(0) + "));\n" + n(2) + "=IFCBUILDINGELEMENTPROXY('0" +
         std::to_string(id) + "',$,$,$,$,#12," + n(1) + ",$,$);\n";
}

// A surface's area, and the area of its projection on the xy plane with
// the sign of the way its triangles face (+z positive).
struct Areas {
  double area = 0, up = 0;
};
Areas areas(const Result& r) {
  Areas out;
  const auto& p = r.mesh.positions;
  for (std::size_t t = 0; t + 2 < r.mesh.indices.size(); t += 3) {
    auto v = [&](int k) {
      const std::uint32_t i = r.mesh.indices[t + k];
      return Eigen::Vector3d(p[3 * i], p[3 * i + 1], p[3 * i + 2]);
    };
    const Eigen::Vector3d n = (v(1) - v(0)).cross(v(2) - v(0));
    out.area += 0.5 * n.norm();
    out.up += 0.5 * n.z();
  }
  return out;
}

// The unit cube's corners; the triangles below face outward.
const char* const kCubePoints = "#20=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(1.,0.,0.),(1.,1.,0.),(0.,1.,0.),"
                                "(0.,0.,1.),(1.,0.,1.),(1.,1.,1.),(0.,1.,1.)),$);\n";

TEST(Ifc4, TriangulatedFaceSetClosesWithoutItsFlagTurnsOutwardAndColoursFaces) {
  // Every triangle wound inward, Closed left unset, one index out of range,
  // and a colour map giving the two bottom triangles red.
  auto model = open_text(product_with(std::string(kCubePoints) +
                                      "#100=IFCTRIANGULATEDFACESET(#20,$,$,((1,3,2),(1,4,3),(5,6,7),(5,7,8),"
                                      "(1,2,6),(1,6,5),(2,3,7),(2,7,6),(3,4,8),(3,8,7),(4,1,5),(4,5,8),"
                                      "(1,2,99)),$);\n"
                                      "#30=IFCCOLOURRGBLIST(((1.,0.,0.),(0.,0.,1.)));\n"
                                      "#31=IFCINDEXEDCOLOURMAP(#100,0.5,#30,(1,1,2,2,2,2,2,2,2,2,2,2,2));\n"));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  EXPECT_NEAR(r.mesh.volume, 1.0, 1e-9);  // the winding was turned around
  ASSERT_EQ(r.mesh.ranges.size(), 2u);
  std::size_t red = 0;
  for (const ColourRange& c : r.mesh.ranges)
    if (c.colour.r == 1.0f) red = c.index_count;
  EXPECT_EQ(red, 6u);
  EXPECT_FLOAT_EQ(r.mesh.ranges[0].colour.a, 0.5f);
  EXPECT_FALSE(r.mesh.warnings.empty());  // the bad triangle is noted
}

TEST(Ifc4, PolygonalFaceSetWithAVoidFace) {
  // A square plate with a square hole as one polygonal face: a surface.
  auto model = open_text(product_with(
      "#20=IFCCARTESIANPOINTLIST3D(((0.,0.,0.),(4.,0.,0.),(4.,4.,0.),(0.,4.,0.),"
      "(1.,1.,0.),(1.,3.,0.),(3.,3.,0.),(3.,1.,0.)),$);\n"
      "#21=IFCINDEXEDPOLYGONALFACEWITHVOIDS((1,2,3,4),((5,6,7,8)));\n"
      "#100=IFCPOLYGONALFACESET(#20,.F.,(#21),$);\n"));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_FALSE(r.mesh.closed);
  const double area = areas(r).area;
  EXPECT_NEAR(area, 16.0 - 4.0, 1e-6);
}

TEST(Ifc4, IndexedPolyCurveWithAnArcBoundsAProfile) {
  // A 2 x 1 rectangle topped by a half disc of radius 1, extruded 1 m.
  auto model = open_text(product_with(
      "#20=IFCCARTESIANPOINTLIST2D(((-1.,0.),(1.,0.),(1.,1.),(0.,2.),(-1.,1.)),$);\n"
      "#21=IFCINDEXEDPOLYCURVE(#20,(IFCLINEINDEX((1,2,3)),IFCARCINDEX((3,4,5)),IFCLINEINDEX((5,1))),$);\n"
      "#22=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#21);\n"
      "#23=IFCDIRECTION((0.,0.,1.));\n"
      "#100=IFCEXTRUDEDAREASOLID(#22,#11,#23,1.);\n"));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_NEAR(r.mesh.volume, 2.0 + kPi / 2, 2e-2);
  EXPECT_NEAR(r.mesh.max[1], 2.0, 2.5e-3);  // within the chord tolerance
}

TEST(Ifc4, TaperedExtrusionAndMirroredProfile) {
  // A 2 x 2 square tapering to 1 x 1 over 3 m: a frustum of 7 m3; and a
  // right triangle mirrored about the profile's y axis.
  auto model = open_text(product_with(
      "#20=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,2.,2.);\n"
      "#21=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,1.,1.);\n"
      "#23=IFCDIRECTION((0.,0.,1.));\n"
      "#100=IFCEXTRUDEDAREASOLIDTAPERED(#20,#11,#23,3.,#21);\n"
      "#30=IFCCARTESIANPOINT((0.,0.));\n#31=IFCCARTESIANPOINT((2.,0.));\n#32=IFCCARTESIANPOINT((0.,1.));\n"
      "#33=IFCPOLYLINE((#30,#31,#32,#30));\n#34=IFCARBITRARYCLOSEDPROFILEDEF(.AREA.,$,#33);\n"
      "#35=IFCMIRROREDPROFILEDEF(.AREA.,$,#34,*,$);\n"
      "#36=IFCEXTRUDEDAREASOLID(#35,#11,#23,1.);\n" + another_product(37, 36) +
      "#40=IFCCIRCLEPROFILEDEF(.AREA.,$,$,1.);\n#41=IFCCIRCLEPROFILEDEF(.AREA.,$,$,0.2);\n"
      "#42=IFCEXTRUDEDAREASOLIDTAPERED(#40,#11,#23,1.,#41);\n" + another_product(43, 42)));
  const Result frustum = mesh_id(*model, 16), mirrored = mesh_id(*model, 39), cone = mesh_id(*model, 45);
  // Circles of radius 1 and 0.2 are divided differently; the cone's
  // frustum still tapers: pi / 3 (1 + 0.2 + 0.04).
  ASSERT_TRUE(cone.ok) << cone.failure.reason;
  EXPECT_TRUE(cone.mesh.closed);
  EXPECT_NEAR(cone.mesh.volume, kPi / 3 * 1.24, 0.02 * kPi / 3 * 1.24);
  EXPECT_NEAR(cone.mesh.max[0], 1.0, 1e-9);
  ASSERT_TRUE(frustum.ok && mirrored.ok) << frustum.failure.reason << mirrored.failure.reason;
  EXPECT_NEAR(frustum.mesh.volume, 7.0, 1e-9);
  EXPECT_NEAR(frustum.mesh.max[0], 1.0, 1e-9);
  EXPECT_NEAR(mirrored.mesh.min[0], -2.0, 1e-9);
  EXPECT_NEAR(mirrored.mesh.max[0], 0.0, 1e-9);
  EXPECT_NEAR(mirrored.mesh.volume, 1.0, 1e-9);
}

TEST(Ifc4, TaperedRevolutionWidensTowardsItsEnd) {
  // A 1 x 1 square from x = 1 to 2 turned a quarter about the profile's y
  // axis, widening to 2 x 1 (x = 1 to 3) at the end: the volume is
  // h/2 * angle * integral of ((2 + s)^2 - 1) over s in [0, 1] = 4 pi / 3
  // (an untapered turn gives 3 pi / 4).
  auto model = open_text(product_with(
      "#20=IFCCARTESIANPOINT((1.5,0.5));\n#21=IFCAXIS2PLACEMENT2D(#20,$);\n"
      "#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,1.,1.);\n"
      "#23=IFCCARTESIANPOINT((2.,0.5));\n#24=IFCAXIS2PLACEMENT2D(#23,$);\n"
      "#25=IFCRECTANGLEPROFILEDEF(.AREA.,$,#24,2.,1.);\n"
      "#26=IFCDIRECTION((0.,1.,0.));\n#27=IFCAXIS1PLACEMENT(#10,#26);\n"
      "#100=IFCREVOLVEDAREASOLIDTAPERED(#22,#11,#27,1.5707963267948966,#25);\n"));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  EXPECT_NEAR(r.mesh.volume, 4 * kPi / 3, 4e-3 * 4 * kPi / 3);
  // The profile's outer edge runs (2 + s) (cos, -sin)(s pi / 2): it
  // reaches x = 2.093 near s = 0.18 and z = -3 at the end (swapped
  // profiles would reach x = 3).
  EXPECT_NEAR(r.mesh.max[0], 2.093, 0.01);
  EXPECT_NEAR(r.mesh.min[2], -3.0, 1e-9);
}

TEST(Ifc4, IShapeFlangeSlopesEdgeRadiiAndAsymmetricNames) {
  // A sloped I (0.1 rad) with edge radii on its four toes, and an IFC4
  // asymmetric I (bottom 0.3 x 0.02, top 0.1 x 0.01, web 0.01, 0.4 deep),
  // each extruded 1 m.
  auto model = open_text(product_with(
      "#20=IFCISHAPEPROFILEDEF(.AREA.,$,$,0.2,0.3,0.01,0.02,$,0.005,0.1);\n"
      "#23=IFCDIRECTION((0.,0.,1.));\n"
      "#100=IFCEXTRUDEDAREASOLID(#20,#11,#23,1.);\n"
      "#30=IFCASYMMETRICISHAPEPROFILEDEF(.AREA.,$,$,0.3,0.4,0.01,0.02,$,0.1,0.01,$,$,$,$,$);\n"
      "#36=IFCEXTRUDEDAREASOLID(#30,#11,#23,1.);\n" +
      another_product(37, 36)));
  Options fine;
  fine.chord_tolerance = 1e-6;  // the edge radii's arcs close to exact
  const Result sloped = mesh_id(*model, 16, fine), asymmetric = mesh_id(*model, 39);
  ASSERT_TRUE(sloped.ok && asymmetric.ok) << sloped.failure.reason << asymmetric.failure.reason;
  // The slope keeps the area (the thickness is the mean one); each toe's
  // rounding takes r^2 (cot(a/2) - (pi - a)/2) with a = pi/2 + slope.
  const double a = kPi / 2 + 0.1, r = 0.005;
  const double rounding = r * r * (1 / std::tan(a / 2) - (kPi - a) / 2);
  EXPECT_NEAR(sloped.mesh.volume, 0.2 * 0.3 - 0.19 * 0.26 - 4 * rounding, 3e-6);
  // The bottom flange meets the web higher than without the slope.
  const double root = -0.13 + 0.0475 * std::tan(0.1);
  bool found = false;
  const auto& p = sloped.mesh.positions;
  for (std::size_t i = 0; i + 2 < p.size(); i += 3)
    found = found || (std::fabs(p[i] - 0.005) < 1e-6 && std::fabs(p[i + 1] - root) < 1e-6);
  EXPECT_TRUE(found);
  EXPECT_NEAR(asymmetric.mesh.volume, 0.3 * 0.02 + 0.1 * 0.01 + 0.01 * 0.37, 1e-9);
  EXPECT_NEAR(asymmetric.mesh.max[1] - asymmetric.mesh.min[1], 0.4, 1e-6);
}

TEST(Ifc4, PolygonalSweptDiskRoundsItsCornersAndClampsALargeFillet) {
  // A disk of radius 0.5 along a right-angled polyline with 10 m legs:
  // a fillet of 2 shortens the centre line to 16 + pi; one of 20 does not
  // fit and is clamped to 10 (a quarter circle, 5 pi). A straight 1 m
  // sweep gives the disk polygon's area.
  auto model = open_text(product_with(
      "#20=IFCCARTESIANPOINT((10.,0.,0.));\n#21=IFCCARTESIANPOINT((10.,10.,0.));\n"
      "#22=IFCPOLYLINE((#10,#20,#21));\n"
      "#100=IFCSWEPTDISKSOLIDPOLYGONAL(#22,0.5,$,$,$,2.);\n"
      "#30=IFCSWEPTDISKSOLIDPOLYGONAL(#22,0.5,$,$,$,20.);\n" +
      another_product(31, 30) +
      "#40=IFCCARTESIANPOINT((1.,0.,0.));\n#41=IFCPOLYLINE((#10,#40));\n"
      "#42=IFCSWEPTDISKSOLID(#41,0.5,$,$,$);\n" +
      another_product(43, 42)));
  const Result small = mesh_id(*model, 16), large = mesh_id(*model, 33), unit = mesh_id(*model, 45);
  ASSERT_TRUE(small.ok && large.ok && unit.ok) << small.failure.reason << large.failure.reason;
  EXPECT_TRUE(small.mesh.closed && large.mesh.closed);
  const double area = unit.mesh.volume;
  EXPECT_NEAR(small.mesh.volume / area, 16 + kPi, 0.01 * (16 + kPi));
  EXPECT_NEAR(large.mesh.volume / area, 5 * kPi, 0.01 * 5 * kPi);
  EXPECT_TRUE(small.mesh.warnings.empty());
  EXPECT_FALSE(large.mesh.warnings.empty());
  // The rounded path stays inside the corner's bounding square.
  EXPECT_LE(large.mesh.max[0], 10.5 + 1e-6);
  EXPECT_GE(large.mesh.min[1], -0.5 - 1e-6);
}

TEST(Ifc4, AdvancedBrepOfPlanesAndBSplineSurface) {
  // A unit cube as an advanced brep: five planar faces bounded by edge
  // curves, and the top as a bilinear B-spline surface over its corners.
  std::string d = kCubePoints;
  // Points and vertices for the corners.
  for (int i = 0; i < 8; ++i) {
    const int x = (i == 1 || i == 2 || i == 5 || i == 6), y = (i == 2 || i == 3 || i == 6 || i == 7), z = i >= 4;
    d += "#" + std::to_string(40 + i) + "=IFCCARTESIANPOINT((" + std::to_string(x) + ".," + std::to_string(y) +
         ".," + std::to_string(z) + ".));\n";
    d += "#" + std::to_string(50 + i) + "=IFCVERTEXPOINT(#" + std::to_string(40 + i) + ");\n";
  }
  int next = 200;
  auto edge = [&](int a, int b) {
    const int id = next++;
    d += "#" + std::to_string(id) + "=IFCEDGECURVE(#" + std::to_string(50 + a) + ",#" + std::to_string(50 + b) +
         ",$,.T.);\n";
    const int oe = next++;
    d += "#" + std::to_string(oe) + "=IFCORIENTEDEDGE(*,*,#" + std::to_string(id) + ",.T.);\n";
    return oe;
  };
  std::vector<int> faces;
  auto face = [&](std::vector<int> c, const std::string& surface) {
    std::string list;
    for (std::size_t k = 0; k < c.size(); ++k)
      list += (k ? ",#" : "#") + std::to_string(edge(c[k], c[(k + 1) % c.size()]));
    const int loop = next++, bound = next++, f = next++;
    d += "#" + std::to_string(loop) + "=IFCEDGELOOP((" + list + "));\n";
    d += "#" + std::to_string(bound) + "=IFCFACEOUTERBOUND(#" + std::to_string(loop) + ",.T.);\n";
    d += "#" + std::to_string(f) + "=IFCADVANCEDFACE((#" + std::to_string(bound) + ")," + surface + ",.T.);\n";
    faces.push_back(f);
  };
  d += "#60=IFCPLANE(#11);\n";
  face({0, 3, 2, 1}, "#60");
  face({0, 1, 5, 4}, "#60");
  face({1, 2, 6, 5}, "#60");
  face({2, 3, 7, 6}, "#60");
  face({3, 0, 4, 7}, "#60");
  d += "#61=IFCBSPLINESURFACEWITHKNOTS(1,1,((#44,#47),(#45,#46)),.UNSPECIFIED.,.F.,.F.,.F.,(2,2),(2,2),"
       "(0.,1.),(0.,1.),.UNSPECIFIED.);\n";
  face({4, 5, 6, 7}, "#61");
  std::string list;
  for (std::size_t k = 0; k < faces.size(); ++k) list += (k ? ",#" : "#") + std::to_string(faces[k]);
  d += "#70=IFCCLOSEDSHELL((" + list + "));\n#100=IFCADVANCEDBREP(#70);\n";
  auto model = open_text(product_with(d));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  EXPECT_NEAR(r.mesh.volume, 1.0, 1e-9);
  EXPECT_NEAR(r.mesh.max[2], 1.0, 1e-9);
}

TEST(Ifc4, BSplineFaceIsTrimmedByItsBoundsAndHoles) {
  // A flat quadratic surface over [0, 4]^2 whose parameters run unevenly
  // (x = 2u + 2u^2); the face is the square [1, 3]^2 less [1.6, 2.4]^2.
  std::string d;
  const double at[3] = {0, 1, 4};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      d += "#" + std::to_string(20 + 3 * i + j) + "=IFCCARTESIANPOINT((" + std::to_string(at[i]) + "," +
           std::to_string(at[j]) + ",0.));\n";
  d += "#30=IFCBSPLINESURFACEWITHKNOTS(2,2,((#20,#21,#22),(#23,#24,#25),(#26,#27,#28)),.UNSPECIFIED.,.F.,.F.,"
       ".F.,(3,3),(3,3),(0.,1.),(0.,1.),.UNSPECIFIED.);\n";
  auto square = [&](int first, double lo, double hi) {
    const double xs[4] = {lo, hi, hi, lo}, ys[4] = {lo, lo, hi, hi};
    std::string list;
    for (int k = 0; k < 4; ++k) {
      d += "#" + std::to_string(first + k) + "=IFCCARTESIANPOINT((" + std::to_string(xs[k]) + "," +
           std::to_string(ys[k]) + ",0.));\n";
      list += (k ? ",#" : "#") + std::to_string(first + k);
    }
    d += "#" + std::to_string(first + 4) + "=IFCPOLYLOOP((" + list + "));\n";
  };
  square(40, 1, 3);
  square(50, 1.6, 2.4);
  d += "#60=IFCFACEOUTERBOUND(#44,.T.);\n#61=IFCFACEBOUND(#54,.F.);\n"
       "#62=IFCADVANCEDFACE((#60,#61),#30,.T.);\n#63=IFCCONNECTEDFACESET((#62));\n"
       "#100=IFCFACEBASEDSURFACEMODEL((#63));\n";
  auto model = open_text(product_with(d));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.warnings.empty());
  const auto [area, up] = areas(r);
  EXPECT_NEAR(area, 4.0 - 0.64, 1e-6);
  EXPECT_NEAR(up, area, 1e-9);  // every triangle faces +z
  EXPECT_NEAR(r.mesh.min[0], 1.0, 1e-6);
  EXPECT_NEAR(r.mesh.max[1], 3.0, 1e-6);
}

TEST(Ifc4, BSplineCylinderFaceBetweenTwoRimsAcrossItsSeam) {
  // A rational quadratic cylinder of radius 1 from z = 0 to 2; the face is
  // the band between two 64-gon rims at z = 0.5 and 1.5, each once round
  // the surface's seam: area 2 pi (times the 64-gon's perimeter ratio).
  std::string d;
  const double cx[9] = {1, 1, 0, -1, -1, -1, 0, 1, 1}, cy[9] = {0, 1, 1, 1, 0, -1, -1, -1, 0};
  std::string rows, weights;
  for (int i = 0; i < 9; ++i) {
    for (int k = 0; k < 2; ++k)
      d += "#" + std::to_string(20 + 2 * i + k) + "=IFCCARTESIANPOINT((" + std::to_string(cx[i]) + "," +
           std::to_string(cy[i]) + "," + (k ? "2." : "0.") + "));\n";
    rows += std::string(i ? "," : "") + "(#" + std::to_string(20 + 2 * i) + ",#" + std::to_string(21 + 2 * i) + ")";
    const std::string w = i % 2 ? "0.7071067811865476" : "1.";
    weights += std::string(i ? "," : "") + "(" + w + "," + w + ")";
  }
  d += "#40=IFCRATIONALBSPLINESURFACEWITHKNOTS(2,1,(" + rows + "),.UNSPECIFIED.,.T.,.F.,.F.,(3,2,2,2,3),(2,2),"
       "(0.,0.25,0.5,0.75,1.),(0.,1.),.UNSPECIFIED.,(" + weights + "));\n";
  int next = 200;
  auto rim = [&](double z) {
    std::string list;
    for (int k = 0; k < 64; ++k) {
      const double t = 2 * kPi * k / 64;
      d += "#" + std::to_string(next) + "=IFCCARTESIANPOINT((" + std::to_string(std::cos(t)) + "," +
           std::to_string(std::sin(t)) + "," + std::to_string(z) + "));\n";
      list += (k ? ",#" : "#") + std::to_string(next++);
    }
    d += "#" + std::to_string(next) + "=IFCPOLYLOOP((" + list + "));\n";
    return next++;
  };
  const int low = rim(0.5), high = rim(1.5);
  d += "#60=IFCFACEOUTERBOUND(#" + std::to_string(low) + ",.T.);\n#61=IFCFACEBOUND(#" + std::to_string(high) +
       ",.F.);\n#62=IFCADVANCEDFACE((#60,#61),#40,.T.);\n#63=IFCCONNECTEDFACESET((#62));\n"
       "#100=IFCFACEBASEDSURFACEMODEL((#63));\n";
  auto model = open_text(product_with(d));
  const Result r = mesh_id(*model, 16);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.warnings.empty());
  const double area = areas(r).area;
  EXPECT_NEAR(area, 2 * kPi * 64 * std::sin(kPi / 64) / kPi, 0.01);
  EXPECT_NEAR(r.mesh.min[2], 0.5, 1e-6);
  EXPECT_NEAR(r.mesh.max[2], 1.5, 1e-6);
}

}  // namespace
}  // namespace tessra::kernel::test
