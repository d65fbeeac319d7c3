#include "triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

namespace tessra::kernel {

namespace {

// Ear clipping on doubly linked rings. Holes are joined to the outer ring
// by bridges (a pair of coincident edges), so the whole area becomes one
// ring. Ears are tested only against the points that can spoil them
// (corners that are not strictly convex); on big rings the candidates come
// from a z-order (Morton) index of the points, so a test looks at the
// points near the ear instead of all of them. When no ear can be found the
// ring is cleaned (flat corners dropped), then local self-intersections
// are cut, then the ring is split along a valid diagonal; a work budget
// bounds all of it, so damaged input ends with a partial result, never a
// hang.
class Triangulator {
 public:
  explicit Triangulator(std::vector<Triangle>& out) : out_(out) {}

  bool run(const Area& area) {
    nodes_.clear();
    std::size_t total = area.outer.size();
    for (const Loop2& h : area.holes) total += h.size();
    if (total >= std::numeric_limits<std::int32_t>::max() / 2) return false;
    nodes_.reserve(total + 2 * area.holes.size() + 16);
    budget_ = 50'000'000 + 400 * static_cast<std::int64_t>(total);
    int outer = link(area.outer, 0, true);
    if (outer < 0) return true;  // no area at all
    if (!area.holes.empty()) outer = join_holes(area, outer);
    if (outer < 0) return true;
    const std::size_t first = out_.size();
    outer = drop_runs(outer);
    if (outer < 0) return true;  // every point in line: no area
    hashed_ = total > 64;
    if (hashed_) {
      double minx = nodes_[0].x, miny = nodes_[0].y, maxx = minx, maxy = miny;
      for (const Node& n : nodes_) {
        minx = std::min(minx, n.x);
        miny = std::min(miny, n.y);
        maxx = std::max(maxx, n.x);
        maxy = std::max(maxy, n.y);
      }
      min_x_ = minx;
      min_y_ = miny;
      const double size = std::max(maxx - minx, maxy - miny);
      scale_ = size > 0 ? 32767.0 / size : 0.0;
      index_ring(outer);
    }
    clip(outer);
    if (!runs_.empty()) restore_runs(area, first);
    return complete_;
  }

 private:
  struct Node {
    double x, y;
    std::uint32_t i;  // the point's number in the area
    std::int32_t prev, next;
    std::int32_t prev_z = -1, next_z = -1;
    std::uint32_t z = 0;
    bool gone = false;
    bool bridge = false;  // an end of a bridge (or of a split)
  };

  Node& N(int k) { return nodes_[static_cast<std::size_t>(k)]; }

  static double orient(const Node& a, const Node& b, const Node& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
  }
  static bool same(const Node& a, const Node& b) { return a.x == b.x && a.y == b.y; }
  double orient(int a, int b, int c) { return orient(N(a), N(b), N(c)); }
  bool same(int a, int b) { return same(N(a), N(b)); }

  int add_node(double x, double y, std::uint32_t i, int after) {
    const auto k = static_cast<std::int32_t>(nodes_.size());
    nodes_.push_back(Node{x, y, i, k, k});
    if (after >= 0) {
      Node& n = N(k);
      n.prev = after;
      n.next = N(after).next;
      N(N(after).next).prev = k;
      N(after).next = k;
    }
    return k;
  }

  void unlink(int k) {
    Node& n = N(k);
    N(n.next).prev = n.prev;
    N(n.prev).next = n.next;
    if (n.prev_z >= 0) N(n.prev_z).next_z = n.next_z;
    if (n.next_z >= 0) N(n.next_z).prev_z = n.prev_z;
    n.gone = true;
    slab_add(n.prev);  // its edge now ends elsewhere
  }

