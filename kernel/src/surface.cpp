#include "surface.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "nurbs.h"
#include "placement.h"
#include "triangulate.h"

namespace tessra::kernel {

namespace {

// A B-spline surface (rational or not): its control net, rows along u.
struct SplineSurface {
  KnotVector ku, kv;
  std::vector<Vec3> points;
  std::vector<double> weights;  // empty when not rational
  std::size_t rows = 0, columns = 0;

  Vec3 at(double u, double v) const {
    double bu[33], bv[33];
    const std::size_t su = ku.span(u), sv = kv.span(v);
    ku.basis(su, u, bu);
    kv.basis(sv, v, bv);
    Vec3 sum = Vec3::Zero();
    double w = 0;
    for (int a = 0; a <= ku.degree; ++a) {
      const std::size_t r = su - static_cast<std::size_t>(ku.degree) + static_cast<std::size_t>(a);
      for (int b = 0; b <= kv.degree; ++b) {
        const std::size_t c = sv - static_cast<std::size_t>(kv.degree) + static_cast<std::size_t>(b);
        const double f = bu[a] * bv[b] * (weights.empty() ? 1.0 : weights[r * columns + c]);
        sum += f * points[r * columns + c];
        w += f;
      }
    }
    return w != 0 ? Vec3(sum / w) : sum;
  }
};

SplineSurface read_surface(Context& ctx, InstanceIndex surface) {
  SplineSurface out;
  Entity s(ctx, surface);
  const int udeg = static_cast<int>(s.integer("UDegree")), vdeg = static_cast<int>(s.integer("VDegree"));
  const reader::Value list = s["ControlPointsList"];
  for (reader::Value row = list.first(); !row.is_missing(); row = row.next_sibling()) {
    std::size_t n = 0;
    for (reader::Value p = row.first(); !p.is_missing(); p = p.next_sibling(), ++n)
      out.points.push_back(point(ctx, ctx.model().resolve(p)));
    if (out.rows == 0) out.columns = n;
    if (n != out.columns) ctx.fail(surface, "control point rows of different lengths");
    ++out.rows;
  }
  ctx.spend(out.points.size(), surface);
  if (ctx.is(surface, "IfcRationalBSplineSurfaceWithKnots")) {
    if (s.real_rows("WeightsData", out.columns, out.weights, 1.0) != out.rows) out.weights.clear();
  }
  auto ku = KnotVector::make(udeg, out.rows, s.reals("UKnots"), s.integers("UMultiplicities"));
  auto kv = KnotVector::make(vdeg, out.columns, s.reals("VKnots"), s.integers("VMultiplicities"));
  if (!ku || !kv) ctx.fail(surface, "B-spline surface with an unusable degree or knots");
  out.ku = std::move(*ku);
  out.kv = std::move(*kv);
  return out;
}

// The surface sampled on a regular grid of its parameter range, finer for
// longer nets and higher degrees, bounded.
struct Grid {
  int nu = 1, nv = 1;
  double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
  std::vector<Vec3> points;  // (nu + 1) x (nv + 1), u major

