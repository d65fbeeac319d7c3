// Exact-predicate Boolean operations on closed triangle meshes. This is the
// kernel's only door to the CGAL library (compiled in one translation unit
// of its own, because its templates are slow to compile): plain meshes in,
// plain meshes out.
#pragma once

#include <string>

#include "mesh.h"

namespace tessra::kernel {

enum class CsgOp { difference, union_, intersection };

// Largest number of triangles, both operands together, that an operation
// takes on; beyond it the operation is refused (false, with a reason).
constexpr std::size_t kCsgMaxTriangles = 2'000'000;

// a OP b into `out`. Both operands are welded first and must then be closed,
// free of self-intersections and bound a volume (one facing inward is turned
// over). False, with the reason in *why, when an operand is not such a mesh
// or the operation fails; `out` is then unspecified.
bool mesh_boolean(const Mesh& a, const Mesh& b, CsgOp op, Mesh& out, std::string* why);

// The part of the closed mesh `a` on the side of the plane through `point`
// that `normal` points away from, closed by a cap in the plane. Same checks
// and failure reporting as mesh_boolean.
bool mesh_clip(const Mesh& a, const Vec3& point, const Vec3& normal, Mesh& out, std::string* why);

// True when the closed mesh intersects itself (or is not a valid closed
// mesh at all, with the reason in *why). Used to decide whether many
// operands can go into one operation together.
bool mesh_self_intersects(const Mesh& m, std::string* why);

}  // namespace tessra::kernel
