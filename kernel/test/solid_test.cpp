/*
 * Tests solid and surface items. Each test appends item records to a shared head that holds metre
 * units, a world placement, a 3-D context and common points and directions. product wraps each
 * item in a proxy, and mesh_of meshes that proxy by its offset; the tests then check closedness,
 * volume, bounds or the failure reason. Expected volumes for circular sections come from
 * polygon_area, so faceted results can be compared tightly rather than against true circles.
 */
#include <cmath>

#include "math.h"
#include "support.h"

namespace tessra::kernel::test {
namespace {

// Metres, a world placement, a 3-D context and common points.
const char* const kHead = R"(
#1=IFCPROJECT('p',$,'p',$,$,$,$,$,#2);
#2=IFCUNITASSIGNMENT((#3));
#3=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
#4=IFCCARTESIANPOINT((0.,0.,0.));
#5=IFCAXIS2PLACEMENT3D(#4,$,$);
#6=IFCLOCALPLACEMENT($,#5);
#7=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#5,$);
#8=IFCCARTESIANPOINT((0.,0.));
#9=IFCDIRECTION((0.,0.,1.));
#10=IFCDIRECTION((0.,1.,0.));
)";

// A proxy numbered 7000 + k whose body is item #`item`.
std::string product(int k, int item) {
  // The representation, shape and proxy get numbers 5000 + k, 6000 + k and 7000 + k, so item
  // numbers in the tests must stay clear of these ranges.
  const std::string s = std::to_string(5000 + k), d = std::to_string(6000 + k), p = std::to_string(7000 + k);
  return "#" + s + "=IFCSHAPEREPRESENTATION(#7,'Body','SweptSolid',(#" + std::to_string(item) + "));\n#" + d +
         "=IFCPRODUCTDEFINITIONSHAPE($,$,(#" + s + "));\n#" + p + "=IFCBUILDINGELEMENTPROXY('g" + p +
         "',$,'x',$,$,#6,#" + d + ",$,$);\n";
}

Result mesh_of(const reader::Model& model, int k) { return mesh_id(model, std::uint64_t(7000 + k)); }

// The area of a regular polygon of n sides in a circle of radius r.
double polygon_area(double r, double tolerance) {
  // Same resolution rule as the kernel: chords within the tolerance.
  const double a = 2.0 * std::acos(1.0 - tolerance / r);
  // Continuing the example: 2 pi / 0.4006 is about 15.7, so n = 16. For r = 1 and t = 0.002 this
  // gives n = 50. The count is held between 8 and 128.
  const int n = std::clamp(static_cast<int>(std::ceil(2 * kPi / a)), 8, 128);
  // n isosceles triangles, each of area r^2 sin(2 pi / n) / 2.
  return 0.5 * n * r * r * std::sin(2 * kPi / n);
}

TEST(Solids, ObliqueExtrusionIsAShearedPrism) {
  const std::string data = std::string(kHead) + R"(
#20=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,2.,1.);
#21=IFCDIRECTION((0.,1.,1.));
#22=IFCEXTRUDEDAREASOLID(#20,#5,#21,4.);
#23=IFCDIRECTION((0.,0.,-1.));
#24=IFCEXTRUDEDAREASOLID(#20,#5,#23,4.);
)" + product(0, 22) + product(1, 24);
  auto model = open_text(ifc2x3(data));
  const Result r = mesh_of(*model, 0);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  // The depth of 4 is measured along the unnormalised direction (0, 1, 1), so the rise is
  // 4/sqrt(2). The shear leaves the volume at base area 2 times that rise.
  EXPECT_NEAR(r.mesh.volume, 2.0 * 4 / std::sqrt(2.0), 1e-9);
  // The 1 m profile depth in y plus the 4/sqrt(2) sideways shift.
  EXPECT_NEAR(r.mesh.max[1] - r.mesh.min[1], 1 + 4 / std::sqrt(2.0), 1e-6);
  const Result down = mesh_of(*model, 1);
  ASSERT_TRUE(down.ok) << down.failure.reason;
  // Extruding downward must still give positive volume, so the caps and sides are rewound.
  EXPECT_NEAR(down.mesh.volume, 8.0, 1e-9);
  EXPECT_NEAR(down.mesh.min[2], -4.0, 1e-6);
}