  double u(double i) const { return u0 + (u1 - u0) * i / nu; }
  double v(double j) const { return v0 + (v1 - v0) * j / nv; }
  std::size_t index(int i, int j) const { return static_cast<std::size_t>(i) * (nv + 1) + static_cast<std::size_t>(j); }
  const Vec3& at(int i, int j) const { return points[index(i, j)]; }
};

Grid sample(Context& ctx, InstanceIndex surface, const SplineSurface& s) {
  auto steps = [&](std::size_t n, int degree) {
    // A degree-1 direction is its control net exactly.
    if (degree == 1) return static_cast<int>(std::min<std::size_t>(n - 1, 4096));
    const double per = std::max(2, ctx.options().min_circle_segments / 2);
    return static_cast<int>(std::clamp(double(n - 1) * per * (degree > 1 ? 2 : 1), 1.0, 96.0));
  };
  Grid g;
  g.nu = steps(s.rows, s.ku.degree);
  g.nv = steps(s.columns, s.kv.degree);
  g.u0 = s.ku.first();
  g.u1 = s.ku.last();
  g.v0 = s.kv.first();
  g.v1 = s.kv.last();
  ctx.spend(static_cast<std::size_t>(g.nu + 1) * static_cast<std::size_t>(g.nv + 1), surface);
  g.points.reserve(static_cast<std::size_t>(g.nu + 1) * static_cast<std::size_t>(g.nv + 1));
  for (int i = 0; i <= g.nu; ++i)
    for (int j = 0; j <= g.nv; ++j) g.points.push_back(s.at(g.u(i), g.v(j)));
  return g;
}

void add_triangle(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, bool flip) {
  if (flip)
    mesh.add_triangle(a, c, b);
  else
    mesh.add_triangle(a, b, c);
}

// The whole grid as the face.
void whole_surface(const Grid& g, Mesh& mesh, bool flip) {
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  mesh.positions.insert(mesh.positions.end(), g.points.begin(), g.points.end());
  for (int i = 0; i < g.nu; ++i)
    for (int j = 0; j < g.nv; ++j) {
      const auto a = base + static_cast<std::uint32_t>(g.index(i, j)),
                 b = base + static_cast<std::uint32_t>(g.index(i + 1, j)),
                 c = base + static_cast<std::uint32_t>(g.index(i + 1, j + 1)),
                 d = base + static_cast<std::uint32_t>(g.index(i, j + 1));
      add_triangle(mesh, a, b, c, flip);
      add_triangle(mesh, a, c, d, flip);
    }
}

// Even-odd point-in-loop test.
bool inside(const Loop2& loop, const Vec2& p) {
  bool in = false;
  for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
    const Vec2 &a = loop[i], &b = loop[j];
    if ((a.y() > p.y()) != (b.y() > p.y()) && p.x() < (b.x() - a.x()) * (p.y() - a.y()) / (b.y() - a.y()) + a.x())
      in = !in;
  }
  return in;
}

// A face's bounds in the surface's parameters (grid units: cell (i, j)
// spans [i, i + 1] x [j, j + 1]), and the face triangulated there: whole
// grid cells inside the face, the band between them and the bounds by the
// area triangulator, the bounds keeping their own 3-D points.
class TrimmedFace {
 public:
  TrimmedFace(Context& ctx, InstanceIndex surface, const SplineSurface& s, const Grid& g)
      : ctx_(ctx), surface_(surface), s_(s), g_(g) {
    Bounds box;
    for (const Vec3& p : g.points) box.add(p);
    const double extent = box.empty() ? 0.0 : (box.max - box.min).norm();
    accept_ = std::max(4 * ctx.tolerance(), 1e-5 * extent);
    // A direction closes on itself when its first and last grid lines
    // coincide (a periodic surface: its seam).
    closed_u_ = closed_v_ = true;
    for (int j = 0; j <= g.nv && closed_u_; ++j) closed_u_ = (g.at(0, j) - g.at(g.nu, j)).norm() <= accept_;
    for (int i = 0; i <= g.nu && closed_v_; ++i) closed_v_ = (g.at(i, 0) - g.at(i, g.nv)).norm() <= accept_;
  }

