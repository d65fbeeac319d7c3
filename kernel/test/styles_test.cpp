#include "support.h"

namespace tessra::kernel::test {
namespace {

// A wall of two box items (#23, #40) in metres. The rest of each test's
// records style the items or give the wall a material.
const char* const kTwoItems = R"(
#10=IFCCARTESIANPOINT((0.,0.,0.));
#11=IFCDIRECTION((0.,0.,1.));
#12=IFCDIRECTION((1.,0.,0.));
#13=IFCAXIS2PLACEMENT3D(#10,#11,#12);
#16=IFCLOCALPLACEMENT($,#13);
#20=IFCCARTESIANPOINT((0.5,0.5));
#21=IFCAXIS2PLACEMENT2D(#20,$);
#22=IFCRECTANGLEPROFILEDEF(.AREA.,$,#21,1.,1.);
#23=IFCEXTRUDEDAREASOLID(#22,#13,#11,1.);
#24=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#13,$);
#25=IFCSHAPEREPRESENTATION(#24,'Body','SweptSolid',(#23,#40));
#26=IFCPRODUCTDEFINITIONSHAPE($,$,(#25));
#27=IFCWALL('1abcdefghijklmnopqrstu',$,'W',$,$,#16,#26,$);
#37=IFCCARTESIANPOINT((0.,0.,2.));
#38=IFCAXIS2PLACEMENT3D(#37,$,$);
#40=IFCEXTRUDEDAREASOLID(#22,#38,#11,1.);
)";

// Material "Brick" coloured (0.8, 0.4, 0.2) through its styled
// representation.
const char* const kBrick = R"(
#60=IFCMATERIAL('Brick');
#61=IFCCOLOURRGB($,0.8,0.4,0.2);
#62=IFCSURFACESTYLESHADING(#61);
#63=IFCSURFACESTYLE($,.BOTH.,(#62));
#64=IFCPRESENTATIONSTYLEASSIGNMENT((#63));
#65=IFCSTYLEDITEM($,(#64),$);
#66=IFCSTYLEDREPRESENTATION(#24,'Style','Material',(#65));
#67=IFCMATERIALDEFINITIONREPRESENTATION($,$,(#66),#60);
)";

void expect_colour(const Colour& c, float r, float g, float b, float a) {
  EXPECT_FLOAT_EQ(c.r, r);
  EXPECT_FLOAT_EQ(c.g, g);
  EXPECT_FLOAT_EQ(c.b, b);
  EXPECT_FLOAT_EQ(c.a, a);
}

TEST(Styles, EachItemKeepsItsStyleAndUnstyledItemsTakeTheMaterial) {
  // #23: rendering with transparency through a style assignment; the wall's
  // material through a layer set usage colours #40.
  const std::string styles = R"(
#50=IFCCOLOURRGB($,0.1,0.2,0.3);
#51=IFCSURFACESTYLERENDERING(#50,0.25,$,$,$,$,$,$,.NOTDEFINED.);
#52=IFCSURFACESTYLE($,.BOTH.,(#51));
#53=IFCPRESENTATIONSTYLEASSIGNMENT((#52));
#54=IFCSTYLEDITEM(#23,(#53),$);
#70=IFCMATERIALLAYER(#60,200.,$);
#71=IFCMATERIALLAYERSET((#70),'Wall');
#72=IFCMATERIALLAYERSETUSAGE(#71,.AXIS2.,.POSITIVE.,0.);
#73=IFCRELASSOCIATESMATERIAL('2abcdefghijklmnopqrstu',$,$,$,(#27),#72);
)";
  auto model = open_text(ifc2x3(std::string(kTwoItems) + kBrick + styles));
  const Result r = mesh_id(*model, 27);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  ASSERT_EQ(r.mesh.ranges.size(), 2u);
  EXPECT_EQ(r.mesh.ranges[0].item_id, 23u);
  expect_colour(r.mesh.ranges[0].colour, 0.1f, 0.2f, 0.3f, 0.75f);
  EXPECT_EQ(r.mesh.ranges[1].item_id, 40u);
  expect_colour(r.mesh.ranges[1].colour, 0.8f, 0.4f, 0.2f, 1.0f);
}

TEST(Styles, SurfaceStyleHeldDirectlyAndMaterialOfTheTypeObject) {
  // #40 is styled by a surface style held directly (as IFC4 writes it);
  // #23 takes the material of the wall's type, the first of a list.
  const std::string styles = R"(
#55=IFCCOLOURRGB($,0.,1.,0.);
#56=IFCSURFACESTYLESHADING(#55);
#57=IFCSURFACESTYLE($,.BOTH.,(#56));
#58=IFCSTYLEDITEM(#40,(#57),$);
#74=IFCMATERIALLIST((#60));
#75=IFCWALLTYPE('3abcdefghijklmnopqrstu',$,'T',$,$,$,$,$,$,.STANDARD.);
#76=IFCRELASSOCIATESMATERIAL('4abcdefghijklmnopqrstu',$,$,$,(#75),#74);
#77=IFCRELDEFINESBYTYPE('5abcdefghijklmnopqrstu',$,$,$,(#27),#75);
)";
  auto model = open_text(ifc2x3(std::string(kTwoItems) + kBrick + styles));
  const Result r = mesh_id(*model, 27);
  ASSERT_TRUE(r.ok) << r.failure.reason;
  ASSERT_EQ(r.mesh.ranges.size(), 2u);
  expect_colour(r.mesh.ranges[0].colour, 0.8f, 0.4f, 0.2f, 1.0f);
  expect_colour(r.mesh.ranges[1].colour, 0.0f, 1.0f, 0.0f, 1.0f);

  // Without the type relationship the wall falls back to its type's palette
  // colour.
  std::string untyped = styles;
  untyped.replace(untyped.find("#77="), untyped.size() - untyped.find("#77="), "");
  auto plain = open_text(ifc2x3(std::string(kTwoItems) + kBrick + untyped));
  const Result d = mesh_id(*plain, 27);
  ASSERT_TRUE(d.ok) << d.failure.reason;
  expect_colour(d.mesh.ranges[0].colour, 0.92f, 0.90f, 0.85f, 1.0f);
}

}  // namespace
}  // namespace tessra::kernel::test
