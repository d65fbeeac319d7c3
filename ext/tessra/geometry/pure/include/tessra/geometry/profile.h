// Profile definitions computed from numbers: circles and rectangles. Arbitrary
// profiles take their boundaries from curve_points lists.
#ifndef TESSRA_GEOMETRY_PROFILE_H
#define TESSRA_GEOMETRY_PROFILE_H

#include <string_view>
#include <vector>

#include "tessra/geometry/curve.h"
#include "tessra/geometry/placement.h"

namespace tessra::geometry {

// Outer boundary first, then the voids.
using PolygonList = std::vector<PointList>;

// Number of points of a circle profile and the angle between them (the short
// full turn divided by 32).
inline constexpr int kCircleProfilePoints = 32;
inline constexpr float kCircleProfileStep = 0.19634938f;

// A circle profile: 32 points [x, y] counter-clockwise from the local X axis,
// the first not repeated. `position` is read with two components whatever its
// type (default data: no placement).
PolygonList circle_profile(double radius, const AxisPlacementData& position);

// A rectangle profile: corners (−hx, −hy), (hx, −hy), (hx, hy), (−hx, hy) with
// h = dimension / 2, placed like the circle.
PolygonList rectangle_profile(double x_dim, double y_dim, const AxisPlacementData& position);

// True when a "ProfileType" reads "area" in any letter case.
bool is_area_profile(std::string_view profile_type);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_PROFILE_H