TEST(Solids, RevolutionsClosePartAndFullTurns) {
  // A 1 x 2 rectangle centred 3 m from the axis (the profile's y axis).
  const std::string data = std::string(kHead) + R"(
#20=IFCCARTESIANPOINT((3.,0.));
#21=IFCAXIS2PLACEMENT2D(#20,$);
#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,1.,2.);
#23=IFCCARTESIANPOINT((0.,0.,0.));
#24=IFCAXIS1PLACEMENT(#23,#10);
#25=IFCREVOLVEDAREASOLID(#22,#5,#24,6.283185307179586);
#26=IFCREVOLVEDAREASOLID(#22,#5,#24,1.5707963267948966);
#27=IFCREVOLVEDAREASOLID(#22,#5,#24,-1.5707963267948966);
)" + product(0, 25) + product(1, 26) + product(2, 27);
  auto model = open_text(ifc2x3(data));
  // Pappus: area times the path of the centroid, less the chords' share.
  const double full = 2.0 * 2 * kPi * 3;
  const Result r = mesh_of(*model, 0);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  EXPECT_NEAR(r.mesh.volume, full, full * 0.005);
  // The polygonal rings lie inside the true solid, so the meshed volume must fall below the exact
  // value.
  EXPECT_LT(r.mesh.volume, full);
  for (int k : {1, 2}) {
    const Result q = mesh_of(*model, k);
    ASSERT_TRUE(q.ok) << q.failure.reason;
    EXPECT_TRUE(q.mesh.closed);
    // A quarter turn gives a quarter of the full volume, and its end caps must still leave the
    // mesh closed.
    EXPECT_NEAR(q.mesh.volume, full / 4, full * 0.005 / 4);
  }
  // Turning by +90 degrees about +y carries +x towards -z.
  EXPECT_NEAR(mesh_of(*model, 1).mesh.min[2], -3.5, 1e-6);
  EXPECT_NEAR(mesh_of(*model, 2).mesh.max[2], 3.5, 1e-6);
}

// An L-shaped path: 3 m along x, then 2 m along y.
const char* const kPath = R"(
#30=IFCCARTESIANPOINT((0.,0.,0.));
#31=IFCCARTESIANPOINT((3.,0.,0.));
#32=IFCCARTESIANPOINT((3.,2.,0.));
#33=IFCPOLYLINE((#30,#31,#32));
)";

