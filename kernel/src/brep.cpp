#include "brep.h"

#include <cmath>
#include <unordered_map>

#include "curve.h"
#include "placement.h"
#include "surface.h"
#include "triangulate.h"

namespace tessra::kernel {

namespace {

// Reads faces into one mesh. Points are cached by instance: a point is
// shared by several faces.
class FaceReader {
 public:
  explicit FaceReader(Context& ctx) : ctx_(ctx) {}

  // The faces of a connected face set (IfcClosedShell, IfcOpenShell),
  // welded. `complete` turns false when a face could not be triangulated.
  Mesh shell(InstanceIndex shell, bool& complete) {
    Visit visit(ctx_, shell);
    std::vector<InstanceIndex> faces;
    {
      Entity s(ctx_, shell);
      faces = s.refs("CfsFaces");
    }
    if (faces.empty()) ctx_.fail(shell, "shell without faces");
    ctx_.spend(faces.size(), shell);
    Mesh m;
    for (InstanceIndex f : faces) {
      ctx_.check_cancel();
      if (!face(f, m)) complete = false;
    }
    m.weld(ctx_.tolerance() * 1e-3);
    return m;
  }

 private:
  Vec3 cached_point(InstanceIndex p) {
    auto it = points_.find(p);
    if (it != points_.end()) return it->second;
    const Vec3 v = point(ctx_, p);
    if (!finite(v)) ctx_.fail(p, "coordinate is not a number");
    points_.emplace(p, v);
    return v;
  }

  Vec3 vertex_point(InstanceIndex vertex) {
    Entity v(ctx_, vertex);
    const InstanceIndex g = v.ref("VertexGeometry");
    if (g == reader::kNoInstance) ctx_.fail(vertex, "vertex without a point");
    return cached_point(g);
  }

  // The edge's start and end vertices, following an oriented edge's
  // Orientation (its own EdgeStart and EdgeEnd are derived, written '*').
  void edge_ends(InstanceIndex edge, InstanceIndex& start, InstanceIndex& end, int depth = 0) {
    if (depth > 8) ctx_.fail(edge, "oriented edges nested too deep");
    Entity e(ctx_, edge);
    if (ctx_.is(edge, "IfcOrientedEdge")) {
      const InstanceIndex element = e.ref("EdgeElement");
      if (element == reader::kNoInstance) ctx_.fail(edge, "oriented edge without an edge");
      edge_ends(element, start, end, depth + 1);
      if (e.boolean("Orientation") == false) std::swap(start, end);
      return;
    }
    start = e.ref("EdgeStart");
    end = e.ref("EdgeEnd");
    if (start == reader::kNoInstance || end == reader::kNoInstance) ctx_.fail(edge, "edge without its vertices");
  }

  // Appends the points of an edge as it runs, without its end (where the
  // next edge of the loop starts). An IfcEdgeCurve on a curve follows the
  // curve between its vertices; other edges are straight.
  void edge_points(InstanceIndex edge, Loop3& out) {
    InstanceIndex start, end;
    edge_ends(edge, start, end);
    bool reversed = false;
    const InstanceIndex element = edge_element(edge, reversed);
    InstanceIndex geometry = reader::kNoInstance;
    bool same = true;
    if (ctx_.is(element, "IfcEdgeCurve")) {
      Entity e(ctx_, element);
      geometry = e.ref("EdgeGeometry");
      same = e.boolean("SameSense").value_or(true);
    }
    // Whether the curve runs the way the loop does.
    same = same != reversed;
    if (geometry == reader::kNoInstance || ctx_.is(geometry, "IfcLine") || ctx_.is(geometry, "IfcPolyline")) {
      // A straight edge, or a polyline through vertices the loop lists.
      if (ctx_.is(geometry, "IfcPolyline")) {
        Loop3 pts;
        curve_points(ctx_, geometry, pts);
        if (pts.size() > 2) {
          follow(pts, start, end, !same, out);
          return;
        }
      }
      out.push_back(vertex_point(start));
      return;
    }
    const Vec3 a = vertex_point(start), b = vertex_point(end);
    Loop3 pts;
    if (ctx_.is(geometry, "IfcCircle")) {
      // The arc from a to b, counter-clockwise about the circle's axis when
      // the edge runs with the curve.
      Entity c(ctx_, geometry);
      const Transform t = axis_placement(ctx_, c.ref("Position"));
      const double r = c.real("Radius");
      const Transform inv = t.inverse();
      const Vec3 from = inv * (same ? a : b), to = inv * (same ? b : a);
      const double a0 = std::atan2(from.y(), from.x());
      double a1 = std::atan2(to.y(), to.x());
      if (a1 <= a0 + 1e-12) a1 += 2 * kPi;
      const int n = ctx_.arc_segments(r, a1 - a0);
      for (int k = 0; k <= n; ++k) {
        const double ang = a0 + (a1 - a0) * k / n;
        pts.push_back(t * Vec3(r * std::cos(ang), r * std::sin(ang), 0));
      }
      if (!same) std::reverse(pts.begin(), pts.end());
    } else {
      curve_points(ctx_, geometry, pts);
      if (!same) std::reverse(pts.begin(), pts.end());
    }
    if (pts.size() < 2) {
      out.push_back(a);
      return;
    }
    // The vertices are the edge's true ends.
    pts.front() = a;
    pts.back() = b;
    out.insert(out.end(), pts.begin(), pts.end() - 1);
  }

