// B-spline and Bézier curves (rational or not) sampled into points.
#include <algorithm>
#include <cmath>

#include "curve.h"
#include "placement.h"

namespace tessra::kernel {

namespace {

using Vec4 = Eigen::Vector4d;

// Caps Degree, which also sizes the de Boor scratch of degree + 1 points and bounds the nested
// loops in evaluate.
constexpr std::int64_t kMaxDegree = 30;

// Poles are stored multiplied by their weight, so de Boor blending in four dimensions followed by
// one division by w gives the rational curve; a non-rational curve has every weight 1.
struct Spline {
  int degree = 0;
  std::vector<Vec4> poles;     // weighted control points (w x, w y, w z, w)
  std::vector<double> knots;   // expanded, poles.size() + degree + 1 of them
};

Spline read_spline(Context& ctx, InstanceIndex c) {
  Spline s;
  Entity e(ctx, c);
  const std::int64_t degree = e.integer("Degree", -1);
  const auto refs = e.refs("ControlPointsList");
  if (degree < 1 || degree > kMaxDegree)
    ctx.fail(c, "B-spline degree " + std::to_string(degree) + " is out of range");
  s.degree = static_cast<int>(degree);
  const std::size_t n = refs.size();
  // A curve of degree p needs at least p + 1 poles so that the first span, index p, lies below n
  // in bspline_points.
  if (n < static_cast<std::size_t>(degree) + 1)
    ctx.fail(c, "B-spline has fewer control points than its degree + 1");
  ctx.spend(n, c);
  std::vector<double> weights(n, 1.0);
  if (ctx.is(c, "IfcRationalBSplineCurveWithKnots") || ctx.is(c, "IfcRationalBezierCurve")) {
    weights = e.reals("WeightsData");
    if (weights.size() != n) ctx.fail(c, "B-spline weights do not match its control points");
    for (double w : weights)
      if (!(w > 0)) ctx.fail(c, "B-spline weight is not positive");
  }
  s.poles.reserve(n);
  for (std::size_t i = 0; i < n; ++i) {
    const Vec3 p = point(ctx, refs[i]) * weights[i];
    s.poles.emplace_back(p.x(), p.y(), p.z(), weights[i]);
  }
  // The expanded knot count is fixed by the poles and degree: 4 poles of degree 3 need 8 knots.
  const std::size_t count = n + s.degree + 1;
  s.knots.reserve(count);
  if (ctx.is(c, "IfcBSplineCurveWithKnots")) {
    const auto mult = e.reals("KnotMultiplicities");
    const auto knots = e.reals("Knots");
    if (mult.size() != knots.size() || knots.size() < 2)
      ctx.fail(c, "B-spline knots and multiplicities do not match");
    std::size_t total = 0;
    for (std::size_t i = 0; i < knots.size(); ++i) {
      // Each multiplicity must be a whole number from 1 to degree + 1.
      if (!(mult[i] >= 1 && mult[i] <= s.degree + 1) || mult[i] != std::floor(mult[i]))
        ctx.fail(c, "B-spline knot multiplicity out of range");
      if (i > 0 && !(knots[i] >= knots[i - 1])) ctx.fail(c, "B-spline knots decrease");
      total += static_cast<std::size_t>(mult[i]);
      // Stops before inserting past the expected count; the check below then fails because total
      // differs.
      if (total > count) break;
      s.knots.insert(s.knots.end(), static_cast<std::size_t>(mult[i]), knots[i]);
    }
    if (total != count)
      ctx.fail(c, "B-spline knot multiplicities add up to " + std::to_string(total) + ", not " +
                      std::to_string(count));
  } else {
    // A Bézier curve: segments of `degree` spans each, joined at knots of
    // multiplicity `degree`.
    if ((n - 1) % s.degree != 0)
      ctx.fail(c, "Bézier curve control points are not a whole number of segments");
    // The knot count works out: with degree 3 and 7 poles there are 2 segments and knots 0, 0,0,0,
    // 1,1,1, 2,2,2, 2, which is 11 = 7 + 3 + 1.
    const std::size_t segments = (n - 1) / s.degree;
    s.knots.push_back(0.0);
    for (std::size_t k = 0; k <= segments; ++k)
      s.knots.insert(s.knots.end(), static_cast<std::size_t>(s.degree), double(k));
    s.knots.push_back(double(segments));
  }
  return s;
}

// de Boor's algorithm in homogeneous coordinates, for t in the span
// [knots[span], knots[span + 1]].
Vec3 evaluate(const Spline& s, std::size_t span, double t, std::vector<Vec4>& d) {
  const int p = s.degree;
  for (int j = 0; j <= p; ++j) d[j] = s.poles[span - p + j];
  for (int r = 1; r <= p; ++r) {
    // j runs downward so that d[j - 1] still holds the previous round's value when d[j] is
    // overwritten.
    for (int j = p; j >= r; --j) {
      const std::size_t i = span - p + j;
      const double den = s.knots[i + p - r + 1] - s.knots[i];
      const double a = den > 0 ? (t - s.knots[i]) / den : 0.0;
      d[j] = (1.0 - a) * d[j - 1] + a * d[j];
    }
  }
  // The weights are positive and each round blends two points with factors (1 - a) and a, so w is
  // expected to stay nonzero here.
  return d[p].head<3>() / d[p].w();
}

}  // namespace

// Each nonempty span from p to n - 1 covers [knots[span], knots[span + 1]]; the end sample of one
// span and the start sample of the next are the same parameter, so the shared point is sent twice.
void bspline_points(Context& ctx, InstanceIndex c, PointSink& sink) {
  const Spline s = read_spline(ctx, c);
  const std::size_t n = s.poles.size();
  const int p = s.degree;
  std::vector<Vec4> scratch(static_cast<std::size_t>(p) + 1);
  // The floor keeps the division by tol in the step estimate finite.
  const double tol = std::max(ctx.tolerance(), 1e-12);
  // most is at least p, so the clamp bounds below stay ordered.
  const int most = std::max(p, ctx.options().max_circle_segments);
  for (std::size_t span = static_cast<std::size_t>(p); span < n; ++span) {
    const double a = s.knots[span], b = s.knots[span + 1];
    // Repeated knots give zero-length spans, which add no points.
    if (!(b > a)) continue;
    int steps = 1;
    if (p > 1) {
      // Samples from the length of the span's control polygon, as if it
      // were an arc of about that radius.
      double length = 0;
      for (std::size_t i = span - p; i < span; ++i)
        length += (s.poles[i + 1].head<3>() / s.poles[i + 1].w() - s.poles[i].head<3>() / s.poles[i].w()).norm();
      // For a control polygon of length 8 and tol 0.01: sqrt(8 / 0.08) = 10, times 2 is 20 steps,
      // then clamped to [p, most].
      const double want = std::ceil(std::sqrt(length / (8.0 * tol)) * 2.0);
      steps = static_cast<int>(std::clamp(want, double(p), double(most)));
    }
    for (int j = 0; j <= steps; ++j) sink.add(evaluate(s, span, a + (b - a) * j / steps, scratch));
  }
}

}  // namespace tessra::kernel