TEST(Solids, SweptDisksAlongACornerKeepTheirVolume) {
  const std::string data = std::string(kHead) + kPath + R"(
#40=IFCSWEPTDISKSOLID(#33,0.1,$,0.,2.);
#41=IFCSWEPTDISKSOLID(#33,0.1,0.05,0.,2.);
#42=IFCSWEPTDISKSOLID(#33,0.1,$,0.5,1.5);
#43=IFCCARTESIANPOINT((0.,2.,0.));
#44=IFCPOLYLINE((#30,#31,#32,#43,#30));
#45=IFCSWEPTDISKSOLID(#44,0.1,$,0.,4.);
)" + product(0, 40) + product(1, 41) + product(2, 42) + product(3, 45);
  auto model = open_text(ifc2x3(data));
  // The tube's section is a 16-gon of radius 0.1; the hollow tube subtracts the polygon for the
  // inner radius 0.05.
  const double disk = polygon_area(0.1, 0.002), ring = disk - polygon_area(0.05, 0.002);
  const Result r = mesh_of(*model, 0);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  // The L path is 3 + 2 = 5 long. The 1e-9 tolerance requires the corner to add and lose no
  // volume, as with a mitre.
  EXPECT_NEAR(r.mesh.volume, disk * 5, 1e-9);
  const Result hollow = mesh_of(*model, 1);
  ASSERT_TRUE(hollow.ok) << hollow.failure.reason;
  EXPECT_TRUE(hollow.mesh.closed);
  EXPECT_NEAR(hollow.mesh.volume, ring * 5, 1e-9);
  // Parameters 0.5 to 1.5: half of each leg.
  const Result part = mesh_of(*model, 2);
  ASSERT_TRUE(part.ok) << part.failure.reason;
  // Polyline parameters count segments: 0.5 to 1 covers 1.5 m of the first leg, and 1 to 1.5
  // covers 1 m of the second.
  EXPECT_NEAR(part.mesh.volume, disk * (1.5 + 1), 1e-9);
  // The start cap sits at x = 1.5 and the end cap at y = 1, so the disk's radius does not reach
  // past them along the path.
  EXPECT_NEAR(part.mesh.min[0], 1.5, 1e-6);
  EXPECT_NEAR(part.mesh.max[1], 1.0, 1e-6);
  // A closed path closes the tube on itself, without caps.
  const Result ring_path = mesh_of(*model, 3);
  ASSERT_TRUE(ring_path.ok) << ring_path.failure.reason;
  EXPECT_TRUE(ring_path.mesh.closed);
  // The closed path is the 3 x 2 rectangle, 10 m round.
  EXPECT_NEAR(ring_path.mesh.volume, disk * 10, 1e-9);
}

TEST(Solids, SurfaceCurveSweepKeepsTheProfileUpright) {
  // A 0.2 wide, 1 high profile along the L path on the xy plane: its y
  // axis stands along the plane's normal.
  const std::string data = std::string(kHead) + kPath + R"(
#40=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,0.2,1.);
#41=IFCPLANE(#5);
#42=IFCSURFACECURVESWEPTAREASOLID(#40,#5,#33,0.,2.,#41);
)" + product(0, 42);
  auto model = open_text(ifc2x3(data));
  const Result r = mesh_of(*model, 0);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  // The 0.2 x 1 section times the 5 m path.
  EXPECT_NEAR(r.mesh.volume, 0.2 * 1 * 5, 1e-9);
  // The profile is centred on the path with its y axis along the plane normal z, so its 1 m height
  // spans -0.5 to 0.5.
  EXPECT_NEAR(r.mesh.min[2], -0.5, 1e-9);
  EXPECT_NEAR(r.mesh.max[2], 0.5, 1e-9);
}