  // A polyline edge: its points from the start vertex to the end vertex.
  void follow(Loop3& pts, InstanceIndex start, InstanceIndex end, bool reversed, Loop3& out) {
    if (reversed) std::reverse(pts.begin(), pts.end());
    pts.front() = vertex_point(start);
    pts.back() = vertex_point(end);
    out.insert(out.end(), pts.begin(), pts.end() - 1);
  }

  // The edge an oriented edge stands for (itself for a plain edge), and
  // whether the oriented edges turn it around.
  InstanceIndex edge_element(InstanceIndex edge, bool& reversed, int depth = 0) {
    if (depth > 8 || !ctx_.is(edge, "IfcOrientedEdge")) return edge;
    Entity e(ctx_, edge);
    if (e.boolean("Orientation") == false) reversed = !reversed;
    return edge_element(e.ref("EdgeElement"), reversed, depth + 1);
  }

  // The points of a loop in order (empty for a vertex loop).
  void loop_points(InstanceIndex loop, Loop3& out) {
    out.clear();
    Entity l(ctx_, loop);
    if (ctx_.is(loop, "IfcPolyLoop")) {
      const auto pts = l.refs("Polygon");
      ctx_.spend(pts.size(), loop);
      for (InstanceIndex p : pts) out.push_back(cached_point(p));
    } else if (ctx_.is(loop, "IfcEdgeLoop")) {
      const auto edges = l.refs("EdgeList");
      ctx_.spend(edges.size(), loop);
      for (InstanceIndex edge : edges) edge_points(edge, out);
    } else if (!ctx_.is(loop, "IfcVertexLoop")) {
      ctx_.fail(loop, "loop type not supported");
    }
    // A loop that repeats its first point at the end.
    while (out.size() > 1 && out.back() == out.front()) out.pop_back();
  }

  // Adds one IfcFace: the outer bound (IfcFaceOuterBound, else the loop
  // enclosing the most area) and its holes; a bound whose Orientation is
  // false runs reversed.
  bool face(InstanceIndex f, Mesh& m) {
    std::vector<InstanceIndex> bounds;
    InstanceIndex surface = reader::kNoInstance;
    bool same_sense = true;
    {
      Entity e(ctx_, f);
      bounds = e.refs("Bounds");
      if (ctx_.is(f, "IfcFaceSurface")) {
        surface = e.ref("FaceSurface");
        same_sense = e.boolean("SameSense").value_or(true);
      }
    }
    loops_.resize(std::max(loops_.size(), bounds.size()));
    std::size_t used = 0, marked = SIZE_MAX, largest = SIZE_MAX;
    double largest_size = -1;
    for (InstanceIndex b : bounds) {
      InstanceIndex loop;
      bool forward;
      {
        Entity e(ctx_, b);
        loop = e.ref("Bound");
        forward = e.boolean("Orientation") != false;
      }
      if (loop == reader::kNoInstance) continue;
      Loop3& pts = loops_[used];
      loop_points(loop, pts);
      if (pts.size() < 3) continue;
      if (!forward) std::reverse(pts.begin(), pts.end());
      if (marked == SIZE_MAX && ctx_.is(b, "IfcFaceOuterBound")) marked = used;
      const double size = newell_normal(pts).norm();
      if (size > largest_size) {
        largest_size = size;
        largest = used;
      }
      ++used;
    }
    const std::size_t outer = marked != SIZE_MAX ? marked : largest;
    const bool spline = surface != reader::kNoInstance && ctx_.is(surface, "IfcBSplineSurface");
    if (outer == SIZE_MAX) {
      // A B-spline face without usable bounds is its whole surface.
      return spline ? curved_face(ctx_, surface, same_sense, {}, {}, m) : true;
    }
    if (spline) {
      // On a curved surface the other bounds are holes: the surface's
      // parameters tell inside from outside, a plane cannot.
      holes_.clear();
      for (std::size_t k = 0; k < used; ++k)
        if (k != outer) holes_.push_back(loops_[k]);
      return curved_face(ctx_, surface, same_sense, loops_[outer], holes_, m);
    }
    // A bound outside the outer one (a second outer bound, which is
    // invalid but written) is a face of its own, not a hole.
    holes_.clear();
    bool complete = true;
    for (std::size_t k = 0; k < used; ++k) {
      if (k == outer) continue;
      if (encloses(loops_[outer], loops_[k]))
        holes_.push_back(loops_[k]);
      else
        complete = add_face(m, loops_[k]) && complete;
    }
    if (surface != reader::kNoInstance && curved_face(ctx_, surface, same_sense, loops_[outer], holes_, m))
      return complete;
    const bool whole = add_face(m, loops_[outer], holes_) || newell_normal(loops_[outer]).norm() == 0;
    return whole && complete;
  }

