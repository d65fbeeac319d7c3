#include "mesh.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace tessra::kernel {

void Mesh::append(const Mesh& other) { append(other, Transform::Identity()); }

void Mesh::append(const Mesh& other, const Transform& t) {
  const auto base = static_cast<std::uint32_t>(positions.size());
  positions.reserve(positions.size() + other.positions.size());
  for (const Vec3& p : other.positions) positions.push_back(t * p);
  const bool flip_winding = mirrors(t);
  triangles.reserve(triangles.size() + other.triangles.size());
  for (const Triangle& tri : other.triangles) {
    if (flip_winding)
      triangles.push_back({base + tri[0], base + tri[2], base + tri[1]});
    else
      triangles.push_back({base + tri[0], base + tri[1], base + tri[2]});
  }
}

void Mesh::transform(const Transform& t) {
  for (Vec3& p : positions) p = t * p;
  if (mirrors(t)) flip();
}

void Mesh::flip() {
  for (Triangle& t : triangles) std::swap(t[1], t[2]);
}

double Mesh::signed_volume() const {
  // Sum of tetrahedra against a point inside the bounds, which keeps the
  // terms small far from the origin.
  if (triangles.empty()) return 0.0;
  const Bounds b = bounds();
  const Vec3 o = (b.min + b.max) * 0.5;
  double v = 0;
  for (const Triangle& t : triangles) {
    const Vec3 a = positions[t[0]] - o, p = positions[t[1]] - o, q = positions[t[2]] - o;
    v += a.dot(p.cross(q));
  }
  return v / 6.0;
}

bool Mesh::is_closed() const {
  if (triangles.empty()) return false;
  // Vertices are compared by position: faces built with vertices of their
  // own still close when their corners coincide.
  struct PosHash {
    std::size_t operator()(const Vec3& p) const {
      const std::hash<double> h;
      return h(p.x()) * 73856093u ^ h(p.y()) * 19349663u ^ h(p.z()) * 83492791u;
    }
  };
  struct PosEq {
    bool operator()(const Vec3& a, const Vec3& b) const { return a == b; }
  };
  std::unordered_map<Vec3, std::uint32_t, PosHash, PosEq> ids;
  ids.reserve(positions.size());
  std::vector<std::uint32_t> id(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i)
    id[i] = ids.emplace(positions[i], static_cast<std::uint32_t>(ids.size())).first->second;
  // Each directed edge must appear once and its reverse once.
  std::unordered_map<std::uint64_t, int> edges;
  edges.reserve(triangles.size() * 3);
  auto key = [](std::uint32_t a, std::uint32_t b) { return (std::uint64_t(a) << 32) | b; };
  for (const Triangle& t : triangles) {
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t a = id[t[k]], b = id[t[(k + 1) % 3]];
      if (a == b) continue;
      if (++edges[key(a, b)] > 1) return false;
    }
  }
  for (const auto& [k, n] : edges) {
    (void)n;
    if (!edges.count((k << 32) | (k >> 32))) return false;
  }
  return true;
}

Bounds Mesh::bounds() const {
  Bounds b;
  for (const Vec3& p : positions) b.add(p);
  return b;
}

void Mesh::weld(double epsilon) {
  if (positions.empty() || !(epsilon > 0)) return;
  struct Key {
    std::int64_t x, y, z;
    bool operator==(const Key& o) const { return x == o.x && y == o.y && z == o.z; }
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      // Unsigned arithmetic: large cells would overflow a signed product.
      return std::size_t(k.x) * 73856093u ^ std::size_t(k.y) * 19349663u ^ std::size_t(k.z) * 83492791u;
    }
  };
  std::unordered_map<Key, std::uint32_t, Hash> seen;
  seen.reserve(positions.size());
  std::vector<std::uint32_t> remap(positions.size());
  std::vector<Vec3> kept;
  kept.reserve(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    const Vec3& p = positions[i];
    const Key k{std::llround(p.x() / epsilon), std::llround(p.y() / epsilon), std::llround(p.z() / epsilon)};
    auto [it, fresh] = seen.emplace(k, static_cast<std::uint32_t>(kept.size()));
    if (fresh) kept.push_back(p);
    remap[i] = it->second;
  }
  positions.swap(kept);
  std::vector<Triangle> tris;
  tris.reserve(triangles.size());
  for (const Triangle& t : triangles) {
    const Triangle r{remap[t[0]], remap[t[1]], remap[t[2]]};
    if (r[0] != r[1] && r[1] != r[2] && r[0] != r[2]) tris.push_back(r);
  }
  triangles.swap(tris);
}

}  // namespace tessra::kernel
