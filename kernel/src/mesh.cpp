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

namespace tessra::kernel {

void Mesh::orient_pieces(bool inward) {
  const std::size_t count = triangles.size();
  if (count == 0) return;
  // Every edge once, by its sorted vertex pair; edges shared by exactly two
  // triangles join them.
  struct Use {
    std::uint64_t key;
    std::uint32_t triangle;
    bool forward;  // runs from the lower vertex index to the higher
  };
  std::vector<Use> uses;
  uses.reserve(count * 3);
  for (std::size_t t = 0; t < count; ++t) {
    for (int k = 0; k < 3; ++k) {
      const std::uint32_t a = triangles[t][k], b = triangles[t][(k + 1) % 3];
      const std::uint32_t lo = std::min(a, b), hi = std::max(a, b);
      uses.push_back({(std::uint64_t(lo) << 32) | hi, static_cast<std::uint32_t>(t), a < b});
    }
  }
  std::sort(uses.begin(), uses.end(), [](const Use& x, const Use& y) { return x.key < y.key; });
  // Neighbours: (triangle << 1) | same-direction, per triangle, up to three.
  constexpr std::uint64_t kNone = ~std::uint64_t(0);
  std::vector<std::array<std::uint64_t, 3>> next(count, {kNone, kNone, kNone});
  auto link = [&](std::uint32_t t, std::uint64_t v) {
    for (auto& slot : next[t])
      if (slot == kNone) {
        slot = v;
        return;
      }
  };
  for (std::size_t i = 0; i < uses.size();) {
    std::size_t j = i + 1;
    while (j < uses.size() && uses[j].key == uses[i].key) ++j;
    if (j - i == 2 && uses[i].triangle != uses[i + 1].triangle) {
      const bool same = uses[i].forward == uses[i + 1].forward;
      link(uses[i].triangle, (std::uint64_t(uses[i + 1].triangle) << 1) | same);
      link(uses[i + 1].triangle, (std::uint64_t(uses[i].triangle) << 1) | same);
    }
    i = j;
  }
  // Walk each patch (joined through edges of exactly two triangles),
  // flipping neighbours that run the same way across their shared edge.
  std::vector<std::int8_t> flipped(count, -1);
  std::vector<std::uint32_t> stack;
  for (std::size_t seed = 0; seed < count; ++seed) {
    if (flipped[seed] >= 0) continue;
    stack.assign(1, static_cast<std::uint32_t>(seed));
    flipped[seed] = 0;
    while (!stack.empty()) {
      const std::uint32_t t = stack.back();
      stack.pop_back();
      if (flipped[t]) std::swap(triangles[t][1], triangles[t][2]);
      for (std::uint64_t v : next[t]) {
        if (v == kNone) continue;
        const auto n = static_cast<std::uint32_t>(v >> 1);
        if (flipped[n] >= 0) continue;
        flipped[n] = static_cast<std::int8_t>(flipped[t] ^ static_cast<int>(v & 1));
        stack.push_back(n);
      }
    }
  }
  // Pieces: triangles joined through any shared edge, so patches that meet
  // along edges of more than two faces (solids touching along an edge or
  // a face) are turned together, by the volume they enclose together.
  std::vector<std::uint32_t> root(count);
  for (std::size_t t = 0; t < count; ++t) root[t] = static_cast<std::uint32_t>(t);
  auto find = [&](std::uint32_t t) {
    while (root[t] != t) t = root[t] = root[root[t]];
    return t;
  };
  for (std::size_t i = 0; i < uses.size();) {
    std::size_t j = i + 1;
    for (; j < uses.size() && uses[j].key == uses[i].key; ++j) root[find(uses[j].triangle)] = find(uses[i].triangle);
    i = j;
  }
  std::vector<double> volume(count, 0.0);
  std::vector<Vec3> origin(count);
  std::vector<char> seen(count, 0);
  for (std::size_t t = 0; t < count; ++t) {
    const std::uint32_t r = find(static_cast<std::uint32_t>(t));
    const Triangle& tri = triangles[t];
    if (!seen[r]) {
      seen[r] = 1;
      origin[r] = positions[tri[0]];
    }
    const Vec3& o = origin[r];
    volume[r] += (positions[tri[0]] - o).dot((positions[tri[1]] - o).cross(positions[tri[2]] - o));
  }
  for (std::size_t t = 0; t < count; ++t)
    if ((volume[find(static_cast<std::uint32_t>(t))] < 0) != inward) std::swap(triangles[t][1], triangles[t][2]);
}

}  // namespace tessra::kernel
