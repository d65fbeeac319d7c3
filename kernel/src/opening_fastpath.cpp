#include "opening_fastpath.h"

#include <clipper.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "profile.h"
#include "sweep.h"

namespace tessra::kernel {

namespace {

// A part seen as areas in the xy plane of `frame` swept along `dir`.
struct Sweep {
  Transform frame = Transform::Identity();    // sweep's own coordinates to the part's
  Transform inverse = Transform::Identity();  // and back
  Vec3 dir = Vec3::Zero();                    // in the part's coordinates
  Vec3 dir_local = Vec3::Zero();              // in the sweep's coordinates (z != 0)
  std::vector<Area> areas;
  bool orthonormal = false;  // frame is a rotation (or mirror) and the sweep runs along its z
};

// How far (as a share of the sweep's length) an opening may fall short of
// either face and still count as passing through; and the largest sine of
// the angle between directions taken as parallel.
constexpr double kCover = 1e-6;
constexpr double kParallel = 1e-6;

Sweep box_sweep(const Vec3& origin, const Vec3& u, const Vec3& v, const Vec3& w) {
  Sweep s;
  s.frame.linear().col(0) = u.normalized();
  s.frame.linear().col(1) = v.normalized();
  s.frame.linear().col(2) = w.normalized();
  s.frame.translation() = origin;
  s.inverse = s.frame.inverse();
  s.dir = w;
  s.dir_local = Vec3(0, 0, w.norm());
  const double a = u.norm(), b = v.norm();
  s.areas.push_back(Area{{Vec2(0, 0), Vec2(a, 0), Vec2(a, b), Vec2(0, b)}, {}});
  s.orthonormal = true;
  return s;
}

// The ways the prism can be cut through: along its sweep, and for a box
// along each of its edges.
std::vector<Sweep> sweeps(const Prism& p) {
  std::vector<Sweep> out;
  const Vec3& d = p.direction;
  const double len = d.norm();
  if (!(len > 0) || !finite(d)) return out;
  if (p.areas.size() == 1 && p.areas[0].holes.empty() && p.areas[0].outer.size() == 4) {
    Vec3 c[4];
    for (int i = 0; i < 4; ++i) c[i] = p.frame * Vec3(p.areas[0].outer[i].x(), p.areas[0].outer[i].y(), 0);
    const Vec3 e1 = c[1] - c[0], e2 = c[3] - c[0];
    const double l1 = e1.norm(), l2 = e2.norm();
    const double eps = 1e-9;
    if (l1 > 0 && l2 > 0 && (c[2] - (c[0] + e1 + e2)).norm() <= eps * (l1 + l2) &&
        std::fabs(e1.dot(e2)) <= eps * l1 * l2 && std::fabs(e1.dot(d)) <= eps * l1 * len &&
        std::fabs(e2.dot(d)) <= eps * l2 * len) {
      out.push_back(box_sweep(c[0], e1, e2, d));
      out.push_back(box_sweep(c[0], e2, d, e1));
      out.push_back(box_sweep(c[0], e1, d, e2));
      return out;
    }
  }
  Sweep s;
  s.frame = p.frame;
  if (std::fabs(s.frame.linear().determinant()) < 1e-300) return out;
  s.inverse = s.frame.inverse();
  s.dir = d;
  s.dir_local = s.inverse.linear() * d;
  if (!(std::fabs(s.dir_local.z()) > 1e-9 * s.dir_local.norm())) return out;
  s.areas = p.areas;
  out.push_back(std::move(s));
  return out;
}

// The cross-section of an opening prism swept parallel to the sweep and
// through all of it, in the sweep's plane.
std::optional<std::vector<Area>> fit_prism(const Sweep& s, const Part& o) {
  if (!o.prism) return std::nullopt;
  const Prism& p = *o.prism;
  const double lp = p.direction.norm(), ls = s.dir.norm();
  if (!(lp > 0) || p.direction.cross(s.dir).norm() > kParallel * lp * ls) return std::nullopt;
  double highest_start = -std::numeric_limits<double>::infinity();
  double lowest_end = std::numeric_limits<double>::infinity();
  auto project = [&](const Loop2& loop) {
    Loop2 flat;
    flat.reserve(loop.size());
    for (const Vec2& q : loop) {
      const Vec3 x = p.frame * Vec3(q.x(), q.y(), 0);
      const Vec3 l0 = s.inverse * x;
      const Vec3 l1 = s.inverse * (x + p.direction);
      const double t0 = l0.z() / s.dir_local.z(), t1 = l1.z() / s.dir_local.z();
      highest_start = std::max(highest_start, std::min(t0, t1));
      lowest_end = std::min(lowest_end, std::max(t0, t1));
      const Vec3 on_plane = l0 - t0 * s.dir_local;
      flat.emplace_back(on_plane.x(), on_plane.y());
    }
    return flat;
  };
  std::vector<Area> out;
  out.reserve(p.areas.size());
  for (const Area& a : p.areas) {
    Area f;
    f.outer = project(a.outer);
    for (const Loop2& h : a.holes) f.holes.push_back(project(h));
    out.push_back(std::move(f));
  }
  if (highest_start > kCover || lowest_end < 1 - kCover) return std::nullopt;
  return out;
}

// The cross-section of an opening that is a box aligned with the sweep's
// axes (its volume fills its bounds) and spans the sweep.
std::optional<std::vector<Area>> fit_box(const Sweep& s, const Part& o) {
  if (!s.orthonormal || o.mesh.empty()) return std::nullopt;
  Bounds b;
  for (const Vec3& p : o.mesh.positions) b.add(s.inverse * p);
  const Vec3 extent = b.max - b.min;
  const double box = extent.x() * extent.y() * extent.z();
  if (!(box > 0) || !std::isfinite(box)) return std::nullopt;
  const double length = std::fabs(s.dir_local.z());
  if (b.min.z() > kCover * length || b.max.z() < length * (1 - kCover)) return std::nullopt;
  if (std::fabs(o.mesh.signed_volume() - box) > 1e-6 * box || !o.mesh.is_closed()) return std::nullopt;
  return std::vector<Area>{Area{{Vec2(b.min.x(), b.min.y()), Vec2(b.max.x(), b.min.y()),
                                 Vec2(b.max.x(), b.max.y()), Vec2(b.min.x(), b.max.y())},
                                {}}};
}

// Plane areas to Clipper's integers and back. Coordinates stay within
// +-1e9 so Clipper keeps to 64-bit arithmetic; anything outside `range`
// is refused.
struct Scale {
  double range = 0, factor = 0;
  bool path(const Loop2& loop, bool reverse, ClipperLib::Path& out) const {
    out.clear();
    out.reserve(loop.size());
    for (const Vec2& p : loop) {
      if (!(std::fabs(p.x()) <= range) || !(std::fabs(p.y()) <= range)) return false;
      out.emplace_back(static_cast<ClipperLib::cInt>(std::llround(p.x() * factor)),
                       static_cast<ClipperLib::cInt>(std::llround(p.y() * factor)));
    }
    if (reverse) std::reverse(out.begin(), out.end());
    return true;
  }
  Loop2 loop(const ClipperLib::Path& path) const {
    Loop2 out;
    out.reserve(path.size());
    for (const ClipperLib::IntPoint& p : path) out.emplace_back(p.X / factor, p.Y / factor);
    return out;
  }
};

// Outer contours with their holes; islands inside holes become areas of
// their own.
void collect(const ClipperLib::PolyNode& node, const Scale& scale, std::vector<Area>& out) {
  for (const ClipperLib::PolyNode* outer : node.Childs) {
    Area a;
    a.outer = scale.loop(outer->Contour);
    for (const ClipperLib::PolyNode* hole : outer->Childs) {
      Loop2 h = scale.loop(hole->Contour);
      if (normalise_loop(h, false)) a.holes.push_back(std::move(h));
      collect(*hole, scale, out);
    }
    if (normalise_loop(a.outer, true)) out.push_back(std::move(a));
  }
}

}  // namespace

bool cut_through_openings(Part& part, std::vector<const Part*>& openings) {
  if (!part.prism || openings.empty()) return false;
  const std::vector<Sweep> ways = sweeps(*part.prism);
  // The way most openings pass through.
  std::size_t best = ways.size();
  std::vector<std::pair<std::size_t, std::vector<Area>>> fits, best_fits;
  for (std::size_t w = 0; w < ways.size(); ++w) {
    fits.clear();
    for (std::size_t i = 0; i < openings.size(); ++i) {
      std::optional<std::vector<Area>> f = fit_prism(ways[w], *openings[i]);
      if (!f) f = fit_box(ways[w], *openings[i]);
      if (f) fits.emplace_back(i, std::move(*f));
    }
    if (fits.size() > best_fits.size()) {
      best = w;
      best_fits.swap(fits);
    }
  }
  if (best == ways.size()) return false;
  const Sweep& s = ways[best];

  Scale scale;
  for (const Area& a : s.areas) {
    for (const Vec2& p : a.outer) scale.range = std::max({scale.range, std::fabs(p.x()), std::fabs(p.y())});
    for (const Loop2& h : a.holes)
      for (const Vec2& p : h) scale.range = std::max({scale.range, std::fabs(p.x()), std::fabs(p.y())});
  }
  if (!(scale.range > 0) || !std::isfinite(scale.range)) return false;
  scale.range *= 4;
  scale.factor = 1e9 / scale.range;

  ClipperLib::Clipper clipper;
  clipper.StrictlySimple(true);
  ClipperLib::Path path;
  for (const Area& a : s.areas) {
    if (!scale.path(a.outer, false, path)) return false;
    clipper.AddPath(path, ClipperLib::ptSubject, true);
    for (const Loop2& h : a.holes) {
      if (!scale.path(h, false, path)) return false;
      clipper.AddPath(path, ClipperLib::ptSubject, true);
    }
  }
  std::vector<bool> cut(openings.size(), false);
  ClipperLib::Paths paths;
  for (const auto& [index, areas] : best_fits) {
    // All of an opening's loops go in or none: a mirrored placement turns
    // an area over, so its loops are turned back.
    paths.clear();
    bool inside = true;
    for (const Area& a : areas) {
      const bool reverse = signed_area2(a.outer) < 0;
      paths.emplace_back();
      inside = inside && scale.path(a.outer, reverse, paths.back());
      for (const Loop2& h : a.holes) {
        paths.emplace_back();
        inside = inside && scale.path(h, reverse, paths.back());
      }
    }
    if (!inside) continue;
    clipper.AddPaths(paths, ClipperLib::ptClip, true);
    cut[index] = true;
  }
  if (std::find(cut.begin(), cut.end(), true) == cut.end()) return false;
  ClipperLib::PolyTree tree;
  if (!clipper.Execute(ClipperLib::ctDifference, tree, ClipperLib::pftNonZero, ClipperLib::pftNonZero)) return false;
  std::vector<Area> areas;
  collect(tree, scale, areas);

  part.mesh = prism_mesh(areas, s.dir_local);
  part.mesh.transform(s.frame);
  part.prism = Prism{std::move(areas), s.frame, s.dir};
  std::size_t kept = 0;
  for (std::size_t i = 0; i < openings.size(); ++i)
    if (!cut[i]) openings[kept++] = openings[i];
  openings.resize(kept);
  return true;
}

}  // namespace tessra::kernel