  // Adds the face to `mesh`; false (the mesh untouched) when a bound does
  // not lie on the surface or the region cannot be triangulated.
  bool build(const Loop3& outer, const std::vector<Loop3>& holes, Mesh& mesh, bool flip) {
    Mesh face;
    std::vector<Loop2> loops;
    // The bounds' own points (shared with the neighbouring faces).
    std::vector<std::vector<std::uint32_t>> ids;
    std::vector<int> wraps;
    auto add_loop = [&](const Loop3& loop) {
      loops.emplace_back();
      wraps.push_back(0);
      if (!parameters(loop, loops.back(), wraps.back())) return false;
      ids.emplace_back();
      for (const Vec3& p : loop) {
        ids.back().push_back(static_cast<std::uint32_t>(face.positions.size()));
        face.positions.push_back(p);
      }
      return true;
    };
    if (!add_loop(outer)) return false;
    for (const Loop3& h : holes)
      if (h.size() >= 3 && !add_loop(h)) return false;
    // Two bounds round a closed surface (a cylinder's side between its two
    // rims) bound the strip between them: one loop, cut along a seam.
    if (wraps[0] || (wraps.size() > 1 && wraps[1])) {
      if (loops.size() != 2 || wraps[0] != wraps[1]) return false;
      strip(loops, ids, wraps[0] == 1);
    }
    const bool is_strip = wraps[0] != 0;
    const double a = signed_area2(loops[0]);
    if (!(std::fabs(a) > 1e-12)) return false;
    if (a < 0) {  // run the outer loop counter-clockwise in (u, v)
      for (std::size_t k = 0; k < loops.size(); ++k) {
        std::reverse(loops[k].begin(), loops[k].end());
        std::reverse(ids[k].begin(), ids[k].end());
      }
    }
    mark_cells(loops);
    find_full_cells(loops);
    grid_ids_.assign(g_.points.size(), UINT32_MAX);
    auto grid_id = [&](int i, int j) {
      std::uint32_t& id = grid_ids_[g_.index(i, j)];
      if (id == UINT32_MAX) {
        id = static_cast<std::uint32_t>(face.positions.size());
        face.positions.push_back(g_.at(i, j));
      }
      return id;
    };
    for (int i = 0; i < g_.nu; ++i)
      for (int j = 0; j < g_.nv; ++j) {
        if (!full(i, j)) continue;
        const std::uint32_t p = grid_id(i, j), q = grid_id(i + 1, j), r = grid_id(i + 1, j + 1), t = grid_id(i, j + 1);
        add_triangle(face, p, q, r, flip);
        add_triangle(face, p, r, t, flip);
      }
    // The band: areas bounded by the face's loops and the full cells'
    // outline (its outer rings are holes of the band, its holes outer
    // rings of band areas of their own).
    struct Ring {
      Loop2 uv;
      std::vector<std::uint32_t> ids;
      Vec2 probe;
    };
    std::vector<Ring> outers, inners;
    outers.push_back({loops[0], ids[0], Vec2::Zero()});
    for (std::size_t k = 1; k < loops.size(); ++k) inners.push_back({loops[k], ids[k], loops[k][0]});
    for (Outline& o : outline()) {
      Ring ring;
      for (const auto& [i, j] : o.vertices) {
        ring.uv.emplace_back(i, j);
        ring.ids.push_back(grid_id(i, j));
      }
      if (signed_area2(ring.uv) > 0) {
        ring.probe = o.probe;
        inners.push_back(std::move(ring));
      } else {
        std::reverse(ring.uv.begin(), ring.uv.end());
        std::reverse(ring.ids.begin(), ring.ids.end());
        outers.push_back(std::move(ring));
      }
    }
    // A strip without a whole cell inside: its two rims zipped.
    if (is_strip && outers.size() == 1 && inners.empty()) {
      for (int swap = 0; swap < 2; ++swap) {
        const int a = swap, b = 1 - swap;
        if (zip_chains(chains_[a], chain_ids_[a], chains_[b], chain_ids_[b], face, flip)) {
          mesh.append(face);
          return true;
        }
      }
      return false;
    }
    // The common band, between one bound and one ring of full cells round
    // the middle, is zipped: each step joins the nearer next point, so the
    // triangles stay within a cell or two (ear clipping would be free to
    // span the band's length, which the surface does not follow).
    if (outers.size() == 1 && inners.size() == 1 && loops.size() == 1 &&
        zip(outers[0].uv, outers[0].ids, inners[0].uv, inners[0].ids, face, flip)) {
      mesh.append(face);
      return true;
    }
    std::vector<std::vector<const Ring*>> nested(outers.size());
    for (const Ring& h : inners) {
      std::size_t best = SIZE_MAX;
      double best_area = 0;
      for (std::size_t k = 0; k < outers.size(); ++k) {
        const double area = signed_area2(outers[k].uv);
        if ((best == SIZE_MAX || area < best_area) && inside(outers[k].uv, h.probe)) {
          best = k;
          best_area = area;
        }
      }
      if (best == SIZE_MAX) return false;
      nested[best].push_back(&h);
    }
    std::vector<Triangle> tris;
    std::vector<std::uint32_t> order;
    for (std::size_t k = 0; k < outers.size(); ++k) {
      Area area;
      area.outer = outers[k].uv;
      order = outers[k].ids;
      for (const Ring* h : nested[k]) {
        area.holes.push_back(h->uv);
        order.insert(order.end(), h->ids.begin(), h->ids.end());
      }
      tris.clear();
      if (!triangulate(area, tris)) return false;
      for (const Triangle& t : tris) add_triangle(face, order[t[0]], order[t[1]], order[t[2]], flip);
    }
    mesh.append(face);
    return true;
  }

