// Boolean operations on closed triangle meshes. This is the kernel's only
// door to the CGAL library (compiled in one translation unit of its own,
// because its templates are slow to compile): plain meshes in, plain meshes
// out, and an opaque solid that keeps exact coordinates from one operation
// to the next, so that a chain of operations (a wall clipped by several
// planes) never works on a rounded intermediate result.
#pragma once

#include <memory>
#include <string>

#include "mesh.h"

namespace tessra::kernel {

enum class CsgOp { difference, union_, intersection };

// Largest number of triangles, both operands together, that an operation
// takes on; beyond it the operation is refused (false, with a reason).
constexpr std::size_t kCsgMaxTriangles = 2'000'000;

// A closed solid in exact coordinates. Every operation either succeeds or
// leaves the solid as it was and says why.
class CsgSolid {
 public:
  CsgSolid();
  ~CsgSolid();
  CsgSolid(CsgSolid&&) noexcept;
  CsgSolid& operator=(CsgSolid&&) noexcept;

  // Takes a mesh. Its points are first rounded to multiples of `grid` (a
  // power of two near it; 0 leaves them), so that faces that were meant to
  // be flush with another operand's, and miss by a rounding, become flush
  // instead of leaving skins thinner than any tolerance; then coincident
  // points are merged. The mesh must then be closed, free of
  // self-intersections and bound a volume (one facing inward is turned
  // over). `operand` names it in the reason.
  bool assign(const Mesh& m, double grid, const char* operand, std::string* why);
  // this = this OP other.
  bool combine(const CsgSolid& other, CsgOp op, std::string* why);
  // Keeps the part on the side of the plane through `point` that `normal`
  // points away from, closed by a cap in the plane.
  bool clip(const Vec3& point, const Vec3& normal, std::string* why);
  bool empty() const;
  std::size_t triangles() const;
  // The solid rounded to doubles.
  void to_mesh(Mesh& out) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// a OP b into `out` (the same grid, checks and reasons as CsgSolid).
bool mesh_boolean(const Mesh& a, const Mesh& b, CsgOp op, double grid, Mesh& out, std::string* why);

// True when the mesh intersects itself (or is not a valid closed mesh at
// all, with the reason in *why). Used to decide whether many operands can
// go into one operation together.
bool mesh_self_intersects(const Mesh& m, double grid, std::string* why);

}  // namespace tessra::kernel
