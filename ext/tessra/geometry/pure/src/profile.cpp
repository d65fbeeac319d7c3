/*
 * Generates profile outlines as point polygons. A circle is sampled at kCircleProfilePoints fixed
 * angle steps, and a rectangle is centred on the placement origin. Both are mapped through a
 * placement forced to 2-D. is_area_profile matches a profile type name against "area" ignoring
 * ASCII case.
 */
#include "tessra/geometry/profile.h"

#include <cmath>

namespace tessra::geometry {

namespace {

using D = double;

// Profiles place their points with the 2-D transform and read Location and
// RefDirection with two components, whatever the placement's own type.
AxisPlacement profile_placement(const AxisPlacementData& position) {
  AxisPlacementData flat = position;
  // Forcing dimension 2 makes evaluate read two components and makes transform_point use the
  // planar rotation.
  flat.dimension = 2;
  return evaluate(flat);
}

Point placed(const AxisPlacement& placement, float u, float v) {
  const Vec3f p = transform_point(placement, Vec3f{u, v, 0.0f});
  // The z of the planar transform is dropped, so profile points have two coordinates.
  return {p.x, p.y};
}

}  // namespace

PolygonList circle_profile(double radius_in, const AxisPlacementData& position) {
  const float radius = to_single(radius_in);
  const AxisPlacement placement = profile_placement(position);
  PointList boundary;
  boundary.reserve(kCircleProfilePoints);
  for (int i = 0; i < kCircleProfilePoints; ++i) {
    // Angles are i times the step from 0. The first point is not repeated at the end.
    const float phi = to_single(i * D(kCircleProfileStep));
    boundary.push_back(placed(placement, to_single(D(radius) * std::cos(D(phi))),
                              to_single(D(radius) * std::sin(D(phi)))));
  }
  return {boundary};
}

PolygonList rectangle_profile(double x_dim, double y_dim, const AxisPlacementData& position) {
  const float hx = to_single(x_dim / 2.0);
  const float hy = to_single(y_dim / 2.0);
  const AxisPlacement placement = profile_placement(position);
  // Corners run (-hx, -hy), (hx, -hy), (hx, hy), (-hx, hy). Example: x_dim 4 and y_dim 2 give (-2,
  // -1) through (2, 1) before placement.
  return {{placed(placement, -hx, -hy), placed(placement, hx, -hy), placed(placement, hx, hy),
           placed(placement, -hx, hy)}};
}

bool is_area_profile(std::string_view profile_type) {
  static constexpr std::string_view kArea = "area";
  if (profile_type.size() != kArea.size()) return false;
  for (std::size_t i = 0; i < kArea.size(); ++i) {
    char c = profile_type[i];
    // Only ASCII A–Z are lowered, so "AREA" and "Area" both match.
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kArea[i]) return false;
  }
  return true;
}

}  // namespace tessra::geometry