 private:
  struct Outline {
    std::vector<std::pair<int, int>> vertices;
    Vec2 probe;  // the centre of a full cell inside
  };

  bool full(int i, int j) const {
    return state_[static_cast<std::size_t>(i) * g_.nv + static_cast<std::size_t>(j)] == 2;
  }

  // The loop's points in grid units, each found by Gauss-Newton from the
  // previous point's parameters (or the nearest grid point), unwrapped
  // across a seam and shifted into the parameter range.
  bool parameters(const Loop3& loop, Loop2& out, int& wrap) {
    ctx_.spend(loop.size(), surface_);
    Vec2 uv(0, 0);
    bool have = false;
    for (const Vec3& p : loop) {
      ctx_.check_cancel();
      if (!(have && invert(p, uv))) {
        uv = nearest(p);
        if (!invert(p, uv)) return false;
      }
      have = true;
      Vec2 q(double(g_.nu) * (uv.x() - g_.u0) / (g_.u1 - g_.u0), double(g_.nv) * (uv.y() - g_.v0) / (g_.v1 - g_.v0));
      if (!out.empty()) {
        const Vec2& last = out.back();
        if (closed_u_) q.x() += double(g_.nu) * std::round((last.x() - q.x()) / g_.nu);
        if (closed_v_) q.y() += double(g_.nv) * std::round((last.y() - q.y()) / g_.nv);
      }
      out.push_back(q);
    }
    if (out.size() < 3) return false;
    // A loop once round a closed direction does not close in the
    // parameters: it ends a period away from its start (wrap 1 round u,
    // 2 round v).
    const Vec2 gap = out.back() - out.front();
    const bool round_u = std::fabs(gap.x()) > g_.nu / 2.0, round_v = std::fabs(gap.y()) > g_.nv / 2.0;
    if (round_u && round_v) return false;
    if (round_u && !(closed_u_ && std::fabs(std::fabs(gap.x()) - g_.nu) < g_.nu / 2.0)) return false;
    if (round_v && !(closed_v_ && std::fabs(std::fabs(gap.y()) - g_.nv) < g_.nv / 2.0)) return false;
    wrap = round_u ? 1 : round_v ? 2 : 0;
    Vec2 low = out.front();
    for (const Vec2& q : out) low = low.cwiseMin(q);
    const Vec2 shift(closed_u_ ? g_.nu * std::floor(low.x() / g_.nu + 1e-9) : 0.0,
                     closed_v_ ? g_.nv * std::floor(low.y() / g_.nv + 1e-9) : 0.0);
    // Points on the parameter range's edges (a face bounded by the
    // surface's own edges or seam) go exactly onto them: a run of them a
    // hair off a straight line would give slivers in the parameters that
    // stand out of the surface once lifted.
    auto snap = [](double& x, double end) {
      if (std::fabs(x) < 1e-3) x = 0;
      if (std::fabs(x - end) < 1e-3) x = end;
    };
    for (Vec2& q : out) {
      q -= shift;
      snap(q.x(), g_.nu);
      snap(q.y(), g_.nv);
    }
    return true;
  }

  Vec2 nearest(const Vec3& p) const {
    std::size_t best = 0;
    double d = std::numeric_limits<double>::infinity();
    for (std::size_t k = 0; k < g_.points.size(); ++k) {
      const double e = (g_.points[k] - p).squaredNorm();
      if (e < d) {
        d = e;
        best = k;
      }
    }
    const auto i = static_cast<int>(best / static_cast<std::size_t>(g_.nv + 1));
    const auto j = static_cast<int>(best % static_cast<std::size_t>(g_.nv + 1));
    return Vec2(g_.u(i), g_.v(j));
  }

