#include "triangulate.h"

#include <cmath>

namespace tessra::kernel {

namespace {

double cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

bool inside(const Vec2& p, const Vec2& a, const Vec2& b, const Vec2& c) {
  return cross(a, b, p) >= 0 && cross(b, c, p) >= 0 && cross(c, a, p) >= 0;
}

}  // namespace

void triangulate(const Area& area, std::vector<Triangle>& out) {
  // Ear clipping of the outer loop.
  const Loop2& pts = area.outer;
  std::vector<std::uint32_t> ring(pts.size());
  for (std::size_t i = 0; i < pts.size(); ++i) ring[i] = static_cast<std::uint32_t>(i);
  std::size_t guard = 0;
  while (ring.size() > 3 && guard < pts.size() * pts.size()) {
    bool clipped = false;
    for (std::size_t i = 0; i < ring.size(); ++i) {
      const std::uint32_t a = ring[(i + ring.size() - 1) % ring.size()], b = ring[i],
                          c = ring[(i + 1) % ring.size()];
      if (cross(pts[a], pts[b], pts[c]) <= 0) continue;
      bool ear = true;
      for (std::uint32_t k : ring) {
        if (k == a || k == b || k == c) continue;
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