// A unit cube whose faces all turn inward; the bottom face is an edge
// loop of oriented edges (two of them reversed), and its corner (1,1,0)
// is a second point instance at the same place.
const char* const kCube = R"(
#50=IFCCARTESIANPOINT((0.,0.,0.));
#51=IFCCARTESIANPOINT((1.,0.,0.));
#52=IFCCARTESIANPOINT((1.,1.,0.));
#53=IFCCARTESIANPOINT((0.,1.,0.));
#54=IFCCARTESIANPOINT((0.,0.,1.));
#55=IFCCARTESIANPOINT((1.,0.,1.));
#56=IFCCARTESIANPOINT((1.,1.,1.));
#57=IFCCARTESIANPOINT((0.,1.,1.));
#58=IFCCARTESIANPOINT((1.,1.,0.));
#60=IFCVERTEXPOINT(#50);
#61=IFCVERTEXPOINT(#51);
#62=IFCVERTEXPOINT(#58);
#63=IFCVERTEXPOINT(#53);
#64=IFCEDGE(#60,#61);
#65=IFCEDGE(#62,#61);
#66=IFCEDGE(#62,#63);
#67=IFCEDGE(#60,#63);
#83=IFCORIENTEDEDGE(*,*,#64,.T.);
#84=IFCORIENTEDEDGE(*,*,#65,.F.);
#85=IFCORIENTEDEDGE(*,*,#66,.T.);
#86=IFCORIENTEDEDGE(*,*,#67,.F.);
#68=IFCEDGELOOP((#83,#84,#85,#86));
#70=IFCFACEOUTERBOUND(#68,.T.);
#71=IFCFACE((#70));
#72=IFCPOLYLOOP((#54,#55,#56,#57));
#87=IFCFACEOUTERBOUND(#72,.F.);
#73=IFCFACE((#87));
#74=IFCPOLYLOOP((#50,#54,#55,#51));
#88=IFCFACEOUTERBOUND(#74,.T.);
#75=IFCFACE((#88));
#76=IFCPOLYLOOP((#51,#55,#56,#52));
#89=IFCFACEOUTERBOUND(#76,.T.);
#77=IFCFACE((#89));
#78=IFCPOLYLOOP((#52,#56,#57,#53));
#94=IFCFACEOUTERBOUND(#78,.T.);
#79=IFCFACE((#94));
#80=IFCPOLYLOOP((#53,#57,#54,#50));
#95=IFCFACEOUTERBOUND(#80,.T.);
#81=IFCFACE((#95));
#82=IFCCLOSEDSHELL((#71,#73,#75,#77,#79,#81));
)";

TEST(Breps, InsideOutCubeFromEdgeLoopsComesOutClosedAndOutward) {
  // Also as a closed face-based surface model, and a surface model made of
  // two faces only (open: a surface).
  const std::string data = std::string(kHead) + kCube + R"(
#90=IFCFACETEDBREP(#82);
#91=IFCFACEBASEDSURFACEMODEL((#82));
#92=IFCOPENSHELL((#71,#73));
#93=IFCSHELLBASEDSURFACEMODEL((#92));
)" + product(0, 90) + product(1, 91) + product(2, 93);
  auto model = open_text(ifc2x3(data));
  for (int k : {0, 1}) {
    const Result r = mesh_of(*model, k);
    ASSERT_TRUE(r.ok) << r.failure.reason;
    // The face-based model takes the same closed shell as the brep and must also be reported
    // closed and turned outward.
    EXPECT_TRUE(r.mesh.closed) << k;
    EXPECT_NEAR(r.mesh.volume, 1.0, 1e-12) << k;
  }
  const Result open = mesh_of(*model, 2);
  ASSERT_TRUE(open.ok) << open.failure.reason;
  EXPECT_FALSE(open.mesh.closed);
  // An open shell has no volume. Its two square faces give four triangles.
  EXPECT_EQ(open.mesh.volume, 0.0);
  EXPECT_EQ(open.mesh.indices.size(), 4u * 3);
}