  // Horizontal slabs of the edges joined so far (edge p runs from p to
  // its next), so that bridging many holes looks only at the edges near
  // each hole's height. Entries go stale when an edge changes; the edge is
  // added again then, and a scan checks the edge as it is now.
  int slab_of(double y) const {
    const double s = (y - slab_y0_) * slab_scale_;
    return static_cast<int>(std::clamp(s, 0.0, double(slabs_.size() - 1)));
  }
  void slab_add(int p) {
    if (slabs_.empty()) return;
    const double y0 = N(p).y, y1 = N(N(p).next).y;
    for (int s = slab_of(std::min(y0, y1)), e = slab_of(std::max(y0, y1)); s <= e; ++s) slabs_[s].push_back(p);
  }

  bool tiny(int k) { return N(k).next == k || N(k).next == N(k).prev; }

  // A ring of the loop's points, turning counter-clockwise when `ccw`,
  // clockwise otherwise; exact repeats are left out. -1 when fewer than
  // three points stay.
  int link(const Loop2& loop, std::uint32_t base, bool ccw) {
    if (loop.size() < 3) return -1;
    const bool forward = (signed_area2(loop) > 0) == ccw;
    int last = -1;
    const std::size_t n = loop.size();
    for (std::size_t s = 0; s < n; ++s) {
      const std::size_t k = forward ? s : n - 1 - s;
      const Vec2& p = loop[k];
      if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return -1;
      if (last >= 0 && N(last).x == p.x() && N(last).y == p.y()) continue;
      last = add_node(p.x(), p.y(), base + static_cast<std::uint32_t>(k), last);
    }
    if (last >= 0 && same(last, N(last).next) && N(last).next != last) {
      const int drop = last;
      last = N(last).prev;
      unlink(drop);
    }
    if (last < 0 || tiny(last)) return -1;
    return last;
  }

  // Removes repeated points and spikes (a corner where the boundary turns
  // straight back), and with `flat` every corner whose neighbours are in
  // line with it, checking from `start` until `end` is reached without a
  // change. -1 when the ring collapses.
  int clean(int start, int end, bool flat) {
    if (start < 0) return start;
    if (end < 0) end = start;
    int p = start;
    bool again;
    do {
      again = false;
      if (tiny(p)) return -1;
      const Node &a = N(N(p).prev), &b = N(p), &c = N(N(p).next);
      const double o = orient(a, b, c);
      const bool spike = o == 0 && ((a.x - b.x) * (c.x - b.x) + (a.y - b.y) * (c.y - b.y)) > 0;
      if (same(b, c) || spike || (flat && o == 0)) {
        const int prev = N(p).prev;
        unlink(p);
        p = end = prev;
        if (tiny(p)) return -1;
        again = true;
      } else {
        p = N(p).next;
      }
    } while (again || p != end);
    return end;
  }

  // --------------------------------------------------------------- holes

  int join_holes(const Area& area, int outer) {
    std::vector<int> lefts;
    std::uint32_t base = static_cast<std::uint32_t>(area.outer.size());
    for (const Loop2& h : area.holes) {
      const int ring = link(h, base, false);
      base += static_cast<std::uint32_t>(h.size());
      if (ring < 0) continue;
      int left = ring, p = ring;
      do {
        if (N(p).x < N(left).x || (N(p).x == N(left).x && N(p).y < N(left).y)) left = p;
        p = N(p).next;
      } while (p != ring);
      lefts.push_back(left);
    }
    std::sort(lefts.begin(), lefts.end(), [&](int a, int b) {
      return N(a).x < N(b).x || (N(a).x == N(b).x && N(a).y < N(b).y);
    });
    if (lefts.size() > 8) {
      double y0 = N(outer).y, y1 = y0;
      for (const Node& n : nodes_) {
        y0 = std::min(y0, n.y);
        y1 = std::max(y1, n.y);
      }
      slabs_.assign(std::clamp<std::size_t>(nodes_.size() / 2, 16, 1 << 16), {});
      slab_y0_ = y0;
      slab_scale_ = y1 > y0 ? double(slabs_.size()) / (y1 - y0) : 0.0;
      int p = outer;
      do {
        slab_add(p);
        p = N(p).next;
      } while (p != outer);
    }
    for (int h : lefts) {
      if (outer < 0) break;
      outer = join(h, outer);
    }
    slabs_.clear();
    return outer;
  }

