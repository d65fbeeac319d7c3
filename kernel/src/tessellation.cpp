/*
 * Builds meshes and polylines from IFC indexed geometry, where faces or curve segments refer by
 * 1-based index into a shared Cartesian point list. Both face-set builders read the points through
 * point_list and map each face index through the optional PnIndex with Indexer. Faces with an
 * index out of range are dropped and counted for a single warning, and per-triangle colours from a
 * colour map are kept in step with the triangles actually added. finish runs once all faces are
 * in, and decides whether the part is solid and how it is oriented. indexed_poly_curve walks line
 * and arc segments in order, divides arcs into straight pieces and never repeats a point twice in
 * a row.
 */
#include "tessellation.h"

#include <cmath>

#include "triangulate.h"

namespace tessra::kernel {

namespace {

// The points of an IfcCartesianPointList2D/3D (2-D lists give z = 0).
std::vector<Vec3> point_list(Context& ctx, InstanceIndex list) {
  if (list == reader::kNoInstance) return {};
  Entity e(ctx, list);
  std::vector<double> flat;
  const std::size_t rows = e.real_rows("CoordList", 3, flat);
  ctx.spend(rows, list);
  std::vector<Vec3> out(rows);
  for (std::size_t i = 0; i < rows; ++i) out[i] = Vec3(flat[3 * i], flat[3 * i + 1], flat[3 * i + 2]);
  return out;
}

// Per-face colours from the IfcIndexedColourMap that maps onto the face
// set, if any: one colour per face, or empty.
std::vector<Colour> face_colours(Context& ctx, InstanceIndex face_set, std::size_t faces) {
  std::vector<Colour> out;
  const auto [begin, end] = ctx.referrers(face_set);
  for (auto r = begin; r != end; ++r) {
    if (!ctx.is(r->source, "IfcIndexedColourMap")) continue;
    Entity map(ctx, r->source);
    const double opacity = map.real("Opacity", 1.0);
    const InstanceIndex colours = map.ref("Colours");
    if (colours == reader::kNoInstance) continue;
    std::vector<double> rgb;
    std::size_t count;
    {
      Entity c(ctx, colours);
      count = c.real_rows("ColourList", 3, rgb);
    }
    // ColourIndex entries are 1-based rows of ColourList; for example k = 2 gives j = 3, reading
    // rgb[3..5]. A face with no entry, k < 1 or k > count keeps the default Colour{}, and every
    // face gets the map's single opacity.
    const auto index = map.integers("ColourIndex");
    out.assign(faces, Colour{});
    for (std::size_t f = 0; f < faces && f < index.size(); ++f) {
      const std::int64_t k = index[f];
      if (k < 1 || static_cast<std::uint64_t>(k) > count) continue;
      const std::size_t j = static_cast<std::size_t>(k - 1) * 3;
      out[f] = Colour{float(rgb[j]), float(rgb[j + 1]), float(rgb[j + 2]), float(opacity)};
    }
    // The first map that has a Colours list decides; a map without one is skipped so a later map
    // can still apply.
    return out;
  }
  return out;
}

// Maps a 1-based index (through PnIndex when given) to a point, or -1.
struct Indexer {
  const std::vector<Vec3>& points;
  const std::vector<std::int64_t>& pn;
  // Example: with pn = {5, 2}, i = 2 reads pn[1] = 2 and returns point 1 (0-based); i = 3 is
  // outside pn and gives -1 before the points are checked.
  std::int64_t operator()(std::int64_t i) const {
    if (!pn.empty()) {
      if (i < 1 || static_cast<std::uint64_t>(i) > pn.size()) return -1;
      i = pn[static_cast<std::size_t>(i - 1)];
    }
    if (i < 1 || static_cast<std::uint64_t>(i) > points.size()) return -1;
    return i - 1;
  }
};

// PnIndex, when the file writes one: files of the first IFC4 release put
// a list of normal index triples in its place, which is no point index.
std::vector<std::int64_t> point_index(const Entity& e) {
  const reader::Value v = e["PnIndex"];
  // Only the first element is inspected: a nested list there marks the normal-index form, which is
  // then ignored as if PnIndex were absent.
  if (v.kind() != reader::ValueKind::List || v.first().kind() == reader::ValueKind::List) return {};
  return e.integers("PnIndex");
}

void finish(Context& ctx, InstanceIndex item, std::optional<bool> closed_flag, Part& out) {
  Mesh& m = out.mesh;
  // The file's Closed flag can force solidity, but a mesh whose edges close up counts as solid
  // even when the flag is false or missing.
  const bool closed = closed_flag.value_or(false) || m.is_closed();
  out.solid = closed;
  // A negative signed volume means the triangles face inward, so the whole mesh is flipped to make
  // the volume positive.
  if (closed && m.signed_volume() < 0) m.flip();
  if (m.empty()) ctx.fail(item, "face set without a usable face");
}

bool triangulated(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const std::vector<Vec3> points = point_list(ctx, e.ref("Coordinates"));
  const std::vector<std::int64_t> pn = point_index(e);
  const Indexer index{points, pn};
  std::vector<double> tri;
  // The -1.0 fill turns a short or missing entry into an index the Indexer rejects, so that
  // triangle is counted as bad rather than read as garbage.
  const std::size_t count = e.real_rows("CoordIndex", 3, tri, -1.0);
  ctx.spend(count, item);
  Mesh& m = out.mesh;
  // Triangles index the point list directly, so points no triangle uses stay in positions.
  m.positions = points;
  std::vector<Colour> colours = face_colours(ctx, item, count);
  std::size_t bad = 0;
  for (std::size_t t = 0; t < count; ++t) {
    const std::int64_t a = index(std::int64_t(tri[3 * t])), b = index(std::int64_t(tri[3 * t + 1])),
                       c = index(std::int64_t(tri[3 * t + 2]));
    if (a < 0 || b < 0 || c < 0) {
      ++bad;
      continue;
    }
    const std::size_t before = m.triangles.size();
    m.add_triangle(std::uint32_t(a), std::uint32_t(b), std::uint32_t(c));
    // A colour is pushed only when add_triangle really grew the list, so triangle_colours stays
    // one per triangle when it drops a triangle.
    if (!colours.empty() && m.triangles.size() > before) out.triangle_colours.push_back(colours[t]);
  }
  if (bad) ctx.warn(ctx.describe(item) + ": " + std::to_string(bad) + " triangles with indices out of range left out");
  finish(ctx, item, e.boolean("Closed"), out);
  return true;
}

bool polygonal(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const std::vector<Vec3> points = point_list(ctx, e.ref("Coordinates"));
  const std::vector<std::int64_t> pn = point_index(e);
  const Indexer index{points, pn};
  const std::vector<InstanceIndex> faces = e.refs("Faces");
  ctx.spend(faces.size(), item);
  std::vector<Colour> colours = face_colours(ctx, item, faces.size());
  Mesh& m = out.mesh;
  std::size_t bad = 0;
  // Fails on the first index out of range and on loops of fewer than 3 points; the caller drops
  // the face for a bad outer loop but only the hole for a bad inner one.
  auto loop_of = [&](const std::vector<std::int64_t>& ids, Loop3& loop) {
    loop.clear();
    for (std::int64_t i : ids) {
      const std::int64_t k = index(i);
      if (k < 0) return false;
      loop.push_back(points[static_cast<std::size_t>(k)]);
    }
    return loop.size() >= 3;
  };
  Loop3 outer;
  std::vector<Loop3> holes;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    Entity face(ctx, faces[f]);
    if (!loop_of(face.integers("CoordIndex"), outer)) {
      ++bad;
      continue;
    }
    holes.clear();
    const reader::Value inner = face["InnerCoordIndices"];
    if (inner.kind() == reader::ValueKind::List) {
      for (reader::Value h = inner.first(); !h.is_missing(); h = h.next_sibling()) {
        std::vector<std::int64_t> ids;
        for (reader::Value v = h.first(); !v.is_missing(); v = v.next_sibling()) ids.push_back(v.integer());
        Loop3 loop;
        if (loop_of(ids, loop)) holes.push_back(std::move(loop));
      }
    }
    const std::size_t before = m.triangles.size();
    add_face(m, outer, holes);
    // Pads colours up to the new triangle count with this face's colour, however many triangles
    // the face produced.
    if (!colours.empty()) out.triangle_colours.resize(m.triangles.size(), colours[f]);
    (void)before;
  }
  if (bad) ctx.warn(ctx.describe(item) + ": " + std::to_string(bad) + " faces with indices out of range left out");
  // add_face gives each face vertices of its own, so exactly equal positions are merged here;
  // without this, finish could not see shared edges as closed.
  m.weld(0.0);
  finish(ctx, item, e.boolean("Closed"), out);
  return true;
}

}  // namespace