TEST(Breps, VoidsFaceIntoTheVoid) {
  // A 3 m cube written inside out around the unit cube as its void.
  const std::string data = std::string(kHead) + kCube + R"(
#110=IFCCARTESIANPOINT((-1.,-1.,-1.));
#111=IFCCARTESIANPOINT((2.,-1.,-1.));
#112=IFCCARTESIANPOINT((2.,2.,-1.));
#113=IFCCARTESIANPOINT((-1.,2.,-1.));
#114=IFCCARTESIANPOINT((-1.,-1.,2.));
#115=IFCCARTESIANPOINT((2.,-1.,2.));
#116=IFCCARTESIANPOINT((2.,2.,2.));
#117=IFCCARTESIANPOINT((-1.,2.,2.));
#120=IFCPOLYLOOP((#110,#111,#112,#113));
#121=IFCPOLYLOOP((#114,#117,#116,#115));
#122=IFCPOLYLOOP((#110,#114,#115,#111));
#123=IFCPOLYLOOP((#111,#115,#116,#112));
#124=IFCPOLYLOOP((#112,#116,#117,#113));
#125=IFCPOLYLOOP((#113,#117,#114,#110));
#130=IFCFACEOUTERBOUND(#120,.T.);
#131=IFCFACEOUTERBOUND(#121,.T.);
#132=IFCFACEOUTERBOUND(#122,.T.);
#133=IFCFACEOUTERBOUND(#123,.T.);
#134=IFCFACEOUTERBOUND(#124,.T.);
#135=IFCFACEOUTERBOUND(#125,.T.);
#140=IFCFACE((#130));
#141=IFCFACE((#131));
#142=IFCFACE((#132));
#143=IFCFACE((#133));
#144=IFCFACE((#134));
#145=IFCFACE((#135));
#146=IFCCLOSEDSHELL((#140,#141,#142,#143,#144,#145));
#147=IFCFACETEDBREPWITHVOIDS(#146,(#82));
)" + product(0, 147);
  auto model = open_text(ifc2x3(data));
  const Result r = mesh_of(*model, 0);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.closed);
  // The 3 m outer cube is 27 cubic metres; the void's faces must turn into the void so that its
  // volume of 1 is subtracted.
  EXPECT_NEAR(r.mesh.volume, 27.0 - 1.0, 1e-12);
}

TEST(Breps, BoundOutsideTheOuterBoundIsAFaceOfItsOwn) {
  // Two outer bounds (invalid, but written) and a hole in the first.
  const std::string data = std::string(kHead) + R"(
#20=IFCCARTESIANPOINT((0.,0.,0.));
#21=IFCCARTESIANPOINT((3.,0.,0.));
#22=IFCCARTESIANPOINT((3.,3.,0.));
#23=IFCCARTESIANPOINT((0.,3.,0.));
#24=IFCCARTESIANPOINT((1.,1.,0.));
#25=IFCCARTESIANPOINT((2.,1.,0.));
#26=IFCCARTESIANPOINT((2.,2.,0.));
#27=IFCCARTESIANPOINT((1.,2.,0.));
#28=IFCCARTESIANPOINT((5.,0.,0.));
#29=IFCCARTESIANPOINT((6.,0.,0.));
#30=IFCCARTESIANPOINT((6.,1.,0.));
#31=IFCPOLYLOOP((#20,#21,#22,#23));
#32=IFCPOLYLOOP((#24,#25,#26,#27));
#33=IFCPOLYLOOP((#28,#29,#30));
#34=IFCFACEOUTERBOUND(#31,.T.);
#35=IFCFACEBOUND(#32,.F.);
#36=IFCFACEOUTERBOUND(#33,.T.);
#37=IFCFACE((#34,#35,#36));
#38=IFCOPENSHELL((#37));
#39=IFCSHELLBASEDSURFACEMODEL((#38));
)" + product(0, 39);
  auto model = open_text(ifc2x3(data));
  const Result r = mesh_of(*model, 0);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  EXPECT_TRUE(r.mesh.warnings.empty()) << r.mesh.warnings.front();
  // The 3 x 3 square with its 1 x 1 hole needs 8 triangles (8 vertices + 2 - 2); the separate
  // triangle adds one.
  EXPECT_EQ(r.mesh.indices.size(), (8u + 1u) * 3);
  // The triangle out at x = 5 to 6 shows that the second outer bound was kept as a face.
  EXPECT_NEAR(r.mesh.max[0], 6.0, 1e-9);
}