  int join(int hole, int outer) {
    const int bridge = find_bridge(hole, outer);
    if (bridge < 0) {
      complete_ = false;  // the hole lies outside the area: left out
      return outer;
    }
    const int back = split(bridge, hole);
    if (!slabs_.empty()) {
      for (int p = hole; p != back; p = N(p).next) slab_add(p);
      slab_add(back);
      slab_add(N(back).next);
      slab_add(bridge);
    }
    clean(back, N(back).next, false);
    const int kept = clean(bridge, N(bridge).next, false);
    return kept < 0 ? -1 : kept;
  }

  // A point of the outer ring that sees the hole's leftmost point: cast a
  // ray to the left, take the nearest edge it meets, then among the
  // corners inside the triangle (hole point, hit, edge end) the one at the
  // smallest angle to the ray.
  int find_bridge(int hole, int outer) {
    const double hx = N(hole).x, hy = N(hole).y;
    double qx = -std::numeric_limits<double>::infinity();
    int m = -1;
    auto cast = [&](int p) {
      const Node &a = N(p), &b = N(a.next);
      // Edges running downwards have the inside on their right-hand (+x)
      // side in a counter-clockwise ring.
      if (hy <= a.y && hy >= b.y && a.y != b.y) {
        const double x = a.x + (hy - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x <= hx && x > qx) {
          qx = x;
          m = a.x < b.x ? p : a.next;
          return x == hx;  // the hole touches the edge
        }
      }
      return false;
    };
    if (slabs_.empty()) {
      int p = outer;
      do {
        if (cast(p)) return m;
        p = N(p).next;
      } while (p != outer);
    } else {
      for (int p : slabs_[slab_of(hy)])
        if (!N(p).gone && cast(p)) return m;
    }
    if (m < 0) return -1;
    const double mx = N(m).x, my = N(m).y;
    double best = std::numeric_limits<double>::infinity();
    const int first = m;
    auto consider = [&](int p) {
      const Node& c = N(p);
      if (hx >= c.x && c.x >= mx && hx != c.x && in_triangle_any(hx, hy, qx, hy, mx, my, c.x, c.y)) {
        const double t = std::fabs(hy - c.y) / (hx - c.x);
        if (locally_inside(p, hole) && (t < best || (t == best && c.x > N(m).x))) {
          m = p;
          best = t;
        }
      }
    };
    if (slabs_.empty()) {
      int p = first;
      do {
        consider(p);
        p = N(p).next;
      } while (p != first);
    } else {
      for (int s = slab_of(std::min(hy, my)), e = slab_of(std::max(hy, my)); s <= e; ++s)
        for (int p : slabs_[s])
          if (!N(p).gone) consider(p);
    }
    return m;
  }