  // Gauss-Newton on |S(u, v) - p|, differences for the derivatives,
  // clamped to the parameter range. True when it gets within accept_.
  bool invert(const Vec3& p, Vec2& uv) const {
    const double hu = 1e-7 * (g_.u1 - g_.u0), hv = 1e-7 * (g_.v1 - g_.v0);
    for (int it = 0; it < 12; ++it) {
      const Vec3 q = s_.at(uv.x(), uv.y());
      const Vec3 d = p - q;
      if (d.norm() <= 1e-3 * accept_) return true;
      const double du = uv.x() + hu <= g_.u1 ? hu : -hu, dv = uv.y() + hv <= g_.v1 ? hv : -hv;
      const Vec3 su = (s_.at(uv.x() + du, uv.y()) - q) / du, sv = (s_.at(uv.x(), uv.y() + dv) - q) / dv;
      const double a = su.dot(su), b = su.dot(sv), c = sv.dot(sv);
      const double det = a * c - b * b;
      if (!(std::fabs(det) > 1e-300)) break;
      const double ru = su.dot(d), rv = sv.dot(d);
      const Vec2 step((c * ru - b * rv) / det, (a * rv - b * ru) / det);
      // Clamped to the range, or round a closed direction's seam.
      auto limit = [](double t, double lo, double hi, bool closed) {
        if (!closed) return std::clamp(t, lo, hi);
        const double span = hi - lo;
        return lo + (t - lo) - span * std::floor((t - lo) / span);
      };
      const Vec2 next(limit(uv.x() + step.x(), g_.u0, g_.u1, closed_u_),
                      limit(uv.y() + step.y(), g_.v0, g_.v1, closed_v_));
      const bool still = step.norm() <= 1e-14 * (1 + uv.norm());
      uv = next;
      if (still) break;
    }
    return (s_.at(uv.x(), uv.y()) - p).norm() <= accept_;
  }

  // Cells a bound passes through or touches (state 1): each segment in
  // pieces of at most half a cell, each marking the cells around it.
  void mark_cells(const std::vector<Loop2>& loops) {
    state_.assign(static_cast<std::size_t>(g_.nu) * static_cast<std::size_t>(g_.nv), 0);
    const double eps = 1e-6;
    auto mark = [&](const Vec2& a, const Vec2& b) {
      const int i0 = std::max(0, static_cast<int>(std::floor(std::min(a.x(), b.x()) - eps)));
      const int i1 = std::min(g_.nu - 1, static_cast<int>(std::floor(std::max(a.x(), b.x()) + eps)));
      const int j0 = std::max(0, static_cast<int>(std::floor(std::min(a.y(), b.y()) - eps)));
      const int j1 = std::min(g_.nv - 1, static_cast<int>(std::floor(std::max(a.y(), b.y()) + eps)));
      for (int i = i0; i <= i1; ++i)
        for (int j = j0; j <= j1; ++j) state_[static_cast<std::size_t>(i) * g_.nv + static_cast<std::size_t>(j)] = 1;
    };
    for (const Loop2& loop : loops)
      for (std::size_t k = 0; k < loop.size(); ++k) {
        Vec2 a = loop[k], b = loop[(k + 1) % loop.size()];
        // Clip to the grid's box so that pieces stay few.
        a = a.cwiseMax(Vec2(-1, -1)).cwiseMin(Vec2(g_.nu + 1, g_.nv + 1));
        b = b.cwiseMax(Vec2(-1, -1)).cwiseMin(Vec2(g_.nu + 1, g_.nv + 1));
        const int pieces = std::max(1, static_cast<int>(std::ceil((b - a).norm() * 2)));
        ctx_.spend(static_cast<std::size_t>(pieces), surface_);
        for (int p = 0; p < pieces; ++p)
          mark(a + (b - a) * (double(p) / pieces), a + (b - a) * (double(p + 1) / pieces));
      }
  }

