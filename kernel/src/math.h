// Vector and transform types of the kernel: Eigen in double precision.
// Transform is a general affine map (non-uniform scale and mirroring
// allowed); always start one from Transform::Identity(), Eigen leaves a
// default-constructed one uninitialised.
#pragma once

#include <Eigen/Dense>
#include <Eigen/Geometry>
#include <cmath>
#include <limits>
#include <vector>

namespace tessra::kernel {

using Vec2 = Eigen::Vector2d;
using Vec3 = Eigen::Vector3d;
using Transform = Eigen::Transform<double, 3, Eigen::Affine, Eigen::DontAlign>;
using Loop2 = std::vector<Vec2>;
using Loop3 = std::vector<Vec3>;

constexpr double kPi = 3.14159265358979323846;

inline bool finite(const Vec3& v) { return std::isfinite(v.x()) && std::isfinite(v.y()) && std::isfinite(v.z()); }

// True when the transform turns space inside out (triangles must be
// flipped to keep facing outward).
inline bool mirrors(const Transform& t) { return t.linear().determinant() < 0; }

// Twice the signed area of a 2-D loop (positive counter-clockwise).
inline double signed_area2(const Loop2& loop) {
  double a = 0;
  for (std::size_t i = 0, n = loop.size(); i < n; ++i) {
    const Vec2& p = loop[i];
    const Vec2& q = loop[(i + 1) % n];
    a += p.x() * q.y() - q.x() * p.y();
  }
  return a;
}

// Newell's normal of a 3-D loop (not normalised; zero for a degenerate loop).
inline Vec3 newell_normal(const Loop3& loop) {
  Vec3 n = Vec3::Zero();
  for (std::size_t i = 0, k = loop.size(); i < k; ++i) {
    const Vec3& p = loop[i];
    const Vec3& q = loop[(i + 1) % k];
    n.x() += (p.y() - q.y()) * (p.z() + q.z());
    n.y() += (p.z() - q.z()) * (p.x() + q.x());
    n.z() += (p.x() - q.x()) * (p.y() + q.y());
  }
  return n;
}

// A planar area: an outer loop (counter-clockwise) and holes (clockwise),
// no loop repeating its first point at the end.
struct Area {
  Loop2 outer;
  std::vector<Loop2> holes;
};

struct Bounds {
  Vec3 min = Vec3::Constant(std::numeric_limits<double>::infinity());
  Vec3 max = Vec3::Constant(-std::numeric_limits<double>::infinity());
  bool empty() const { return !(min.x() <= max.x()); }
  void add(const Vec3& p) {
    min = min.cwiseMin(p);
    max = max.cwiseMax(p);
  }
};

}  // namespace tessra::kernel
