// Booleans through CGAL's Polygon Mesh Processing (corefinement and plane
// clipping) on Surface_mesh with exact predicates and inexact
// constructions: exact decisions keep the results topologically sound, and
// double-precision intersection points are what the kernel stores anyway.
// Every CGAL failure (a broken precondition throws) becomes a reason.
#include "csg.h"

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <CGAL/Polygon_mesh_processing/clip.h>
#include <CGAL/Polygon_mesh_processing/corefinement.h>
#include <CGAL/Polygon_mesh_processing/orientation.h>
#include <CGAL/Polygon_mesh_processing/repair_degeneracies.h>
#include <CGAL/Polygon_mesh_processing/self_intersections.h>
#include <CGAL/Polygon_mesh_processing/triangulate_faces.h>
#include <CGAL/Surface_mesh.h>
#include <CGAL/boost/graph/helpers.h>

#include <exception>

namespace tessra::kernel {

namespace {

using K = CGAL::Exact_predicates_inexact_constructions_kernel;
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

// Edges of no length and triangles of no area (near-coincident features
// rounded to doubles leave them) are collapsed away, keeping the mesh
// closed.
void remove_degeneracies(SurfaceMesh& sm) {
  PMP::remove_degenerate_edges(sm);
  PMP::remove_degenerate_faces(sm);
  if (sm.has_garbage()) sm.collect_garbage();
}

// A kernel mesh as a closed, self-intersection-free, outward surface mesh.
// `operand` names it in reasons.
bool to_surface_mesh(const Mesh& in, SurfaceMesh& sm, const char* operand, std::string* why) {
  const Bounds b = in.bounds();
  if (in.empty() || b.empty() || !finite(b.min) || !finite(b.max)) return refuse(why, operand, "is empty or not finite");
  const double size = (b.max - b.min).norm();
  if (!(size > 0)) return refuse(why, operand, "has no extent");
  Mesh m = in;
  // Vertices repeated per face (as the sweeps make them) become shared.
  // Only coincident ones: merging near ones would tear results of earlier
  // operations whose features lie close together.
  m.weld(size * 1e-12);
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
  if (PMP::does_self_intersect(sm)) {
    // Slivers left by earlier operations (features a rounding apart) are
    // collapsed or flipped away, moving no point by more than a hair's
    // breadth of the operand's size; then the test is made again.
    PMP::experimental::remove_almost_degenerate_faces(sm, -0.9999, 1e4, size * 1e-7);
    remove_degeneracies(sm);
    if (sm.number_of_faces() < 4 || !CGAL::is_closed(sm) || PMP::does_self_intersect(sm))
      return refuse(why, operand, "intersects itself");
  }
  if (!PMP::does_bound_a_volume(sm)) return refuse(why, operand, "does not bound a volume");
  return true;
}

void to_mesh(SurfaceMesh& sm, Mesh& out) {
  out = Mesh();
  remove_degeneracies(sm);
  if (!CGAL::is_triangle_mesh(sm)) PMP::triangulate_faces(sm);
  if (sm.has_garbage()) sm.collect_garbage();
  out.positions.reserve(sm.number_of_vertices());
  std::vector<std::uint32_t> id(sm.num_vertices(), 0);
  for (SurfaceMesh::Vertex_index v : sm.vertices()) {
    const K::Point_3& p = sm.point(v);
    id[v.idx()] = out.add_vertex(Vec3(p.x(), p.y(), p.z()));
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

}  // namespace

bool mesh_boolean(const Mesh& a, const Mesh& b, CsgOp op, Mesh& out, std::string* why) {
  if (a.triangles.size() + b.triangles.size() > kCsgMaxTriangles)
    return refuse(why, "operands too large for a boolean operation");
  try {
    SurfaceMesh ma, mb, result;
    if (!to_surface_mesh(a, ma, "first operand", why) || !to_surface_mesh(b, mb, "second operand", why))
      return false;
    bool ok = false;
    switch (op) {
      case CsgOp::difference: ok = PMP::corefine_and_compute_difference(ma, mb, result); break;
      case CsgOp::union_: ok = PMP::corefine_and_compute_union(ma, mb, result); break;
      case CsgOp::intersection: ok = PMP::corefine_and_compute_intersection(ma, mb, result); break;
    }
    if (!ok) return refuse(why, "boolean operation gave no manifold result");
    to_mesh(result, out);
    return true;
  } catch (const std::exception& e) {
    return fail_with(why, e);
  }
}

bool mesh_clip(const Mesh& a, const Vec3& point, const Vec3& normal, Mesh& out, std::string* why) {
  if (a.triangles.size() > kCsgMaxTriangles) return refuse(why, "operand too large for a boolean operation");
  if (!finite(point) || !finite(normal) || !(normal.norm() > 0)) return refuse(why, "clipping plane is degenerate");
  try {
    SurfaceMesh m;
    if (!to_surface_mesh(a, m, "operand", why)) return false;
    const K::Plane_3 plane(K::Point_3(point.x(), point.y(), point.z()), K::Vector_3(normal.x(), normal.y(), normal.z()));
    if (!PMP::clip(m, plane, CGAL::parameters::clip_volume(true)))
      return refuse(why, "clipping gave no manifold result");
    to_mesh(m, out);
    return true;
  } catch (const std::exception& e) {
    return fail_with(why, e);
  }
}

bool mesh_self_intersects(const Mesh& m, std::string* why) {
  try {
    SurfaceMesh sm;
    std::string reason;
    if (!to_surface_mesh(m, sm, "mesh", &reason)) {
      if (why) *why = reason;
      return true;
    }
    return false;
  } catch (const std::exception& e) {
    fail_with(why, e);
    return true;
  }
}

}  // namespace tessra::kernel
