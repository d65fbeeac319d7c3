/*
 * Tests the kernel end to end on a small wall model written as IFC text. Each test opens the text
 * with open_text and ifc2x3, then meshes a product by instance number through mesh_id or a Kernel,
 * and checks the ProductMesh or the failure reason. One test edits the wall's storey placement
 * into a loop. Another adds nine walls that share the same placement and body, to drive a
 * MeshStream on three threads.
 */
#include <cmath>

#include "math.h"
#include "support.h"

namespace tessra::kernel::test {
namespace {

// A 4 m x 0.2 m x 3 m wall in millimetres, placed 10 m along x from a
// storey placed 1 m up.
const char* const kWall = R"(
#1=IFCPROJECT('0001',$,'p',$,$,$,$,$,#2);
#2=IFCUNITASSIGNMENT((#3));
#3=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);
#10=IFCCARTESIANPOINT((0.,0.,0.));
#11=IFCDIRECTION((0.,0.,1.));
#12=IFCDIRECTION((1.,0.,0.));
#13=IFCAXIS2PLACEMENT3D(#10,#11,#12);
#14=IFCCARTESIANPOINT((0.,0.,1000.));
#15=IFCAXIS2PLACEMENT3D(#14,$,$);
#16=IFCLOCALPLACEMENT($,#15);
#17=IFCCARTESIANPOINT((10000.,0.,0.));
#18=IFCAXIS2PLACEMENT3D(#17,$,$);
#19=IFCLOCALPLACEMENT(#16,#18);
#20=IFCCARTESIANPOINT((2000.,100.));
#21=IFCAXIS2PLACEMENT2D(#20,$);
#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,4000.,200.);
#23=IFCEXTRUDEDAREASOLID(#22,#13,#11,3000.);
#24=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#13,$);
#25=IFCSHAPEREPRESENTATION(#24,'Body','SweptSolid',(#23));
#26=IFCPRODUCTDEFINITIONSHAPE($,$,(#25));
#27=IFCWALL('1abcdefghijklmnopqrstu',$,'W',$,$,#19,#26,$);
)";

TEST(Kernel, ExtrudedWallIsPlacedScaledClosedAndOutward) {
  auto model = open_text(ifc2x3(kWall));
  const Result r = mesh_id(*model, 27);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  const ProductMesh& m = r.mesh;
  EXPECT_TRUE(m.closed);
  // The millimetre unit scales each dimension by 1e-3, so 4000 x 200 x 3000 mm comes out as 2.4
  // cubic metres.
  EXPECT_NEAR(m.volume, 4.0 * 0.2 * 3.0, 1e-9);
  // The profile is centred at x = 2000 with XDim 4000, so it spans 0 to 4000 mm locally; the 10000
  // mm placement moves that to 10 to 14 m.
  EXPECT_NEAR(m.min[0], 10.0, 1e-6);
  EXPECT_NEAR(m.max[0], 14.0, 1e-6);
  // The storey's 1000 mm lift plus the 3000 mm depth gives z from 1 m to 4 m.
  EXPECT_NEAR(m.min[2], 1.0, 1e-6);
  EXPECT_NEAR(m.max[2], 4.0, 1e-6);
  EXPECT_EQ(m.positions.size(), m.normals.size());
  EXPECT_EQ(m.indices.size() % 3, 0u);
  // There is one range for the single representation item, and it names the extruded solid, not
  // the product.
  ASSERT_EQ(m.ranges.size(), 1u);
  EXPECT_EQ(m.ranges[0].item_id, 23u);
  // Every normal agrees with its triangle's winding.
  for (std::size_t t = 0; t < m.indices.size(); t += 3) {
    // Positions are flat xyz triples, so vertex v starts at 3 * v.
    auto p = [&](int k) {
      const std::uint32_t v = m.indices[t + k];
      return Eigen::Vector3d(m.positions[3 * v], m.positions[3 * v + 1], m.positions[3 * v + 2]);
    };
    // The right-hand cross product of the triangle's edges, so its sign follows the winding.
    const Eigen::Vector3d n = (p(1) - p(0)).cross(p(2) - p(0)).normalized();
    const std::uint32_t v = m.indices[t];
    const Eigen::Vector3d vn(m.normals[3 * v], m.normals[3 * v + 1], m.normals[3 * v + 2]);
    // Both vectors are unit length, so 0.99 allows only a few degrees between them; only the first
    // vertex's normal is compared.
    EXPECT_GT(n.dot(vn), 0.99);
  }
}

TEST(Kernel, ProductsListsWhatHasARepresentation) {
  auto model = open_text(ifc2x3(kWall));
  Kernel kernel(*model);
  const auto products = kernel.products();
  ASSERT_EQ(products.size(), 1u);
  EXPECT_EQ(model->id(products[0]), 27u);
  // The millimetre SI prefix means 1e-3 metres per file length unit.
  EXPECT_DOUBLE_EQ(kernel.length_unit(), 1e-3);
}

TEST(Kernel, CyclicPlacementFailsWithAReasonInsteadOfRecursing) {
  std::string text = kWall;
  // 28 is the length of the replaced text; pointing #16 at #19, whose own parent is #16, makes the
  // placement chain loop.
  text.replace(text.find("#16=IFCLOCALPLACEMENT($,#15)"), 28, "#16=IFCLOCALPLACEMENT(#19,#15)");
  auto model = open_text(ifc2x3(text));
  const Result r = mesh_id(*model, 27);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.failure.reason.find("cyclic"), std::string::npos) << r.failure.reason;
}

TEST(MeshStream, DeliversEveryProductInOrderOnSeveralThreads) {
  std::string data = kWall;
  // Nine more walls sharing the same body.
  for (int i = 0; i < 9; ++i)
    data += "#" + std::to_string(100 + i) + "=IFCWALL('w" + std::to_string(i) +
            "',$,'W',$,$,#19,#26,$);\n";
  auto model = open_text(ifc2x3(data));
  Options options;
  options.threads = 3;
  Kernel kernel(*model, options);
  MeshStream stream(kernel, kernel.products());
  std::vector<std::uint64_t> ids;
  Result r;
  // next overwrites r on each call and returns false once every product has been delivered.
  while (stream.next(r)) {
    EXPECT_TRUE(r.ok);
    ids.push_back(r.mesh.id);
  }
  // The original wall plus the nine added ones.
  ASSERT_EQ(ids.size(), 10u);
  EXPECT_EQ(ids.front(), 27u);
  // Results must come back in the order of kernel.products(), even though three threads produce
  // them.
  EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
}

}  // namespace
}  // namespace tessra::kernel::test
