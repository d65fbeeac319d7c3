#include "curve.h"

#include <algorithm>
#include <cmath>

#include "placement.h"
#include "tessellation.h"

namespace tessra::kernel {

void PointSink::add(const Vec3& p) {
  if (!finite(p)) ctx.fail(curve, "has a point that is not a finite number");
  if (!out.empty() && (out.back() - p).squaredNorm() <= merge2) return;
  if (++added > kMaxCurvePoints)
    ctx.fail(curve, "has more than " + std::to_string(kMaxCurvePoints) + " points");
  ctx.spend(1, curve);
  out.push_back(p);
}

namespace {

void points(Context& ctx, InstanceIndex curve, PointSink& sink);

// ---------------------------------------------------------------- conics

// A circle or an ellipse: parameter t (radians) gives
// place * (a cos t, b sin t, 0).
struct Conic {
  Transform place = Transform::Identity();
  double a = 0, b = 0;
  Vec3 at(double t) const { return place * Vec3(a * std::cos(t), b * std::sin(t), 0); }
  // The parameter of the conic point nearest in angle to p.
  double param(const Vec3& p) const {
    const Vec3 l = place.inverse() * p;
    return std::atan2(l.y() / b, l.x() / a);
  }
};

Conic read_conic(Context& ctx, InstanceIndex c) {
  Entity e(ctx, c);
  Conic k;
  k.place = axis_placement(ctx, e.ref("Position"));
  if (ctx.is(c, "IfcCircle")) {
    k.a = k.b = e.real("Radius");
  } else {
    k.a = e.real("SemiAxis1");
    k.b = e.real("SemiAxis2");
  }
  if (!(k.a > 0 && k.b > 0)) ctx.fail(c, "radius or semi-axis is not a positive number");
  return k;
}

// The arc from t0 over `span` radians (negative: clockwise). A full turn
// ends exactly on its first point.
void conic_arc(Context& ctx, const Conic& k, double t0, double span, PointSink& sink) {
  const int n = ctx.arc_segments(std::max(k.a, k.b), span);
  const Vec3 first = k.at(t0);
  const bool full = std::fabs(std::fabs(span) - 2 * kPi) < 1e-9;
  for (int i = 0; i <= n; ++i) sink.add(i == n && full ? first : k.at(t0 + span * i / n));
}

// ------------------------------------------------------------------ lines

// An IfcLine: Pnt + u * Dir, Dir being Orientation (made unit) times
// Magnitude.
struct Line {
  Vec3 p, v;
  Vec3 at(double u) const { return p + u * v; }
  double param(const Vec3& q) const { return (q - p).dot(v) / v.squaredNorm(); }
};

Line read_line(Context& ctx, InstanceIndex c) {
  Line l;
  InstanceIndex vec;
  {
    Entity e(ctx, c);
    l.p = point(ctx, e.ref("Pnt"));
    vec = e.ref("Dir");
  }
  if (vec == reader::kNoInstance) ctx.fail(c, "line without a direction vector");
  Entity v(ctx, vec);
  const Vec3 d = direction(ctx, v.ref("Orientation"));
  const double magnitude = v.real("Magnitude", 1.0);
  if (!(d.norm() > 1e-12) || !(std::fabs(magnitude) > 0))
    ctx.fail(c, "line with a zero direction vector");
  l.v = d.normalized() * magnitude;
  return l;
}

// ---------------------------------------------------------- point chains

// Parameter along a chain of points: u in [0, n-1], point i at u = i (the
// parametrisation of a polyline).
Vec3 chain_at(const Loop3& pts, double u) {
  const double last = static_cast<double>(pts.size() - 1);
  u = std::clamp(u, 0.0, last);
  const auto i = static_cast<std::size_t>(std::min(std::floor(u), last - 1));
  const double f = u - static_cast<double>(i);
  return pts[i] + f * (pts[i + 1] - pts[i]);
}

// The chain parameter of the point nearest to q.
double chain_param(const Loop3& pts, const Vec3& q) {
  double best = 0, best_d = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec3 s = pts[i + 1] - pts[i];
    const double l2 = s.squaredNorm();
    const double f = l2 > 0 ? std::clamp((q - pts[i]).dot(s) / l2, 0.0, 1.0) : 0.0;
    const double d = (pts[i] + f * s - q).squaredNorm();
    if (d < best_d) {
      best_d = d;
      best = static_cast<double>(i) + f;
    }
  }
  return best;
}

// The part of a chain between parameters u0 and u1 (backwards when
// u1 < u0).
void chain_part(const Loop3& pts, double u0, double u1, PointSink& sink) {
  const double last = static_cast<double>(pts.size() - 1);
  u0 = std::clamp(u0, 0.0, last);
  u1 = std::clamp(u1, 0.0, last);
  sink.add(chain_at(pts, u0));
  if (u0 <= u1) {
    for (double i = std::floor(u0) + 1; i < u1; ++i) sink.add(pts[static_cast<std::size_t>(i)]);
  } else {
    for (double i = std::ceil(u0) - 1; i > u1; --i) sink.add(pts[static_cast<std::size_t>(i)]);
  }
  sink.add(chain_at(pts, u1));
}

// ----------------------------------------------------------- trimmed curve

struct Trim {
  bool has_param = false, has_point = false;
  double param = 0;
  Vec3 point = Vec3::Zero();
};

Trim read_trim(Context& ctx, const reader::Value& set) {
  Trim t;
  if (set.kind() != reader::ValueKind::List) return t;
  for (reader::Value m = set.first(); !m.is_missing(); m = m.next_sibling()) {
    if (m.kind() == reader::ValueKind::Reference) {
      const InstanceIndex p = ctx.model().resolve(m);
      if (ctx.is(p, "IfcCartesianPoint")) {
        t.point = point(ctx, p);
        t.has_point = finite(t.point);
      }
      continue;
    }
    reader::Value v = m.kind() == reader::ValueKind::Typed ? m.inner() : m;
    if (v.kind() == reader::ValueKind::Real || v.kind() == reader::ValueKind::Integer) {
      const double d = v.real();
      if (std::isfinite(d)) {
        t.param = d;
        t.has_param = true;
      }
    }
  }
  return t;
}

void trimmed_curve(Context& ctx, InstanceIndex c, PointSink& sink) {
  InstanceIndex basis;
  Trim t1, t2;
  bool sense, prefer_point;
  {
    Entity e(ctx, c);
    basis = e.ref("BasisCurve");
    t1 = read_trim(ctx, e["Trim1"]);
    t2 = read_trim(ctx, e["Trim2"]);
    sense = e.boolean("SenseAgreement").value_or(true);
    prefer_point = e.enumeration("MasterRepresentation") == "CARTESIAN";
  }
  if (basis == reader::kNoInstance) ctx.fail(c, "trimmed curve without a basis curve");
  if (!(t1.has_param || t1.has_point) || !(t2.has_param || t2.has_point))
    ctx.fail(c, "trim without a parameter or a point");
  // The preferred representation where both are given, else the one there.
  auto by_point = [&](const Trim& t) { return t.has_point && (prefer_point || !t.has_param); };
  // Where a trim gives a parameter and a point that disagree (files that
  // write angles in degrees without declaring the unit, or line parameters
  // that ignore the vector's magnitude), the point is unambiguous: it wins.
  auto agrees = [&](const Trim& t, const Vec3& at_param) {
    if (!t.has_point || (at_param - t.point).norm() <= ctx.tolerance()) return true;
    ctx.warn("trimming parameters that disagree with their trimming points were replaced by the points");
    return false;
  };

  if (ctx.is(basis, "IfcConic")) {
    Visit visit(ctx, basis);
    const Conic k = read_conic(ctx, basis);
    auto param = [&](const Trim& t) {
      if (by_point(t)) return k.param(t.point);
      const double u = ctx.angle(t.param);
      return agrees(t, k.at(u)) ? u : k.param(t.point);
    };
    const double a = param(t1);
    double span = std::fmod(param(t2) - a, 2 * kPi);
    // Equal trims mean the whole conic, run in the curve's sense.
    if (sense && span <= 1e-9) span += 2 * kPi;
    if (!sense && span >= -1e-9) span -= 2 * kPi;
    conic_arc(ctx, k, a, span, sink);
    return;
  }
  if (ctx.is(basis, "IfcLine")) {
    Visit visit(ctx, basis);
    const Line l = read_line(ctx, basis);
    auto param = [&](const Trim& t) {
      if (by_point(t)) return l.param(t.point);
      return agrees(t, l.at(t.param)) ? t.param : l.param(t.point);
    };
    sink.add(l.at(param(t1)));
    sink.add(l.at(param(t2)));
    return;
  }
  // A bounded basis (allowed in older files): trims by point cut its
  // points; parameters are those of a polyline, and of other curves only
  // approximately, so those keep the whole curve.
  Loop3 pts;
  PointSink inner{ctx, basis, pts, sink.merge2, sink.added};
  points(ctx, basis, inner);
  if (pts.size() < 2) {
    for (const Vec3& p : pts) sink.add(p);
    return;
  }
  const bool polyline = ctx.is(basis, "IfcPolyline");
  const bool usable = polyline || (by_point(t1) && by_point(t2));
  if (!usable) {
    ctx.warn(ctx.describe(c) + ": trimming parameters of " + std::string(ctx.type_name(basis)) +
             " ignored");
    if (!sense) std::reverse(pts.begin(), pts.end());
    for (const Vec3& p : pts) sink.add(p);
    return;
  }
  auto param = [&](const Trim& t) { return by_point(t) ? chain_param(pts, t.point) : t.param; };
  chain_part(pts, param(t1), param(t2), sink);
}

// --------------------------------------------------------- composite curve

void composite_curve(Context& ctx, InstanceIndex c, PointSink& sink) {
  std::vector<InstanceIndex> segments;
  {
    Entity e(ctx, c);
    segments = e.refs("Segments");
  }
  if (segments.empty()) ctx.fail(c, "composite curve without segments");
  const std::size_t start = sink.out.size();
  Loop3 part;
  for (InstanceIndex segment : segments) {
    if (!ctx.is(segment, "IfcCompositeCurveSegment"))
      ctx.fail(segment, "is not a composite curve segment");
    Visit visit(ctx, segment);
    InstanceIndex parent;
    bool same_sense;
    {
      Entity s(ctx, segment);
      parent = s.ref("ParentCurve");
      same_sense = s.boolean("SameSense").value_or(true);
    }
    if (parent == reader::kNoInstance) ctx.fail(segment, "segment without a parent curve");
    part.clear();
    PointSink inner{ctx, parent, part, sink.merge2, sink.added};
    points(ctx, parent, inner);
    if (!same_sense) std::reverse(part.begin(), part.end());
    for (const Vec3& p : part) sink.add(p);
  }
  // A curve that returns to its start within the tolerance closes exactly.
  Loop3& out = sink.out;
  if (out.size() - start > 2 && (out.back() - out[start]).norm() <= ctx.tolerance())
    out.back() = out[start];
}

// ------------------------------------------------------------ offset curve

void offset_curve_2d(Context& ctx, InstanceIndex c, PointSink& sink) {
  InstanceIndex basis;
  double distance;
  {
    Entity e(ctx, c);
    basis = e.ref("BasisCurve");
    distance = e.real("Distance");
  }
  if (basis == reader::kNoInstance) ctx.fail(c, "offset curve without a basis curve");
  Loop3 pts;
  PointSink inner{ctx, basis, pts, sink.merge2, sink.added};
  points(ctx, basis, inner);
  if (pts.size() < 2) ctx.fail(c, "basis curve has fewer than two points");
  const bool closed = pts.size() > 3 && pts.front() == pts.back();
  Loop2 line;
  line.reserve(pts.size());
  for (const Vec3& p : pts) line.emplace_back(p.x(), p.y());
  if (closed) line.pop_back();
  const Loop2 off = offset_polyline(line, distance, closed);
  for (const Vec2& p : off) sink.add(Vec3(p.x(), p.y(), 0));
  if (closed && !off.empty()) sink.add(Vec3(off.front().x(), off.front().y(), 0));
}

// --------------------------------------------------------------- dispatch

void points(Context& ctx, InstanceIndex curve, PointSink& sink) {
  Visit visit(ctx, curve);
  if (ctx.is(curve, "IfcPolyline")) {
    Entity e(ctx, curve);
    const auto pts = e.refs("Points");
    for (InstanceIndex p : pts) sink.add(point(ctx, p));
  } else if (ctx.is(curve, "IfcCompositeCurve")) {
    composite_curve(ctx, curve, sink);
  } else if (ctx.is(curve, "IfcTrimmedCurve")) {
    trimmed_curve(ctx, curve, sink);
  } else if (ctx.is(curve, "IfcConic")) {
    conic_arc(ctx, read_conic(ctx, curve), 0.0, 2 * kPi, sink);
  } else if (ctx.is(curve, "IfcBSplineCurve")) {
    bspline_points(ctx, curve, sink);
  } else if (ctx.is(curve, "IfcOffsetCurve2D")) {
    offset_curve_2d(ctx, curve, sink);
  } else if (ctx.is(curve, "IfcIndexedPolyCurve")) {
    Loop3 pts;
    indexed_poly_curve(ctx, curve, pts);
    for (const Vec3& p : pts) sink.add(p);
  } else if (ctx.is(curve, "IfcSurfaceCurve")) {
    // Intersection and seam curves: their 3-D curve (the curves on the
    // surfaces are for parameter space).
    Entity e(ctx, curve);
    const InstanceIndex c3 = e.ref("Curve3D");
    if (c3 == reader::kNoInstance) ctx.fail(curve, "surface curve without its 3-D curve");
    points(ctx, c3, sink);
  } else if (ctx.is(curve, "IfcLine")) {
    ctx.fail(curve, "a line has no ends; only a trimmed line can be drawn");
  } else {
    ctx.fail(curve, "curve type not supported");
  }
}

}  // namespace

