// Triangle meshes while they are being built: double-precision positions,
// counter-clockwise triangles seen from outside.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "math.h"
#include "tessra/kernel/kernel.h"

namespace tessra::kernel {

using Triangle = std::array<std::uint32_t, 3>;

struct Mesh {
  std::vector<Vec3> positions;
  std::vector<Triangle> triangles;

  bool empty() const { return triangles.empty(); }
  std::uint32_t add_vertex(const Vec3& p) {
    positions.push_back(p);
    return static_cast<std::uint32_t>(positions.size() - 1);
  }
  // Leaves out triangles that repeat a vertex index.
  void add_triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (a != b && b != c && a != c) triangles.push_back({a, b, c});
  }
  void append(const Mesh& other);
  void append(const Mesh& other, const Transform& t);
  // Maps every position; flips the winding when t mirrors.
  void transform(const Transform& t);
  void flip();
  // Signed volume (positive for a closed mesh that faces outward).
  double signed_volume() const;
  // Every edge is used exactly twice, once in each direction.
  bool is_closed() const;
  Bounds bounds() const;
  // Merges vertices that lie within `epsilon` of each other (by grid
  // snapping) and drops triangles that become degenerate.
  void weld(double epsilon);
  // Makes triangles joined through edges that exactly two of them share
  // (by vertex index: weld first) turn the same way, then turns each piece
  // (triangles joined through any edge) to face outward (positive signed
  // volume), or inward with `inward` (the shell around a void).
  void orient_pieces(bool inward = false);
};

// A prism: the profile's areas in the xy plane of `frame`, swept along `direction` (the full
// extrusion vector, in the part's coordinates). Kept beside a part's mesh
// while the mesh is exactly this prism, for fast paths such as cutting
// openings in 2-D.
struct Prism {
  std::vector<Area> areas;
  Transform frame = Transform::Identity();
  Vec3 direction = Vec3::Zero();
  void transform(const Transform& t) {
    frame = t * frame;
    direction = t.linear() * direction;
  }
};

// The geometry of one representation item (or one piece of it).
struct Part {
  Mesh mesh;
  bool solid = true;  // meant to be a closed solid (false: a surface)
  std::optional<Colour> colour;
  // Colours per triangle (same length as mesh.triangles) where the item
  // colours its faces one by one; empty otherwise.
  std::vector<Colour> triangle_colours;
  std::uint64_t item_id = 0;
  std::optional<Prism> prism;
  void transform(const Transform& t) {
    mesh.transform(t);
    if (prism) prism->transform(t);
  }
};

}  // namespace tessra::kernel