  // One of the first few points of `inner` lies inside `loop`, seen along
  // the loop's normal (a hole may touch the outer bound at a point).
  static bool encloses(const Loop3& loop, const Loop3& inner) {
    const Vec3 n = newell_normal(loop);
    if (!(n.norm() > 0)) return true;
    const Vec3 z = n.normalized();
    const Vec3 x = (std::fabs(z.x()) < 0.9 ? Vec3(1, 0, 0) : Vec3(0, 1, 0)).cross(z).normalized();
    const Vec3 y = z.cross(x);
    for (std::size_t k = 0; k < inner.size() && k < 8; ++k) {
      const double px = inner[k].dot(x), py = inner[k].dot(y);
      bool inside = false;
      for (std::size_t i = 0, j = loop.size() - 1; i < loop.size(); j = i++) {
        const double xi = loop[i].dot(x), yi = loop[i].dot(y), xj = loop[j].dot(x), yj = loop[j].dot(y);
        if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) return true;
    }
    return false;
  }

  Context& ctx_;
  std::unordered_map<InstanceIndex, Vec3> points_;
  std::vector<Loop3> loops_;
  std::vector<Loop3> holes_;
};

void note_incomplete(Context& ctx, InstanceIndex item, bool complete) {
  if (!complete) ctx.warn(ctx.describe(item) + ": some faces could not be triangulated in full");
}

// A shell that should close: its pieces face outward (or into the void).
Mesh closed_shell(FaceReader& reader, InstanceIndex shell, bool inward, bool& complete) {
  Mesh m = reader.shell(shell, complete);
  m.orient_pieces(inward);
  return m;
}

}  // namespace

bool build_brep(Context& ctx, InstanceIndex item, Part& out) {
  // Faceted breps, and advanced breps whose curved faces are sampled from
  // their surfaces.
  const bool brep = ctx.is(item, "IfcManifoldSolidBrep");
  const bool shells = ctx.is(item, "IfcShellBasedSurfaceModel");
  const bool faces = ctx.is(item, "IfcFaceBasedSurfaceModel");
  if (!brep && !shells && !faces) return false;
  FaceReader reader(ctx);
  bool complete = true;
  std::vector<InstanceIndex> parts, voids;
  {
    Entity e(ctx, item);
    if (brep) {
      const InstanceIndex outer = e.ref("Outer");
      if (outer == reader::kNoInstance) ctx.fail(item, "brep without an outer shell");
      parts.push_back(outer);
      if (ctx.is(item, "IfcFacetedBrepWithVoids") || ctx.is(item, "IfcAdvancedBrepWithVoids"))
        voids = e.refs("Voids");
    } else {
      parts = e.refs(shells ? "SbsmBoundary" : "FbsmFaces");
    }
  }
  if (parts.empty()) ctx.fail(item, "no shells");
  if (brep) {
    out.mesh = closed_shell(reader, parts[0], false, complete);
    for (InstanceIndex v : voids) out.mesh.append(closed_shell(reader, v, true, complete));
    out.solid = true;
    note_incomplete(ctx, item, complete);
    return true;
  }
  // Surface models: every closed shell (by its faces, whatever its type
  // says) is turned outward; the item is a solid only when all its shells
  // close.
  bool all_closed = true;
  for (InstanceIndex s : parts) {
    Mesh m = reader.shell(s, complete);
    // Faces may be written either way round: make them agree first.
    m.orient_pieces(false);
    all_closed = all_closed && m.is_closed();
    out.mesh.append(m);
  }
  out.solid = all_closed;
  note_incomplete(ctx, item, complete);
  return true;
}

}  // namespace tessra::kernel
