// Booleans through CGAL's Polygon Mesh Processing (corefinement and plane
// clipping) on Surface_mesh with exact constructions: the points where
// operands cut each other are kept exact, so a result is a valid closed
// solid by construction and the next operation of a chain starts from it
// rather than from a rounded copy (rounded near-coincident features are
// what made chains of clippings fail). Rounding happens once, in to_mesh.
// Every CGAL failure (a broken precondition throws) becomes a reason.
#include "mesh_boolean.h"

#include <CGAL/Exact_predicates_exact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/repair_degeneracies.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <cmath>
#include <exception>

namespace tessra::kernel {

namespace {

using K = CGAL::Exact_predicates_exact_constructions_kernel;
using SurfaceMesh = CGAL::Surface_mesh<K::Point_3>;
namespace PMP = CGAL::Polygon_mesh_processing;

bool refuse(std::string* why, const char* reason) {
  if (why) *why = reason;
  return false;
}

bool refuse(std::string* why, const char* operand, const char* reason) {
  if (why) *why = std::string(operand) + " " + reason;
  return false;
}

// Edges of no length and triangles of no area (as rounded input can hold)
// are collapsed away, keeping the mesh closed.
void remove_degeneracies(SurfaceMesh& sm) {
  PMP::remove_degenerate_edges(sm);
  PMP::remove_degenerate_faces(sm);
  if (sm.has_garbage()) sm.collect_garbage();
}

// A kernel mesh as a closed, self-intersection-free, outward surface mesh.
// `operand` names it in reasons.
bool to_surface_mesh(const Mesh& in, double grid, SurfaceMesh& sm, const char* operand, std::string* why) {
  const Bounds b = in.bounds();
  if (in.empty() || b.empty() || !finite(b.min) || !finite(b.max)) return refuse(why, operand, "is empty or not finite");
  const double size = (b.max - b.min).norm();
  if (!(size > 0)) return refuse(why, operand, "has no extent");
  Mesh m = in;
  const double largest = std::max(b.min.cwiseAbs().maxCoeff(), b.max.cwiseAbs().maxCoeff());
  if (grid > 0 && std::isfinite(grid)) {
    // A power of two, so that the rounded points are exact doubles; none
    // when the coordinates are too large for the grid.
    const double g = std::exp2(std::round(std::log2(grid)));
    if (largest / g < 0x1p50)
      for (Vec3& p : m.positions) p = (p / g).array().round().matrix() * g;
  }
  // Vertices repeated per face (as the sweeps make them) become shared.
  // Only coincident ones: merging near ones would tear results of earlier
  // operations whose features lie close together.
  // (Relative to the coordinates too: a small part far from the origin
  // must not run out of grid cells.)
  m.weld(std::max(size, largest) * 1e-12);
  if (m.triangles.size() < 4) return refuse(why, operand, "has no volume");
  if (m.signed_volume() < 0) m.flip();
  std::vector<SurfaceMesh::Vertex_index> vertex(m.positions.size(), SurfaceMesh::null_vertex());
  sm.reserve(static_cast<SurfaceMesh::size_type>(m.positions.size()),
             static_cast<SurfaceMesh::size_type>(m.triangles.size() * 3 / 2),
             static_cast<SurfaceMesh::size_type>(m.triangles.size()));
  for (const Triangle& t : m.triangles) {
    SurfaceMesh::Vertex_index v[3];
    for (int k = 0; k < 3; ++k) {
      if (vertex[t[k]] == SurfaceMesh::null_vertex()) {
        const Vec3& p = m.positions[t[k]];
        vertex[t[k]] = sm.add_vertex(K::Point_3(p.x(), p.y(), p.z()));
      }
      v[k] = vertex[t[k]];
    }
    if (sm.add_face(v[0], v[1], v[2]) == SurfaceMesh::null_face())
      return refuse(why, operand, "is not a manifold mesh");
  }
  if (!CGAL::is_closed(sm)) return refuse(why, operand, "is not closed");
  remove_degeneracies(sm);
  if (sm.number_of_faces() < 4 || !CGAL::is_closed(sm)) return refuse(why, operand, "has no volume");
  if (PMP::does_self_intersect(sm)) return refuse(why, operand, "intersects itself");
  if (!PMP::does_bound_a_volume(sm)) return refuse(why, operand, "does not bound a volume");
  return true;
}

void to_mesh(const SurfaceMesh& sm, Mesh& out) {
  out = Mesh();
  out.positions.reserve(sm.number_of_vertices());
  std::vector<std::uint32_t> id(sm.num_vertices() + sm.number_of_removed_vertices(), 0);
  for (SurfaceMesh::Vertex_index v : sm.vertices()) {
    const K::Point_3& p = sm.point(v);
    id[v.idx()] = out.add_vertex(Vec3(CGAL::to_double(p.x()), CGAL::to_double(p.y()), CGAL::to_double(p.z())));
  }
  out.triangles.reserve(sm.number_of_faces());
  for (SurfaceMesh::Face_index f : sm.faces()) {
    std::uint32_t t[3];
    int k = 0;
    for (SurfaceMesh::Vertex_index v : CGAL::vertices_around_face(sm.halfedge(f), sm)) {
      if (k < 3) t[k] = id[v.idx()];
      ++k;
    }
    if (k == 3) out.add_triangle(t[0], t[1], t[2]);
  }
}

bool fail_with(std::string* why, const std::exception& e) {
  if (why) *why = std::string("boolean operation failed: ") + e.what();
  return false;
}

// A result as the next operation wants it: triangles only, no garbage.
void tidy(SurfaceMesh& sm) {
  if (sm.has_garbage()) sm.collect_garbage();
  if (!CGAL::is_triangle_mesh(sm)) PMP::triangulate_faces(sm);
  remove_degeneracies(sm);
}

}  // namespace

struct CsgSolid::Impl {
  SurfaceMesh mesh;
};

CsgSolid::CsgSolid() : impl_(std::make_unique<Impl>()) {}
CsgSolid::~CsgSolid() = default;
CsgSolid::CsgSolid(CsgSolid&&) noexcept = default;
CsgSolid& CsgSolid::operator=(CsgSolid&&) noexcept = default;

bool CsgSolid::empty() const { return impl_->mesh.number_of_faces() == 0; }
std::size_t CsgSolid::triangles() const { return impl_->mesh.number_of_faces(); }
void CsgSolid::to_mesh(Mesh& out) const { kernel::to_mesh(impl_->mesh, out); }

bool CsgSolid::assign(const Mesh& m, double grid, const char* operand, std::string* why) {
  if (m.triangles.size() > kCsgMaxTriangles) return refuse(why, operand, "is too large for a boolean operation");
  try {
    SurfaceMesh sm;
    if (!to_surface_mesh(m, grid, sm, operand, why)) return false;
    impl_->mesh = std::move(sm);
    return true;
  } catch (const std::exception& e) {
    return fail_with(why, e);
  }
}

bool CsgSolid::combine(const CsgSolid& other, CsgOp op, std::string* why) {
  if (triangles() + other.triangles() > kCsgMaxTriangles)
    return refuse(why, "operands too large for a boolean operation");
  if (empty() || other.empty()) return refuse(why, "operand is empty");
  try {
    // Corefinement refines both inputs: it works on copies, so that a
    // failure leaves both as they were.
    SurfaceMesh a = impl_->mesh, b = other.impl_->mesh, result;
    bool ok = false;
    switch (op) {
      case CsgOp::difference: ok = PMP::corefine_and_compute_difference(a, b, result); break;
      case CsgOp::union_: ok = PMP::corefine_and_compute_union(a, b, result); break;
      case CsgOp::intersection: ok = PMP::corefine_and_compute_intersection(a, b, result); break;
    }
    if (!ok) return refuse(why, "boolean operation gave no manifold result");
    tidy(result);
    impl_->mesh = std::move(result);
    return true;
  } catch (const std::exception& e) {
    return fail_with(why, e);
  }
}

bool CsgSolid::clip(const Vec3& point, const Vec3& normal, std::string* why) {
  if (!finite(point) || !finite(normal) || !(normal.norm() > 0)) return refuse(why, "clipping plane is degenerate");
  if (empty()) return refuse(why, "operand is empty");
  try {
    SurfaceMesh m = impl_->mesh;
    const K::Plane_3 plane(K::Point_3(point.x(), point.y(), point.z()), K::Vector_3(normal.x(), normal.y(), normal.z()));
    if (!PMP::clip(m, plane, CGAL::parameters::clip_volume(true)))
      return refuse(why, "clipping gave no manifold result");
    tidy(m);
    impl_->mesh = std::move(m);
    return true;
  } catch (const std::exception& e) {
    return fail_with(why, e);
  }
}

bool mesh_boolean(const Mesh& a, const Mesh& b, CsgOp op, double grid, Mesh& out, std::string* why) {
  CsgSolid first, second;
  if (!first.assign(a, grid, "first operand", why) || !second.assign(b, grid, "second operand", why) ||
      !first.combine(second, op, why))
    return false;
  first.to_mesh(out);
  return true;
}

bool mesh_self_intersects(const Mesh& m, double grid, std::string* why) {
  CsgSolid s;
  return !s.assign(m, grid, "mesh", why);
}

}  // namespace tessra::kernel
