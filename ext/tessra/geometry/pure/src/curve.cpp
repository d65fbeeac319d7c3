#include "tessra/geometry/curve.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace tessra::geometry {

namespace {

using D = double;

// End angle of a trimmed arc. A trimming point is read with at most
// `dimension` components, and the number read becomes the dimension.
float trim_angle(const Trim& trim, float radius, const AxisPlacement& placement, int& dimension) {
  switch (trim.kind) {
    case Trim::Kind::kAbsent:
      return 0.0f;
    case Trim::Kind::kAngle:
      return trim.angle;
    case Trim::Kind::kPoint:
      break;
  }
  Vec3f p;
  const std::size_t n = overwrite(p, trim.point, dimension > 0 ? dimension : 0);
  dimension = static_cast<int>(n);
  // A circle of radius 0 has no angle to offer; its only point is the centre.
  if (radius == 0.0f) return 0.0f;
  const Vec3f& X = placement.ref_direction;
  const Vec3f& O = placement.location;
  const Vec3f d{to_single(D(p.x) - O.x), to_single(D(p.y) - O.y), to_single(D(p.z) - O.z)};
  double dot = 0.0;
  for (std::size_t i = 0; i < n; ++i) dot += D(X[i]) * d[i];
  float c = to_single(dot);
  if (c > radius) {
    c = radius;
  } else if (c < -radius) {
    c = -radius;
  }
  const float angle = to_single(std::acos(D(c) / radius));
  const float turn = to_single(D(X.x) * d.y - D(X.y) * d.x);
  return turn < 0.0f ? -angle : angle;
}

Point make_point(const Vec3f& v, std::size_t n) {
  Point p(n);
  for (std::size_t i = 0; i < n; ++i) p[i] = v[i];
  return p;
}

}  // namespace

float parameter_angle(double value, const PlaneAngleUnit& unit) {
  switch (unit.kind) {
    case PlaneAngleUnit::Kind::kRadian:
      return to_single(value);
    case PlaneAngleUnit::Kind::kFactor:
      return to_single(value * unit.factor);
    case PlaneAngleUnit::Kind::kNoFactor:
      break;
  }
  return 0.0f;
}

std::optional<std::size_t> select_trim_element(const TrimElement* elements, std::size_t n,
                                               MasterRepresentation master) {
  if (n == 0) return std::nullopt;
  for (std::size_t i = 0; i < n; ++i) {
    if ((elements[i] == TrimElement::kCartesianPoint &&
         master == MasterRepresentation::kCartesian) ||
        (elements[i] == TrimElement::kParameter && master == MasterRepresentation::kParameter)) {
      return i;
    }
  }
  return n - 1;
}

PointList circle_points(double radius_in, const AxisPlacementData& position, const Trim& t1,
                        const Trim& t2, Sense sense) {
  const float radius = to_single(radius_in);
  AxisPlacement placement = evaluate(position);
  int dimension = placement.dimension;

  float theta1 = 0.0f;
  float theta2 = 0.0f;
  float span = kFullTurn;
  double direction = 1.0;
  if (sense != Sense::kWhole) {
    theta1 = trim_angle(t1, radius, placement, dimension);
    theta2 = trim_angle(t2, radius, placement, dimension);
    if (sense == Sense::kSame) {
      if (theta2 < theta1) theta2 = to_single(theta2 + kNormalisingTurn);
      span = to_single(D(theta2) - theta1);
    } else {
      direction = -1.0;
      if (theta2 > theta1) theta2 = to_single(theta2 - kNormalisingTurn);
      span = to_single(D(theta1) - theta2);
    }
  }

  // The chord count stays a real number: a fractional count ends the arc
  // short of theta2, a whole one ends exactly on it.
  float chords = to_single(D(span) * radius);
  if (chords >= kChordCap) chords = kChordCap;
  const float step = chords > 0.0f ? to_single(D(span) / chords) : 0.0f;

  placement.dimension = dimension;
  const std::size_t size = dimension == 3 ? 3 : 2;
  PointList points;
  for (int i = 0; static_cast<float>(i) <= chords; ++i) {
    const float phi =
        static_cast<float>(i) == chords ? theta2 : to_single(theta1 + direction * i * D(step));
    const Vec3f local{to_single(D(radius) * std::cos(D(phi))),
                      to_single(D(radius) * std::sin(D(phi))), 0.0f};
    points.push_back(make_point(transform_point(placement, local), size));
  }
  return points;
}

PointList line_points(const Components& pnt, double magnitude_in, const Components& orientation) {
  Vec3f p;
  overwrite(p, pnt, -1);
  Vec3f dir;
  overwrite(dir, orientation, -1);
  const float magnitude = to_single(magnitude_in);
  const double length = std::sqrt(D(dir.x) * dir.x + D(dir.y) * dir.y + D(dir.z) * dir.z);
  // A zero orientation has no unit vector; the line then collapses to Pnt.
  const float k = length > 0.0 ? to_single(magnitude / length) : 0.0f;
  const Vec3f end{to_single(p.x + D(k) * dir.x), to_single(p.y + D(k) * dir.y),
                  to_single(p.z + D(k) * dir.z)};
  const std::size_t size = pnt.count == 3 ? 3 : 2;
  return {make_point(p, size), make_point(end, size)};
}

void join_point_lists(PointList& a, PointList& b) {
  if (b.empty()) return;  // nothing to join; a keeps its last point
  if (!a.empty()) {
    // Distances are summed in double and compared in single precision; a
    // point of `a` with neither 2 nor 3 coordinates leaves the last distance.
    float distance = -1.0f;
    auto measure = [&distance](const Point& p, const Point& q) {
      if (p.size() == 2 || p.size() == 3) {
        double sum = 0.0;
        for (std::size_t i = 0; i < p.size(); ++i) {
          sum += std::fabs(p[i] - (i < q.size() ? q[i] : 0.0));
        }
        distance = to_single(sum);
      }
      return distance;
    };
    if (!(measure(a.back(), b.front()) <= kJoinTolerance)) {
      if (measure(a.back(), b.back()) < kJoinTolerance) {
        std::reverse(b.begin(), b.end());
      } else if (measure(a.front(), b.front()) < kJoinTolerance) {
        std::reverse(a.begin(), a.end());
      } else if (measure(a.front(), b.back()) < kJoinTolerance) {
        std::reverse(a.begin(), a.end());
        std::reverse(b.begin(), b.end());
      }
    }
    a.pop_back();
  }
  a.insert(a.end(), std::make_move_iterator(b.begin()), std::make_move_iterator(b.end()));
  b.clear();
}

}  // namespace tessra::geometry