  // Unmarked cells connect into regions no bound crosses; each region is
  // inside the face or outside as a whole (state 2 or 3).
  void find_full_cells(const std::vector<Loop2>& loops) {
    std::vector<std::size_t> stack, region;
    for (std::size_t start = 0; start < state_.size(); ++start) {
      if (state_[start] != 0) continue;
      const Vec2 centre(double(start / g_.nv) + 0.5, double(start % g_.nv) + 0.5);
      bool in = false;
      for (const Loop2& loop : loops) in = in != inside(loop, centre);
      const char mark = in ? 2 : 3;
      stack.assign(1, start);
      state_[start] = mark;
      while (!stack.empty()) {
        const std::size_t c = stack.back();
        stack.pop_back();
        const int i = static_cast<int>(c / g_.nv), j = static_cast<int>(c % g_.nv);
        const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
        for (int k = 0; k < 4; ++k) {
          const int a = i + di[k], b = j + dj[k];
          if (a < 0 || b < 0 || a >= g_.nu || b >= g_.nv) continue;
          const std::size_t n = static_cast<std::size_t>(a) * g_.nv + static_cast<std::size_t>(b);
          if (state_[n] != 0) continue;
          state_[n] = mark;
          stack.push_back(n);
        }
      }
    }
  }

  // Two loops each once round the closed direction (u when `along_u`) made
  // one: the loop further along the other direction runs forward a whole
  // period, the nearer one back, joined at both ends by the same cut
  // between a point of each (so the cut's two sides share their points).
  void strip(std::vector<Loop2>& loops, std::vector<std::vector<std::uint32_t>>& ids, bool along_u) {
    const int axis = along_u ? 0 : 1, other = 1 - axis;
    const double period = along_u ? g_.nu : g_.nv;
    for (std::size_t k = 0; k < 2; ++k)
      if (loops[k].back()[axis] < loops[k].front()[axis]) {  // make both run forward
        std::reverse(loops[k].begin(), loops[k].end());
        std::reverse(ids[k].begin(), ids[k].end());
      }
    auto mean = [&](const Loop2& l) {
      double m = 0;
      for (const Vec2& q : l) m += q[other];
      return m / double(l.size());
    };
    const std::size_t far = mean(loops[0]) > mean(loops[1]) ? 0 : 1, near = 1 - far;
    // The far loop from its point nearest the seam, so that the strip lies
    // over the sampled range.
    Loop2 f;
    std::vector<std::uint32_t> f_ids;
    {
      const Loop2& l = loops[far];
      auto phase = [&](double t) { return t - period * std::floor(t / period); };
      std::size_t r = 0;
      for (std::size_t k = 1; k < l.size(); ++k)
        if (phase(l[k][axis]) < phase(l[r][axis])) r = k;
      const double base = period * std::floor(l[r][axis] / period);
      for (std::size_t k = 0; k < l.size(); ++k) {
        const std::size_t i = (r + k) % l.size();
        Vec2 q = l[i];
        q[axis] += (r + k >= l.size() ? period : 0.0) - base;
        f.push_back(q);
        f_ids.push_back(ids[far][i]);
      }
    }
    const Loop2& n = loops[near];
    const double start = f[0][axis];
    // The near loop's point closest to the far one's start, round the
    // period, and the shift that puts it there.
    std::size_t s = 0;
    double best = std::numeric_limits<double>::infinity(), shift = 0;
    for (std::size_t k = 0; k < n.size(); ++k) {
      const double t = period * std::round((start - n[k][axis]) / period);
      const double d = std::fabs(n[k][axis] + t - start);
      if (d < best) {
        best = d;
        s = k;
        shift = t;
      }
    }
    Loop2 merged(f);
    std::vector<std::uint32_t> merged_ids(f_ids);
    Vec2 end = f[0];
    end[axis] += period;
    merged.push_back(end);
    merged_ids.push_back(f_ids[0]);
    // The near loop forward from s, a period on, then walked back.
    Loop2 forward;
    std::vector<std::uint32_t> forward_ids;
    for (std::size_t k = 0; k <= n.size(); ++k) {
      const std::size_t i = (s + k) % n.size();
      Vec2 q = n[i];
      q[axis] += shift + (s + k >= n.size() ? period : 0.0);
      forward.push_back(q);
      forward_ids.push_back(ids[near][i]);
    }
    merged.insert(merged.end(), forward.rbegin(), forward.rend());
    merged_ids.insert(merged_ids.end(), forward_ids.rbegin(), forward_ids.rend());
    double low = merged[0][axis];
    for (const Vec2& q : merged) low = std::min(low, q[axis]);
    const double back = period * std::floor(low / period + 1e-9);
    for (Vec2& q : merged) q[axis] -= back;
    // The two rims as chains, for a strip with no whole cell inside.
    chains_[0] = {merged.begin(), merged.begin() + static_cast<std::ptrdiff_t>(f.size() + 1)};
    chains_[1] = {merged.rbegin(), merged.rbegin() + static_cast<std::ptrdiff_t>(forward.size())};
    chain_ids_[0] = {merged_ids.begin(), merged_ids.begin() + static_cast<std::ptrdiff_t>(f.size() + 1)};
    chain_ids_[1] = {merged_ids.rbegin(), merged_ids.rbegin() + static_cast<std::ptrdiff_t>(forward.size())};
    loops.assign(1, std::move(merged));
    ids.assign(1, std::move(merged_ids));
  }

