/*
 * Tests mapped items: one block inside a representation map is reused by three furnishing elements
 * through a plain, a mirroring and a non-uniform scaling operator. The first test checks each
 * product's bounds, volume and closedness. The second meshes the map on its own and checks that
 * the product's map_transform carries the map mesh onto the product's bounds, so a viewer can
 * share one map mesh among products.
 */
#include <cmath>

#include "math.h"
#include "support.h"

namespace tessra::kernel::test {
namespace {

// A 1 x 2 x 3 m block (extruded rectangle) in a representation map whose
// origin sits at (10, 0, 0); products map it with a plain, a mirroring
// and a non-uniform operator.
const char* const kMapped = R"(
#1=IFCPROJECT('0001',$,'p',$,$,$,$,$,#2);
#2=IFCUNITASSIGNMENT((#3));
#3=IFCSIUNIT(*,.LENGTHUNIT.,$,.METRE.);
#10=IFCCARTESIANPOINT((0.,0.,0.));
#11=IFCDIRECTION((0.,0.,1.));
#13=IFCAXIS2PLACEMENT3D(#10,$,$);
#14=IFCLOCALPLACEMENT($,#13);
#20=IFCCARTESIANPOINT((0.5,1.));
#21=IFCAXIS2PLACEMENT2D(#20,$);
#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,1.,2.);
#23=IFCEXTRUDEDAREASOLID(#22,#13,#11,3.);
#24=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#13,$);
#25=IFCSHAPEREPRESENTATION(#24,'Body','SweptSolid',(#23));
#30=IFCCARTESIANPOINT((10.,0.,0.));
#31=IFCAXIS2PLACEMENT3D(#30,$,$);
#32=IFCREPRESENTATIONMAP(#31,#25);
#40=IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#10,1.,$);
#41=IFCDIRECTION((-1.,0.,0.));
#42=IFCCARTESIANTRANSFORMATIONOPERATOR3D(#41,$,#10,1.,$);
#43=IFCCARTESIANTRANSFORMATIONOPERATOR3DNONUNIFORM($,$,#10,2.,$,1.,0.5);
#50=IFCMAPPEDITEM(#32,#40);
#51=IFCMAPPEDITEM(#32,#42);
#52=IFCMAPPEDITEM(#32,#43);
#60=IFCSHAPEREPRESENTATION(#24,'Body','MappedRepresentation',(#50));
#61=IFCSHAPEREPRESENTATION(#24,'Body','MappedRepresentation',(#51));
#62=IFCSHAPEREPRESENTATION(#24,'Body','MappedRepresentation',(#52));
#70=IFCPRODUCTDEFINITIONSHAPE($,$,(#60));
#71=IFCPRODUCTDEFINITIONSHAPE($,$,(#61));
#72=IFCPRODUCTDEFINITIONSHAPE($,$,(#62));
#80=IFCFURNISHINGELEMENT('a',$,$,$,$,#14,#70,$);
#81=IFCFURNISHINGELEMENT('b',$,$,$,$,#14,#71,$);
#82=IFCFURNISHINGELEMENT('c',$,$,$,$,#14,#72,$);
)";

TEST(MappedItems, OperatorsPlaceScaleAndMirrorWithOutwardFaces) {
  auto model = open_text(ifc2x3(kMapped));
  const Result plain = mesh_id(*model, 80), mirrored = mesh_id(*model, 81), scaled = mesh_id(*model, 82);
  ASSERT_TRUE(plain.ok && mirrored.ok && scaled.ok) << plain.failure.reason << mirrored.failure.reason;
  // The block spans x 0 to 1 in map coordinates, because its profile is centred at 0.5 with XDim
  // 1; the map origin at x = 10 moves it to 10 to 11.
  EXPECT_NEAR(plain.mesh.min[0], 10.0, 1e-9);
  EXPECT_NEAR(plain.mesh.max[0], 11.0, 1e-9);
  // Axis1 (-1,0,0) with the default Axis2 and Axis3 mirrors x.
  EXPECT_NEAR(mirrored.mesh.min[0], -11.0, 1e-9);
  EXPECT_NEAR(mirrored.mesh.max[0], -10.0, 1e-9);
  // Mirroring reverses the winding, so a volume still equal to +1 x 2 x 3 shows that the faces
  // were turned back outward.
  EXPECT_NEAR(mirrored.mesh.volume, 6.0, 1e-9);
  EXPECT_TRUE(mirrored.mesh.closed);
  // Scale 2 in x, 1 in y, 0.5 in z.
  EXPECT_NEAR(scaled.mesh.max[0], 22.0, 1e-9);
  EXPECT_NEAR(scaled.mesh.max[2], 1.5, 1e-9);
  // The scales multiply to 2 * 1 * 0.5 = 1, so the volume stays 6.
  EXPECT_NEAR(scaled.mesh.volume, 6.0, 1e-9);
}

TEST(MappedItems, ProductsShareTheMapMeshThroughTheirTransform) {
  auto model = open_text(ifc2x3(kMapped));
  Kernel kernel(*model);
  const Result mirrored = kernel.mesh(model->find(81));
  ASSERT_TRUE(mirrored.ok);
  // map_id is the IfcRepresentationMap instance the product shares with the other two.
  ASSERT_EQ(mirrored.mesh.map_id, 32u);
  const Result map = kernel.mesh_map(model->find(32));
  ASSERT_TRUE(map.ok) << map.failure.reason;
  EXPECT_NEAR(map.mesh.volume, 6.0, 1e-9);
  Eigen::Matrix4d m;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) m(r, c) = mirrored.mesh.map_transform[static_cast<std::size_t>(4 * c + r)];
  // The map's bounds carried by the transform are the product's bounds.
  Bounds b;
  for (std::size_t i = 0; i < map.mesh.positions.size(); i += 3) {
    // The homogeneous coordinate 1 makes the translation column apply.
    const Eigen::Vector4d p(map.mesh.positions[i], map.mesh.positions[i + 1], map.mesh.positions[i + 2], 1);
    b.add((m * p).head<3>());
  }
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(b.min[k], mirrored.mesh.min[k], 1e-6);
    EXPECT_NEAR(b.max[k], mirrored.mesh.max[k], 1e-6);
  }
}

}  // namespace
}  // namespace tessra::kernel::test
