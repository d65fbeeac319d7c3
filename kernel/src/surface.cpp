#include "surface.h"

#include <cmath>

#include "nurbs.h"
#include "placement.h"
#include "triangulate.h"

namespace tessra::kernel {

namespace {

// IfcBSplineSurfaceWithKnots (rational too) sampled on a grid over its
// whole parameter range.
void bspline_surface(Context& ctx, InstanceIndex surface, Mesh& mesh, bool flip) {
  Entity s(ctx, surface);
  const int udeg = static_cast<int>(s.integer("UDegree")), vdeg = static_cast<int>(s.integer("VDegree"));
  std::vector<Vec3> points;
  std::size_t rows = 0, columns = 0;
  const reader::Value list = s["ControlPointsList"];
  for (reader::Value row = list.first(); !row.is_missing(); row = row.next_sibling()) {
    std::size_t n = 0;
    for (reader::Value p = row.first(); !p.is_missing(); p = p.next_sibling(), ++n)
      points.push_back(point(ctx, ctx.model().resolve(p)));
    if (rows == 0) columns = n;
    if (n != columns) ctx.fail(surface, "control point rows of different lengths");
    ++rows;
  }
  ctx.spend(points.size(), surface);
  std::vector<double> weights;
  if (ctx.is(surface, "IfcRationalBSplineSurfaceWithKnots")) {
    if (s.real_rows("WeightsData", columns, weights, 1.0) != rows) weights.clear();
  }
  const auto ku = KnotVector::make(udeg, rows, s.reals("UKnots"), s.integers("UMultiplicities"));
  const auto kv = KnotVector::make(vdeg, columns, s.reals("VKnots"), s.integers("VMultiplicities"));
  if (!ku || !kv) ctx.fail(surface, "B-spline surface with an unusable degree or knots");
  // Resolution from the control net: finer for longer nets and higher
  // degrees, bounded.
  auto steps = [&](std::size_t n, int degree) {
    // A degree-1 direction is its control net exactly.
    if (degree == 1) return static_cast<int>(std::min<std::size_t>(n - 1, 4096));
    const double per = std::max(2, ctx.options().min_circle_segments / 2);
    return static_cast<int>(std::clamp(double(n - 1) * per * (degree > 1 ? 2 : 1), 1.0, 96.0));
  };
  const int nu = steps(rows, udeg), nv = steps(columns, vdeg);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  // Evaluate as curves: first along v for each row, then along u.
  std::vector<std::vector<Vec3>> rows_at_v(static_cast<std::size_t>(nv) + 1, std::vector<Vec3>(rows));
  std::vector<std::vector<double>> w_at_v(static_cast<std::size_t>(nv) + 1, std::vector<double>(weights.empty() ? 0 : rows));
  for (int j = 0; j <= nv; ++j) {
    const double v = kv->first() + (kv->last() - kv->first()) * j / nv;
    double nb[33];
    const std::size_t k = kv->span(v);
    kv->basis(k, v, nb);
    for (std::size_t r = 0; r < rows; ++r) {
      Vec3 sum = Vec3::Zero();
      double w = 0;
      for (int b = 0; b <= vdeg; ++b) {
        const std::size_t c = k - static_cast<std::size_t>(vdeg) + static_cast<std::size_t>(b);
        const double wi = weights.empty() ? 1.0 : weights[r * columns + c];
        sum += nb[b] * wi * points[r * columns + c];
        w += nb[b] * wi;
      }
      // Homogeneous: keep the weighted sum and the weight for the u pass.
      rows_at_v[static_cast<std::size_t>(j)][r] = w != 0 ? Vec3(sum / w) : sum;
      if (!weights.empty()) w_at_v[static_cast<std::size_t>(j)][r] = w;
    }
  }
  for (int i = 0; i <= nu; ++i) {
    const double u = ku->first() + (ku->last() - ku->first()) * i / nu;
    for (int j = 0; j <= nv; ++j)
      mesh.positions.push_back(bspline_point(*ku, rows_at_v[static_cast<std::size_t>(j)],
                                             w_at_v[static_cast<std::size_t>(j)], u));
  }
  const auto at = [&](int i, int j) { return base + static_cast<std::uint32_t>(i * (nv + 1) + j); };
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      const std::uint32_t a = at(i, j), b = at(i + 1, j), c = at(i + 1, j + 1), d = at(i, j + 1);
      if (flip) {
        mesh.add_triangle(a, c, b);
        mesh.add_triangle(a, d, c);
      } else {
        mesh.add_triangle(a, b, c);
        mesh.add_triangle(a, c, d);
      }
    }
}

// A face on a cylinder: its bounds unrolled into (angle * radius, height),
// triangulated there and wrapped back.
bool cylindrical_face(Context& ctx, InstanceIndex surface, const Loop3& outer, const std::vector<Loop3>& holes,
                      Mesh& mesh) {
  Entity s(ctx, surface);
  const Transform t = axis_placement(ctx, s.ref("Position"));
  const double r = s.real("Radius");
  if (!(r > 0)) return false;
  const Transform inv = t.inverse();
  auto unroll = [&](const Loop3& loop, Loop2& out) {
    double previous = 0;
    bool first = true;
    for (const Vec3& p : loop) {
      const Vec3 l = inv * p;
      double a = std::atan2(l.y(), l.x());
      if (!first) {
        while (a - previous > kPi) a -= 2 * kPi;
        while (a - previous < -kPi) a += 2 * kPi;
      }
      first = false;
      previous = a;
      out.emplace_back(a * r, l.z());
    }
  };
  Area area;
  unroll(outer, area.outer);
  for (const Loop3& h : holes) {
    area.holes.emplace_back();
    unroll(h, area.holes.back());
  }
  // The unrolled loop must close; a bound around the whole cylinder does
  // not, and is left to the planar fallback.
  if (std::fabs(area.outer.front().x() - area.outer.back().x()) > kPi * r) return false;
  const bool ccw = signed_area2(area.outer) > 0;
  if (!ccw) {
    std::reverse(area.outer.begin(), area.outer.end());
    for (Loop2& h : area.holes) std::reverse(h.begin(), h.end());
  }
  std::vector<Triangle> tris;
  triangulate(area, tris);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  auto wrap = [&](const Loop2& loop) {
    for (const Vec2& p : loop) {
      const double a = p.x() / r;
      mesh.positions.push_back(t * Vec3(r * std::cos(a), r * std::sin(a), p.y()));
    }
  };
  wrap(area.outer);
  for (const Loop2& h : area.holes) wrap(h);
  for (const Triangle& tri : tris) {
    if (ccw)
      mesh.add_triangle(base + tri[0], base + tri[1], base + tri[2]);
    else
      mesh.add_triangle(base + tri[0], base + tri[2], base + tri[1]);
  }
  return true;
}

}  // namespace

bool curved_face(Context& ctx, InstanceIndex surface, bool same_sense, const Loop3& outer,
                 const std::vector<Loop3>& holes, Mesh& mesh) {
  if (ctx.is(surface, "IfcBSplineSurface")) {
    // Sampled over the whole surface: the bounds of such faces in the
    // files met so far are the surface's own edges.
    bspline_surface(ctx, surface, mesh, !same_sense);
    return true;
  }
  if (outer.size() < 3) return false;
  if (ctx.is(surface, "IfcCylindricalSurface")) {
    Mesh face;
    if (!cylindrical_face(ctx, surface, outer, holes, face)) return false;
    mesh.append(face);
    return true;
  }
  if (!ctx.is(surface, "IfcPlane"))
    ctx.warn(std::string(ctx.type_name(surface)) + " faces approximated by their bounds");
  return false;
}

}  // namespace tessra::kernel
