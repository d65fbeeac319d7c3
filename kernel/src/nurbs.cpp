/*
 * Builds clamped knot vectors and evaluates B-spline points. make expands distinct knots by their
 * multiplicities, or falls back to a uniform clamped vector. span finds a parameter's knot
 * interval, basis computes the degree + 1 basis functions that are non-zero there, and
 * bspline_point blends the matching control points.
 */
#include "nurbs.h"

#include <algorithm>

namespace tessra::kernel {

std::optional<KnotVector> KnotVector::make(int degree, std::size_t count, const std::vector<double>& knots,
                                           const std::vector<std::int64_t>& multiplicities) {
  // Degrees above 32 are refused because basis and bspline_point use arrays of 33 values.
  if (degree < 1 || degree > 32 || count < static_cast<std::size_t>(degree) + 1) return std::nullopt;
  KnotVector kv;
  kv.degree = degree;
  // For example, degree 3 with 4 control points needs 8 knots, such as {0, 1} with multiplicities
  // {4, 4}.
  const std::size_t wanted = count + static_cast<std::size_t>(degree) + 1;
  if (knots.size() == multiplicities.size()) {
    std::size_t total = 0;
    bool ok = true;
    for (std::int64_t m : multiplicities) {
      if (m < 1 || m > static_cast<std::int64_t>(wanted)) ok = false;
      total += ok ? static_cast<std::size_t>(m) : 0;
    }
    if (ok && total == wanted) {
      for (std::size_t i = 0; i < knots.size(); ++i)
        kv.knots.insert(kv.knots.end(), static_cast<std::size_t>(multiplicities[i]), knots[i]);
      // Knots that decrease, or that do not have last() above first(), fall back to the uniform
      // vector.
      if (std::is_sorted(kv.knots.begin(), kv.knots.end()) && kv.last() > kv.first()) return kv;
      kv.knots.clear();
    }
  }
  // Uniform and clamped at both ends.
  const std::size_t inner = count - static_cast<std::size_t>(degree) - 1;
  // For example, degree 2 with 5 control points gives inner = 2 and the knots 0, 0, 0, 1/3, 2/3,
  // 1, 1, 1.
  kv.knots.assign(static_cast<std::size_t>(degree) + 1, 0.0);
  for (std::size_t i = 1; i <= inner; ++i) kv.knots.push_back(double(i) / double(inner + 1));
  kv.knots.insert(kv.knots.end(), static_cast<std::size_t>(degree) + 1, 1.0);
  return kv;
}

std::size_t KnotVector::span(double t) const {
  const std::size_t p = static_cast<std::size_t>(degree);
  const std::size_t n = knots.size() - p - 2;  // last control point index
  // Parameters at or past the end clamp to the last span, so the end point is reached. With the
  // knots above and t = 0.5, the span is 3.
  if (t >= knots[n + 1]) return n;
  if (t <= knots[p]) return p;
  // Largest k in [p, n] with knots[k] <= t.
  auto it = std::upper_bound(knots.begin() + static_cast<std::ptrdiff_t>(p),
                             knots.begin() + static_cast<std::ptrdiff_t>(n + 1), t);
  return static_cast<std::size_t>(it - knots.begin()) - 1;
}

void KnotVector::basis(std::size_t k, double t, double* out) const {
  const int p = degree;
  double left[33], right[33];
  out[0] = 1.0;
  for (int j = 1; j <= p; ++j) {
    left[j] = t - knots[k + 1 - static_cast<std::size_t>(j)];
    right[j] = knots[k + static_cast<std::size_t>(j)] - t;
    double saved = 0.0;
    for (int r = 0; r < j; ++r) {
      const double denom = right[r + 1] + left[j - r];
      // Repeated knots give a zero denominator, and that term is taken as zero.
      const double temp = denom != 0.0 ? out[r] / denom : 0.0;
      out[r] = saved + right[r + 1] * temp;
      saved = left[j - r] * temp;
    }
    out[j] = saved;
  }
}

Vec3 bspline_point(const KnotVector& kv, const std::vector<Vec3>& points, const std::vector<double>& weights,
                   double t) {
  double n[33];
  const std::size_t k = kv.span(t);
  kv.basis(k, t, n);
  Vec3 sum = Vec3::Zero();
  double w = 0.0;
  // Weights count only when there is one per control point.
  const bool rational = weights.size() == points.size();
  for (int j = 0; j <= kv.degree; ++j) {
    const std::size_t i = k - static_cast<std::size_t>(kv.degree) + static_cast<std::size_t>(j);
    const double wi = rational ? weights[i] : 1.0;
    sum += n[j] * wi * points[i];
    w += n[j] * wi;
  }
  return w != 0.0 ? Vec3(sum / w) : sum;
}

}  // namespace tessra::kernel
