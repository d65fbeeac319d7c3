// B-spline basis evaluation shared by curves and surfaces: knot vectors
// from knots and multiplicities, and (rational) evaluation by de Boor's
// recursion on homogeneous points.
#pragma once

#include <optional>
#include <vector>

#include "math.h"

namespace tessra::kernel {

// A knot vector and degree for `count` control points.
struct KnotVector {
  int degree = 0;
  std::vector<double> knots;  // count + degree + 1 values, non-decreasing

  // From IFC knots and multiplicities; a uniform clamped vector when they
  // are missing or do not fit `count`. Nullopt when nothing sensible fits
  // (degree < 1 or too few points).
  static std::optional<KnotVector> make(int degree, std::size_t count, const std::vector<double>& knots,
                                        const std::vector<std::int64_t>& multiplicities);
  double first() const { return knots[static_cast<std::size_t>(degree)]; }
  double last() const { return knots[knots.size() - 1 - static_cast<std::size_t>(degree)]; }
  // The span index k with knots[k] <= t < knots[k+1] (clamped to the valid
  // range).
  std::size_t span(double t) const;
  // The degree + 1 non-zero basis functions at t in span k.
  void basis(std::size_t k, double t, double* out) const;
};

// A point of a (rational) B-spline curve; `weights` empty for a
// non-rational one.
Vec3 bspline_point(const KnotVector& kv, const std::vector<Vec3>& points, const std::vector<double>& weights,
                   double t);

}  // namespace tessra::kernel
