#include "triangulate.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessra::kernel {

namespace {

double cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool inside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

// True when the open segments pq and ab cross or touch.
bool meets(const Vec2& p, const Vec2& q, const Vec2& a, const Vec2& b) {
  const double d1 = cross(p, q, a), d2 = cross(p, q, b), d3 = cross(a, b, p), d4 = cross(a, b, q);
  return ((d1 > 0) != (d2 > 0) || d1 == 0 || d2 == 0) && ((d3 > 0) != (d4 > 0) || d3 == 0 || d4 == 0) &&
         std::max(std::min(p.x(), q.x()), std::min(a.x(), b.x())) <= std::min(std::max(p.x(), q.x()), std::max(a.x(), b.x())) &&
         std::max(std::min(p.y(), q.y()), std::min(a.y(), b.y())) <= std::min(std::max(p.y(), q.y()), std::max(a.y(), b.y()));
}

// Joins each hole to the ring by a bridge to the nearest ring vertex that
// sees it (crossing no loop edge), so that ear clipping can run on one
// ring.
void bridge_holes(const Area& area, const Loop2& pts, std::vector<std::uint32_t>& ring) {
  std::vector<std::pair<std::uint32_t, std::uint32_t>> edges;  // every loop edge, by index
  std::vector<std::uint32_t> first(area.holes.size());
  std::uint32_t base = static_cast<std::uint32_t>(area.outer.size());
  auto add_loop = [&](std::uint32_t start, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      edges.emplace_back(start + i, start + (i + 1) % n);
  };
  add_loop(0, area.outer.size());
  for (std::size_t h = 0; h < area.holes.size(); ++h) {
    first[h] = base;
    add_loop(base, area.holes[h].size());
    base += static_cast<std::uint32_t>(area.holes[h].size());
  }
  // Holes from the right, each from its rightmost point.
  std::vector<std::size_t> order(area.holes.size());
  for (std::size_t h = 0; h < order.size(); ++h) order[h] = h;
  auto rightmost = [&](std::size_t h) {
    std::uint32_t m = first[h];
    for (std::uint32_t i = first[h]; i < first[h] + area.holes[h].size(); ++i)
      if (pts[i].x() > pts[m].x()) m = i;
    return m;
  };
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return pts[rightmost(a)].x() > pts[rightmost(b)].x(); });
  for (std::size_t h : order) {
    if (area.holes[h].size() < 3) continue;
    const std::uint32_t m = rightmost(h);
    // Ring vertices nearest first; the first that sees the hole is taken
    // (usually the first tried, so a face with many holes stays fast).
    std::vector<std::pair<double, std::size_t>> near;
    near.reserve(ring.size());
    for (std::size_t r = 0; r < ring.size(); ++r) {
      const double d = (pts[ring[r]] - pts[m]).squaredNorm();
      if (d > 0) near.emplace_back(d, r);
    }
    std::sort(near.begin(), near.end());
    std::size_t best = ring.size();
    for (const auto& [d, r] : near) {
      const Vec2& v = pts[ring[r]];
      bool clear = true;
      for (const auto& [a, b] : edges) {
        if (a == m || b == m || pts[a] == v || pts[b] == v) continue;
        if (meets(pts[m], v, pts[a], pts[b])) {
          clear = false;
          break;
        }
      }
      if (clear) {
        best = r;
        break;
      }
    }
    if (best == ring.size()) continue;  // no bridge: the hole is left out
    std::vector<std::uint32_t> spliced(ring.begin(), ring.begin() + static_cast<std::ptrdiff_t>(best) + 1);
    const std::size_t n = area.holes[h].size();
    for (std::size_t k = 0; k <= n; ++k) spliced.push_back(first[h] + static_cast<std::uint32_t>((m - first[h] + k) % n));
    spliced.insert(spliced.end(), ring.begin() + static_cast<std::ptrdiff_t>(best), ring.end());
    ring.swap(spliced);
    edges.emplace_back(m, ring[best]);
  }
}

}  // namespace

void triangulate(const Area& area, std::vector<Triangle>& out) {
  // Ear clipping of the outer loop, with the holes bridged into it.
  Loop2 pts = area.outer;
  for (const Loop2& h : area.holes) pts.insert(pts.end(), h.begin(), h.end());
  std::vector<std::uint32_t> ring(area.outer.size());
  for (std::size_t i = 0; i < ring.size(); ++i) ring[i] = static_cast<std::uint32_t>(i);
  if (!area.holes.empty()) bridge_holes(area, pts, ring);
  std::size_t guard = 0;
  while (ring.size() > 3 && guard < pts.size() * pts.size()) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const std::uint32_t a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i],
                          c = ring[(i + 1) % ring.size()];
      if (cross(pts[a], pts[b], pts[c]) <= 0) continue;
      bool ear = true;
      for (std::uint32_t k : ring) {
        // Bridges repeat points: a copy of a corner does not block the ear.
        if (pts[k] == pts[a] || pts[k] == pts[b] || pts[k] == pts[c]) continue;
        if (inside(pts[k], pts[a], pts[b], pts[c])) {
          ear = false;
          break;
        }
      }
      if (!ear) continue;
      out.push_back({a, b, c});
      ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;
    ++guard;
  }
  if (ring.size() == 3) out.push_back({ring[0], ring[1], ring[2]});
}

void add_face(Mesh& mesh, const Loop3& outer, const std::vector<Loop3>& holes) {
  (void)holes;
  if (outer.size() < 3) return;
  const Vec3 n = newell_normal(outer);
  if (n.norm() == 0) return;
  const Vec3 z = n.normalized();
  const Vec3 x = (std::fabs(z.x()) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0)).cross(z).normalized();
  const Vec3 y = z.cross(x);
  Area area;
  for (const Vec3& p : outer) area.outer.emplace_back(p.dot(x), p.dot(y));
  std::vector<Triangle> tris;
  triangulate(area, tris);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (const Vec3& p : outer) mesh.positions.push_back(p);
  for (const Triangle& t : tris) mesh.add_triangle(base + t[0], base + t[1], base + t[2]);
}

}  // namespace tessra::kernel