void curve_points(Context& ctx, InstanceIndex curve, Loop3& out) {
  const double merge = ctx.tolerance() * 1e-3;
  std::size_t added = 0;
  PointSink sink{ctx, curve, out, merge * merge, added};
  points(ctx, curve, sink);
}

Loop2 offset_polyline(const Loop2& line, double d, bool closed) {
  Loop2 out;
  const std::size_t n = line.size();
  if (n < 2) return out;
  // Unit left normals of the segments (segment i runs from point i to i+1).
  const std::size_t segments = closed ? n : n - 1;
  std::vector<Vec2> normal(segments, Vec2::Zero());
  for (std::size_t i = 0; i < segments; ++i) {
    const Vec2 s = line[(i + 1) % n] - line[i];
    const double l = s.norm();
    if (l > 0) normal[i] = Vec2(-s.y(), s.x()) / l;
  }
  // Zero-length segments take the normal of a neighbour.
  for (std::size_t k = 0; k < 2 * segments; ++k) {
    const std::size_t i = k % segments;
    if (normal[i].squaredNorm() == 0) normal[i] = normal[(i + segments - 1) % segments];
  }
  out.reserve(n + 8);
  for (std::size_t i = 0; i < n; ++i) {
    const bool has_prev = closed || i > 0, has_next = closed || i + 1 < n;
    const Vec2& a = has_prev ? normal[(i + segments - 1) % segments] : normal[i];
    const Vec2& b = has_next ? normal[i % segments] : a;
    const double c = a.dot(b);
    // A mitre longer than 4 offsets (a turn sharper than about 150
    // degrees) is bevelled.
    if (1.0 + c > 2.0 / 16.0) {
      out.push_back(line[i] + d * (a + b) / (1.0 + c));
    } else {
      out.push_back(line[i] + d * a);
      out.push_back(line[i] + d * b);
    }
  }
  return out;
}

}  // namespace tessra::kernel