bool build_face_set(Context& ctx, InstanceIndex item, Part& out) {
  if (ctx.is(item, "IfcTriangulatedFaceSet")) return triangulated(ctx, item, out);
  if (ctx.is(item, "IfcPolygonalFaceSet")) return polygonal(ctx, item, out);
  return false;
}

bool indexed_poly_curve(Context& ctx, InstanceIndex curve, Loop3& out) {
  if (!ctx.is(curve, "IfcIndexedPolyCurve")) return false;
  Entity e(ctx, curve);
  const std::vector<Vec3> points = point_list(ctx, e.ref("Points"));
  auto push = [&](const Vec3& p) {
    // Consecutive segments sharing an end index would otherwise repeat that point.
    if (out.empty() || (out.back() - p).squaredNorm() > 0) out.push_back(p);
  };
  auto at = [&](std::int64_t i, Vec3& p) {
    if (i < 1 || static_cast<std::uint64_t>(i) > points.size()) return false;
    p = points[static_cast<std::size_t>(i - 1)];
    return true;
  };
  const reader::Value segments = e["Segments"];
  if (segments.kind() != reader::ValueKind::List) {
    for (const Vec3& p : points) push(p);
    return true;
  }
  for (reader::Value s = segments.first(); !s.is_missing(); s = s.next_sibling()) {
    if (s.kind() != reader::ValueKind::Typed) continue;
    const bool arc = reader::equals_nocase(s.type_keyword(), "IFCARCINDEX");
    std::vector<std::int64_t> ids;
    const reader::Value list = s.inner();
    for (reader::Value v = list.first(); !v.is_missing(); v = v.next_sibling()) ids.push_back(v.integer());
    Vec3 p, q, r;
    if (!arc) {
      for (std::int64_t i : ids)
        if (at(i, p)) push(p);
      continue;
    }
    if (ids.size() != 3 || !at(ids[0], p) || !at(ids[1], q) || !at(ids[2], r)) ctx.fail(curve, "arc segment with bad indices");
    // The circle through three points, in their plane.
    const Vec3 u = q - p, v = r - p;
    const Vec3 n = u.cross(v);
    const double n2 = n.squaredNorm();
    // Points in line have no circle through them; the arc becomes a straight piece from p to r,
    // leaving q out.
    if (n2 < 1e-24) {  // collinear: a straight piece
      push(p);
      push(r);
      continue;
    }
    // Circumcentre of p, q, r. Example: p = (1,0,0), q = (0,1,0), r = (-1,0,0) give u = (-1,1,0),
    // v = (-2,0,0), n = (0,0,2) and n2 = 4. Then 4·(n×u) + 2·(v×n) = (-8,0,0), divided by 8 and
    // added to p, gives the centre (0,0,0).
    const Vec3 centre = p + (v.squaredNorm() * n.cross(u) + u.squaredNorm() * v.cross(n)) / (2.0 * n2);
    const Vec3 x = (p - centre);
    const double radius = x.norm();
    const Vec3 axis = n.normalized();
    // Since the axis follows u × v, angles grow from p through q. In the example x = (1,0,0) and y
    // = (0,1,0), so q sits at π/2 and r at π, reached by way of q.
    const Vec3 y = axis.cross(x);
    auto angle_of = [&](const Vec3& w) {
      const Vec3 d = w - centre;
      double a = std::atan2(d.dot(y) / radius, d.dot(x) / radius);
      if (a < 0) a += 2 * kPi;
      return a;
    };
    const double end = angle_of(r);
    const int steps = ctx.arc_segments(radius, end);
    ctx.spend(static_cast<std::size_t>(steps), curve);
    for (int k = 0; k <= steps; ++k) {
      // Angles run from 0 (which reproduces p, dropped by push if it repeats the previous point)
      // up to end inclusive, which lands on r.
      const double a = end * k / steps;
      push(centre + std::cos(a) * x + std::sin(a) * y);
    }
  }
  return true;
}

}  // namespace tessra::kernel