TEST(Csg, PrimitivesAndTreesHaveTheirVolumes) {
  const std::string data = std::string(kHead) + R"(
#20=IFCBLOCK(#5,1.,2.,3.);
#21=IFCRIGHTCIRCULARCYLINDER(#5,2.,1.);
#22=IFCRIGHTCIRCULARCONE(#5,3.,1.);
#23=IFCSPHERE(#5,1.);
#24=IFCRECTANGULARPYRAMID(#5,2.,3.,4.);
#25=IFCCSGSOLID(#23);
#26=IFCBOOLEANRESULT(.DIFFERENCE.,#20,#23);
#27=IFCCSGSOLID(#26);
)" + product(0, 20) + product(1, 21) + product(2, 22) + product(3, 23) + product(4, 24) + product(5, 25) +
                           product(6, 27);
  auto model = open_text(ifc2x3(data));
  const double disk = polygon_area(1, 0.002);
  // The block is 1 x 2 x 3. The cylinder has height 2 and radius 1, and the cone height 3. The
  // sphere has radius 1, and the pyramid is 2 x 3 x 4 / 3. The CSG solid wraps the sphere.
  const double volume[] = {6, disk * 2, disk * 3 / 3, 4.0 / 3 * kPi, 2.0 * 3 * 4 / 3, 4.0 / 3 * kPi};
  for (int k = 0; k < 6; ++k) {
    const Result r = mesh_of(*model, k);
    ASSERT_TRUE(r.ok) << r.failure.reason;
    EXPECT_TRUE(r.mesh.closed) << k;
    EXPECT_NEAR(r.mesh.volume, volume[k], volume[k] * 0.01) << k;
  }
  // Centred sphere, cylinder standing on its base centre.
  EXPECT_NEAR(mesh_of(*model, 3).mesh.min[2], -1.0, 1e-6);
  // The cylinder is centred in x and y and stands on z = 0.
  EXPECT_NEAR(mesh_of(*model, 1).mesh.min[0], -1.0, 1e-6);
  EXPECT_NEAR(mesh_of(*model, 1).mesh.min[2], 0.0, 1e-6);
  // The block-minus-sphere tree is only required to mesh.
  EXPECT_TRUE(mesh_of(*model, 6).ok);
}

TEST(Solids, DegenerateInputsFailWithReasons) {
  const std::string data = std::string(kHead) + kPath + R"(
#20=IFCRECTANGLEPROFILEDEF(.AREA.,$,$,2.,1.);
#21=IFCDIRECTION((1.,0.,0.));
#22=IFCEXTRUDEDAREASOLID(#20,#5,#21,4.);
#23=IFCSWEPTDISKSOLID(#33,0.1,0.1,0.,2.);
#24=IFCAXIS1PLACEMENT(#4,#10);
#25=IFCREVOLVEDAREASOLID(#20,#5,#24,0.);
#26=IFCCLOSEDSHELL(());
#27=IFCFACETEDBREP(#26);
#28=IFCBLOCK(#5,1.,0.,3.);
#29=IFCAXIS1PLACEMENT(#4,#9);
#37=IFCREVOLVEDAREASOLID(#20,#5,#29,1.);
#34=IFCCARTESIANPOINT((0.,0.,0.));
#35=IFCPOLYLINE((#30,#31,#34));
#36=IFCSWEPTDISKSOLID(#35,0.1,$,0.,2.);
)" + product(0, 22) + product(1, 23) + product(2, 25) + product(3, 27) + product(4, 28) + product(5, 37) +
                           product(6, 36);
  auto model = open_text(ifc2x3(data));
  // One reason per proxy k. The extrusion along x lies in the profile plane, and the swept disk's
  // inner radius equals its radius. The revolution angle is 0, and the closed shell is empty. The
  // block's YLength is 0, and the revolution axis along z is not in the profile plane. The
  // polyline runs out to x = 3 and straight back.
  const char* reasons[] = {"profile plane", "inner radius", "without an angle", "without faces",
                           "YLength",       "profile plane", "turns back"};
  for (int k = 0; k < 7; ++k) {
    const Result r = mesh_of(*model, k);
    EXPECT_FALSE(r.ok) << k;
    EXPECT_NE(r.failure.reason.find(reasons[k]), std::string::npos) << r.failure.reason;
  }
}

}  // namespace
}  // namespace tessra::kernel::test