  // Triangles between two chains running the same way, `a` on the left
  // of `b`, from their first points to their last. False (nothing added)
  // when a triangle would turn over.
  static bool zip_chains(const Loop2& a, const std::vector<std::uint32_t>& a_ids, const Loop2& b,
                         const std::vector<std::uint32_t>& b_ids, Mesh& face, bool flip) {
    const std::size_t n = a.size() - 1, m = b.size() - 1;
    if (a.size() < 2 || b.size() < 2) return false;
    auto ccw = [](const Vec2& p, const Vec2& q, const Vec2& r) {
      return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x()) > 0;
    };
    std::vector<std::array<std::uint32_t, 3>> tris;
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
      const bool step_a = j == m || (i < n && (a[i + 1] - b[j]).squaredNorm() <= (a[i] - b[j + 1]).squaredNorm());
      if (step_a) {
        if (!ccw(b[j], a[i + 1], a[i])) return false;
        tris.push_back({b_ids[j], a_ids[i + 1], a_ids[i]});
        ++i;
      } else {
        if (!ccw(b[j], b[j + 1], a[i])) return false;
        tris.push_back({b_ids[j], b_ids[j + 1], a_ids[i]});
        ++j;
      }
    }
    for (const auto& t : tris) add_triangle(face, t[0], t[1], t[2], flip);
    return true;
  }

  // Triangles between an outer ring `a` and a ring `b` inside it, both
  // counter-clockwise, from the point of `a` nearest b's first on. False
  // (nothing added) when a triangle would turn over.
  static bool zip(const Loop2& a, const std::vector<std::uint32_t>& a_ids, const Loop2& b,
                  const std::vector<std::uint32_t>& b_ids, Mesh& face, bool flip) {
    const std::size_t n = a.size(), m = b.size();
    if (n < 3 || m < 3) return false;
    std::size_t i0 = 0;
    for (std::size_t k = 1; k < n; ++k)
      if ((a[k] - b[0]).squaredNorm() < (a[i0] - b[0]).squaredNorm()) i0 = k;
    std::vector<std::array<std::uint32_t, 3>> tris;
    tris.reserve(n + m);
    auto ccw = [](const Vec2& p, const Vec2& q, const Vec2& r) {
      return (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x()) > 0;
    };
    std::size_t i = 0, j = 0;  // steps taken along each ring
    while (i < n || j < m) {
      const Vec2 &pa = a[(i0 + i) % n], &na = a[(i0 + i + 1) % n], &pb = b[j % m], &nb = b[(j + 1) % m];
      const bool step_a = j == m || (i < n && (na - pb).squaredNorm() <= (pa - nb).squaredNorm());
      if (step_a) {
        if (!ccw(pa, na, pb)) return false;
        tris.push_back({a_ids[(i0 + i) % n], a_ids[(i0 + i + 1) % n], b_ids[j % m]});
        ++i;
      } else {
        if (!ccw(nb, pb, pa)) return false;
        tris.push_back({b_ids[(j + 1) % m], b_ids[j % m], a_ids[(i0 + i) % n]});
        ++j;
      }
    }
    for (const auto& t : tris) add_triangle(face, t[0], t[1], t[2], flip);
    return true;
  }

  // The outline of the full cells as rings of grid vertices: counter-
  // clockwise around each group, clockwise around its holes; every grid
  // vertex on the way is kept (the cells' triangles use them). Where two
  // groups touch at a corner the rings turn left and stay apart.
  std::vector<Outline> outline() const {
    const int w = g_.nu + 1;
    std::vector<unsigned char> out(static_cast<std::size_t>(w) * (g_.nv + 1), 0);  // bit d: edge leaving in direction d
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};  // east, north, west, south
    auto vertex = [&](int i, int j) { return static_cast<std::size_t>(j) * w + static_cast<std::size_t>(i); };
    auto full_at = [&](int i, int j) { return i >= 0 && j >= 0 && i < g_.nu && j < g_.nv && full(i, j); };
    for (int i = 0; i < g_.nu; ++i)
      for (int j = 0; j < g_.nv; ++j) {
        if (!full(i, j)) continue;
        if (!full_at(i, j - 1)) out[vertex(i, j)] |= 1;
        if (!full_at(i + 1, j)) out[vertex(i + 1, j)] |= 2;
        if (!full_at(i, j + 1)) out[vertex(i + 1, j + 1)] |= 4;
        if (!full_at(i - 1, j)) out[vertex(i, j + 1)] |= 8;
      }
    std::vector<Outline> rings;
    for (std::size_t start = 0; start < out.size(); ++start) {
      while (out[start]) {
        Outline o;
        int i = static_cast<int>(start % static_cast<std::size_t>(w));
        int j = static_cast<int>(start / static_cast<std::size_t>(w));
        int d = 0;
        while (!(out[start] & (1 << d))) ++d;
        // The cell left of the first edge is full.
        o.probe = Vec2(i + 0.5 * dx[d] - 0.5 * dy[d], j + 0.5 * dy[d] + 0.5 * dx[d]);
        do {
          o.vertices.emplace_back(i, j);
          out[vertex(i, j)] &= static_cast<unsigned char>(~(1 << d));
          i += dx[d];
          j += dy[d];
          if (vertex(i, j) == start) break;
          const unsigned char here = out[vertex(i, j)];
          const int left = (d + 1) % 4, right = (d + 3) % 4;
          if (here & (1 << left))
            d = left;
          else if (here & (1 << right) && !(here & (1 << d)))
            d = right;
          else if (!(here & (1 << d)))
            return {};  // every vertex has as many edges in as out: not reached
        } while (true);
        rings.push_back(std::move(o));
      }
    }
    return rings;
  }

  Context& ctx_;
  InstanceIndex surface_;
  const SplineSurface& s_;
  const Grid& g_;
  double accept_ = 0;
  bool closed_u_ = false, closed_v_ = false;
  Loop2 chains_[2];  // a strip's two rims, both running forward
  std::vector<std::uint32_t> chain_ids_[2];
  std::vector<char> state_;  // per cell: 0 unknown, 1 on a bound, 2 inside, 3 outside
  std::vector<std::uint32_t> grid_ids_;
};

// A face on a B-spline surface: the grid trimmed by the bounds, or the
// whole grid (with a note) when the bounds cannot be placed on it.
void bspline_face(Context& ctx, InstanceIndex surface, bool flip, const Loop3& outer, const std::vector<Loop3>& holes,
                  Mesh& mesh) {
  const SplineSurface s = read_surface(ctx, surface);
  const Grid g = sample(ctx, surface, s);
  if (outer.size() >= 3) {
    TrimmedFace face(ctx, surface, s, g);
    if (face.build(outer, holes, mesh, flip)) return;
    ctx.warn(ctx.describe(surface) + ": face bounds could not be placed on the surface; the whole surface is used");
  }
  whole_surface(g, mesh, flip);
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
    bspline_face(ctx, surface, !same_sense, outer, holes, mesh);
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
