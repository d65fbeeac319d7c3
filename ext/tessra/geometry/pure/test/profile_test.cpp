/*
 * Pins the polygons of circle and rectangle profiles and the test for an area profile type.
 * Coordinates are computed in single precision and widened to double, which is why the expected
 * values are written as double(float). Both profiles are placed with only the x and y of their
 * position, whatever its dimension. Rectangles are centred on the position; circles are centred on
 * it with 32 points, the first on the local +X axis.
 */
#include "tessra/geometry/profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tessra::geometry {
namespace {

Components comps(std::vector<double> values) {
  return components_from(values.data(), values.size());
}

TEST(ProfileTest, CircleOfRadius100) {
  const PolygonList circle = circle_profile(100.0, AxisPlacementData{});
  ASSERT_EQ(circle.size(), 1u);
  const PointList& pts = circle[0];
  ASSERT_EQ(pts.size(), 32u);
  // The first point lies on the local +X axis at the radius.
  EXPECT_EQ(pts[0], (Point{100.0, 0.0}));
  // Index 8 sits at 1.5707950 (just short of π/2), index 31 at 6.0868311.
  EXPECT_EQ(pts[8], (Point{double(0.000126759085f), 100.0}));
  EXPECT_EQ(pts[31], (Point{double(98.078438f), double(-19.509491f)}));
}

TEST(ProfileTest, CirclePlacementUsesTwoComponents) {
  AxisPlacementData position;
  position.dimension = 3;  // read as 2-D whatever the type
  position.location = comps({10, 20, 30});
  position.ref_direction = comps({0, 1, 0});
  const PolygonList circle = circle_profile(2.0, position);
  ASSERT_EQ(circle[0].size(), 32u);
  // The point (2, 0) is turned by ref (0, 1) to (0, 2), then moved by (10, 20); the z of 30 is
  // ignored.
  EXPECT_EQ(circle[0][0], (Point{10.0, 22.0}));
}

TEST(ProfileTest, Rectangles) {
  // Corners are ±width/2 and ±depth/2, listed counter-clockwise from (-100, -50).
  EXPECT_EQ(rectangle_profile(200.0, 100.0, AxisPlacementData{}),
            (PolygonList{{{-100, -50}, {100, -50}, {100, 50}, {-100, 50}}}));

  AxisPlacementData turned;
  turned.dimension = 2;
  turned.location = comps({10, 0});
  turned.ref_direction = comps({0, 1});
  // Each corner (x, y) becomes (-y, x) + (10, 0). For example, (-100, -50) becomes (60, -100).
  EXPECT_EQ(rectangle_profile(200.0, 100.0, turned),
            (PolygonList{{{60, -100}, {60, 100}, {-40, 100}, {-40, -100}}}));
}

TEST(ProfileTest, AreaProfileType) {
  // Case is ignored, but the match is whole: a trailing space, a prefix or the empty text is
  // refused.
  for (const char* yes : {"AREA", "area", "Area"}) EXPECT_TRUE(is_area_profile(yes)) << yes;
  for (const char* no : {"CURVE", "AREA ", "", "ARE"}) EXPECT_FALSE(is_area_profile(no)) << no;
}

}  // namespace
}  // namespace tessra::geometry