  // Point in a triangle of either turning, boundary included.
  static bool in_triangle_any(double ax, double ay, double bx, double by, double cx, double cy, double px,
                              double py) {
    const double d1 = (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    const double d2 = (cx - bx) * (py - by) - (cy - by) * (px - bx);
    const double d3 = (ax - cx) * (py - cy) - (ay - cy) * (px - cx);
    return (d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0);
  }

  // Counter-clockwise triangle a b c contains p (boundary included).
  static bool in_triangle(const Node& a, const Node& b, const Node& c, const Node& p) {
    return orient(a, b, p) >= 0 && orient(b, c, p) >= 0 && orient(c, a, p) >= 0;
  }

  // The segment from a towards b starts into the inside of the ring.
  bool locally_inside(int a, int b) {
    const Node &pa = N(a), &prev = N(pa.prev), &next = N(pa.next), &pb = N(b);
    if (orient(prev, pa, next) >= 0)  // convex (or flat) corner
      return orient(pa, next, pb) >= 0 && orient(pa, pb, prev) >= 0;
    return orient(pa, next, pb) >= 0 || orient(pa, pb, prev) >= 0;
  }

  // Joins a to b by a bridge: a goes on to b, and copies of both close
  // the ring the other way. Returns the copy of b.
  int split(int a, int b) {
    const int a2 = add_node(N(a).x, N(a).y, N(a).i, -1);
    const int b2 = add_node(N(b).x, N(b).y, N(b).i, -1);
    const int an = N(a).next, bp = N(b).prev;
    N(a).bridge = N(b).bridge = N(a2).bridge = N(b2).bridge = true;
    N(a).next = b;
    N(b).prev = a;
    N(a2).next = an;
    N(an).prev = a2;
    N(b2).next = a2;
    N(a2).prev = b2;
    N(bp).next = b2;
    N(b2).prev = bp;
    return b2;
  }

  // ------------------------------------------------------------ z-order

  std::uint32_t z_of(double x, double y) const {
    auto spread = [](std::uint32_t v) {
      v &= 0xFFFF;
      v = (v | (v << 8)) & 0x00FF00FF;
      v = (v | (v << 4)) & 0x0F0F0F0F;
      v = (v | (v << 2)) & 0x33333333;
      v = (v | (v << 1)) & 0x55555555;
      return v;
    };
    const auto qx = static_cast<std::uint32_t>(std::clamp((x - min_x_) * scale_, 0.0, 32767.0));
    const auto qy = static_cast<std::uint32_t>(std::clamp((y - min_y_) * scale_, 0.0, 32767.0));
    return spread(qx) | (spread(qy) << 1);
  }

  void index_ring(int start) {
    if (start < 0) return;
    order_.clear();
    int p = start;
    do {
      N(p).z = z_of(N(p).x, N(p).y);
      order_.push_back(p);
      p = N(p).next;
    } while (p != start);
    std::sort(order_.begin(), order_.end(), [&](int a, int b) { return N(a).z < N(b).z; });
    for (std::size_t k = 0; k < order_.size(); ++k) {
      N(order_[k]).prev_z = k > 0 ? order_[k - 1] : -1;
      N(order_[k]).next_z = k + 1 < order_.size() ? order_[k + 1] : -1;
    }
  }

  // ---------------------------------------------------------------- ears

  // A corner that may spoil an ear: inside its triangle, not one of its
  // corners' positions, and not strictly convex.
  bool spoils(const Node& a, const Node& b, const Node& c, const Node& p) {
    return in_triangle(a, b, c, p) && !same(p, a) && !same(p, b) && !same(p, c) &&
           orient(N(p.prev), p, N(p.next)) <= 0;
  }

  bool is_ear(int e) {
    const Node &a = N(N(e).prev), &b = N(e), &c = N(N(e).next);
    if (orient(a, b, c) <= 0) return false;
    if (hashed_) {
      const double x0 = std::min({a.x, b.x, c.x}), y0 = std::min({a.y, b.y, c.y});
      const double x1 = std::max({a.x, b.x, c.x}), y1 = std::max({a.y, b.y, c.y});
      const std::uint32_t lo = z_of(x0, y0), hi = z_of(x1, y1);
      for (int p = b.prev_z; p >= 0 && N(p).z >= lo; p = N(p).prev_z) {
        --budget_;
        const Node& q = N(p);
        if (q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1 && spoils(a, b, c, q)) return false;
      }
      for (int p = b.next_z; p >= 0 && N(p).z <= hi; p = N(p).next_z) {
        --budget_;
        const Node& q = N(p);
        if (q.x >= x0 && q.x <= x1 && q.y >= y0 && q.y <= y1 && spoils(a, b, c, q)) return false;
      }
      return true;
    }
    for (int p = c.next; p != b.prev; p = N(p).next) {
      --budget_;
      if (spoils(a, b, c, N(p))) return false;
    }
    return true;
  }

  void emit(int a, int b, int c) { out_.push_back({N(a).i, N(b).i, N(c).i}); }

  // Clips ears until each ring is used up, escalating through the repair
  // passes when a ring has none.
  void clip(int start) {
    std::vector<std::pair<int, int>> jobs{{start, 0}};
    while (!jobs.empty()) {
      auto [ear, pass] = jobs.back();
      jobs.pop_back();
      if (ear < 0 || tiny(ear)) continue;
      int stop = ear;
      while (!tiny(ear)) {
        if (--budget_ < 0) {
          complete_ = false;
          return;
        }
        const int prev = N(ear).prev, next = N(ear).next;
        if (is_ear(ear)) {
          emit(prev, ear, next);
          unlink(ear);
          // Going on two corners later gives fewer slivers.
          ear = N(next).next;
          stop = ear;
          continue;
        }
        ear = next;
        if (ear != stop) continue;
        if (pass == 0) {
          jobs.emplace_back(clean(ear, -1, true), 1);
        } else if (pass == 1) {
          jobs.emplace_back(cut_crossings(clean(ear, -1, true)), 2);
        } else if (!split_ring(ear, jobs)) {
          complete_ = false;
        }
        break;
      }
    }
  }

  static bool on_segment(const Node& p, const Node& q, const Node& r) {
    return q.x <= std::max(p.x, r.x) && q.x >= std::min(p.x, r.x) && q.y <= std::max(p.y, r.y) &&
           q.y >= std::min(p.y, r.y);
  }
  static int sign(double v) { return (v > 0) - (v < 0); }

  // Segments p1-q1 and p2-q2 meet (touching counts).
  static bool crosses(const Node& p1, const Node& q1, const Node& p2, const Node& q2) {
    const int o1 = sign(orient(p1, q1, p2)), o2 = sign(orient(p1, q1, q2));
    const int o3 = sign(orient(p2, q2, p1)), o4 = sign(orient(p2, q2, q1));
    if (o1 != o2 && o3 != o4) return true;
    if (o1 == 0 && on_segment(p1, p2, q1)) return true;
    if (o2 == 0 && on_segment(p1, q2, q1)) return true;
    if (o3 == 0 && on_segment(p2, p1, q2)) return true;
    if (o4 == 0 && on_segment(p2, q1, q2)) return true;
    return false;
  }

  // Where the edges before and after a corner pair cross (a small
  // self-intersection), clips the triangle there and drops the pair.
  int cut_crossings(int start) {
    if (start < 0) return start;
    int p = start;
    do {
      if (tiny(p) || N(N(p).next).next == N(p).prev) break;
      const int a = N(p).prev, n = N(p).next, b = N(n).next;
      if (!same(a, b) && crosses(N(a), N(p), N(n), N(b)) && locally_inside(a, b) && locally_inside(b, a)) {
        if (orient(a, p, b) >= 0)
          emit(a, p, b);
        else
          emit(a, b, p);
        unlink(p);
        unlink(n);
        p = start = b;
      }
      p = N(p).next;
      if (--budget_ < 0) break;
    } while (p != start);
    return clean(p, -1, false);
  }

  bool crosses_ring(int a, int b) {
    int p = a;
    do {
      --budget_;
      const int q = N(p).next;
      if (N(p).i != N(a).i && N(q).i != N(a).i && N(p).i != N(b).i && N(q).i != N(b).i &&
          crosses(N(p), N(q), N(a), N(b)))
        return true;
      p = q;
    } while (p != a);
    return false;
  }

  bool middle_inside(int a, int b) {
    const double px = (N(a).x + N(b).x) / 2, py = (N(a).y + N(b).y) / 2;
    bool inside = false;
    int p = a;
    do {
      const Node &u = N(p), &v = N(u.next);
      if (((u.y > py) != (v.y > py)) && v.y != u.y && px < (v.x - u.x) * (py - u.y) / (v.y - u.y) + u.x)
        inside = !inside;
      p = u.next;
    } while (p != a);
    return inside;
  }

  bool valid_diagonal(int a, int b) {
    if (N(a).next == b || N(a).prev == b || N(a).i == N(b).i) return false;
    if (same(a, b))  // two corners of a pinch: split it
      return orient(N(a).prev, a, N(a).next) > 0 && orient(N(b).prev, b, N(b).next) > 0;
    return locally_inside(a, b) && locally_inside(b, a) && !crosses_ring(a, b) && middle_inside(a, b);
  }

  // Splits a ring without ears along a diagonal inside it; both halves
  // start over.
  bool split_ring(int start, std::vector<std::pair<int, int>>& jobs) {
    int a = start;
    do {
      for (int b = N(N(a).next).next; b != N(a).prev; b = N(b).next) {
        if (--budget_ < 0) return false;
        if (!valid_diagonal(a, b)) continue;
        int c = split(a, b);
        a = clean(a, N(a).next, false);
        c = clean(c, N(c).next, false);
        if (hashed_) {
          index_ring(a);
          index_ring(c);
        }
        jobs.emplace_back(a, 0);
        jobs.emplace_back(c, 0);
        return true;
      }
      a = N(a).next;
    } while (a != start);
    return false;
  }

  // ------------------------------------------------ points in line

  // Corners in line with their neighbours (within a hair) are left out
  // while clipping: long runs of them (a face's edge divided where its
  // neighbours' corners meet it) would make every ear test and every walk
  // round the ring long. Each run is kept by the edge that spans it and
  // put back into the triangle on that edge afterwards, so neighbouring
  // faces still share every vertex.
  bool in_line(int k) {
    if (N(k).bridge) return false;  // the ends of bridges stay
    const Node &a = N(N(k).prev), &b = N(k), &c = N(N(k).next);
    const double ux = a.x - b.x, uy = a.y - b.y, vx = c.x - b.x, vy = c.y - b.y;
    if (ux * vx + uy * vy >= 0) return false;  // not between its neighbours
    const double cross = ux * vy - uy * vx;
    return std::fabs(cross) <= 1e-10 * std::sqrt((ux * ux + uy * uy) * (vx * vx + vy * vy));
  }

  static std::uint64_t edge_key(std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; }

  int drop_runs(int start) {
    runs_.clear();
    run_points_.clear();
    int s = start;
    do {
      if (!in_line(s)) break;
      s = N(s).next;
    } while (s != start);
    if (in_line(s)) return -1;
    int kept = s;
    std::size_t from = 0;
    for (int p = N(s).next;;) {
      const int next = N(p).next;
      if (p != s && in_line(p)) {
        run_points_.push_back(N(p).i);
        unlink(p);
      } else {
        if (run_points_.size() > from)
          runs_.emplace(edge_key(N(kept).i, N(p).i), std::make_pair(from, run_points_.size() - from));
        from = run_points_.size();
        kept = p;
        if (p == s) break;
      }
      p = next;
    }
    return tiny(s) ? -1 : s;
  }

  // Replaces each triangle (from `first` on) that has an edge spanning a
  // run by triangles through the run's points: the triangle with its
  // runs is a convex polygon, cut ear by ear from both ends of a corner,
  // never leaving a piece whose points are all in line.
  void restore_runs(const Area& area, std::size_t first) {
    std::vector<Vec2> pts = area.outer;
    for (const Loop2& h : area.holes) pts.insert(pts.end(), h.begin(), h.end());
    const std::vector<Triangle> found(out_.begin() + static_cast<std::ptrdiff_t>(first), out_.end());
    out_.resize(first);
    std::vector<std::uint32_t> v;
    std::size_t corner[3];
    for (const Triangle& t : found) {
      v.clear();
      for (int k = 0; k < 3; ++k) {
        corner[k] = v.size();
        v.push_back(t[k]);
        const auto it = runs_.find(edge_key(t[k], t[(k + 1) % 3]));
        if (it != runs_.end())
          v.insert(v.end(), run_points_.begin() + static_cast<std::ptrdiff_t>(it->second.first),
                   run_points_.begin() + static_cast<std::ptrdiff_t>(it->second.first + it->second.second));
      }
      if (v.size() == 3) {
        out_.push_back(t);
        continue;
      }
      const std::size_t m = v.size();
      // The points from a to b (a < b) lie on one side of the triangle.
      auto in_line_range = [&](std::size_t a, std::size_t b) {
        return b <= corner[1] || (a >= corner[1] && b <= corner[2]) || a >= corner[2];
      };
      auto area2 = [&](std::uint32_t x, std::uint32_t y, std::uint32_t z) {
        const Vec2 &p = pts[x], &q = pts[y], &r = pts[z];
        const double o = (q.x() - p.x()) * (r.y() - p.y()) - (q.y() - p.y()) * (r.x() - p.x());
        return o > 1e-12 * ((q - p).squaredNorm() + (r - p).squaredNorm());
      };
      std::size_t a = 0, b = m - 1;
      bool prefer_a = true;
      while (b - a >= 2) {
        const bool ok_a = area2(v[b], v[a], v[a + 1]) && (b - a == 2 || !in_line_range(a + 1, b));
        const bool ok_b = area2(v[b - 1], v[b], v[a]) && (b - a == 2 || !in_line_range(a, b - 1));
        if (ok_a && (prefer_a || !ok_b)) {
          out_.push_back({v[b], v[a], v[a + 1]});
          ++a;
        } else if (ok_b) {
          out_.push_back({v[b - 1], v[b], v[a]});
          --b;
        } else {
          complete_ = false;
          break;
        }
        prefer_a = !prefer_a;
      }
    }
  }

  std::vector<Triangle>& out_;
  std::unordered_map<std::uint64_t, std::pair<std::size_t, std::size_t>> runs_;
  std::vector<std::uint32_t> run_points_;
  std::vector<Node> nodes_;
  std::vector<int> order_;
  std::vector<std::vector<int>> slabs_;
  double slab_y0_ = 0, slab_scale_ = 0;
  std::int64_t budget_ = 0;
  bool hashed_ = false;
  bool complete_ = true;
  double min_x_ = 0, min_y_ = 0, scale_ = 0;
};

}  // namespace

bool triangulate(const Area& area, std::vector<Triangle>& out) {
  Triangulator t(out);
  return t.run(area);
}

bool add_face(Mesh& mesh, const Loop3& outer, const std::vector<Loop3>& holes) {
  if (outer.size() < 3) return false;
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  if (outer.size() == 3 && holes.empty()) {
    for (const Vec3& p : outer) mesh.positions.push_back(p);
    mesh.add_triangle(base, base + 1, base + 2);
    return true;
  }
  const Vec3 n = newell_normal(outer);
  const double len = n.norm();
  if (!(len > 0) || !std::isfinite(len)) return false;
  const Vec3 z = n / len;
  const Vec3 x = (std::fabs(z.x()) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0)).cross(z).normalized();
  const Vec3 y = z.cross(x);
  // Scratch kept per thread: faces come by the hundred thousand.
  thread_local Area area;
  thread_local std::vector<Triangle> tris;
  area.outer.clear();
  area.holes.resize(holes.size());
  tris.clear();
  const Vec3 o = outer[0];
  for (const Vec3& p : outer) area.outer.emplace_back((p - o).dot(x), (p - o).dot(y));
  for (std::size_t h = 0; h < holes.size(); ++h) {
    area.holes[h].clear();
    for (const Vec3& p : holes[h]) area.holes[h].emplace_back((p - o).dot(x), (p - o).dot(y));
  }
  const bool complete = triangulate(area, tris);
  for (const Vec3& p : outer) mesh.positions.push_back(p);
  for (const Loop3& h : holes)
    for (const Vec3& p : h) mesh.positions.push_back(p);
  for (const Triangle& t : tris) mesh.add_triangle(base + t[0], base + t[1], base + t[2]);
  return complete;
}

}  // namespace tessra::kernel
