#include "sweep.h"

#include <algorithm>
#include <cmath>

#include "curve.h"
#include "placement.h"
#include "triangulate.h"

namespace tessra::kernel {

void orient_areas(std::vector<Area>& areas) {
  for (Area& a : areas) {
    if (signed_area2(a.outer) < 0) std::reverse(a.outer.begin(), a.outer.end());
    for (Loop2& h : a.holes)
      if (signed_area2(h) > 0) std::reverse(h.begin(), h.end());
  }
}

Mesh sweep_profile(const Profile& profile, const std::vector<Section>& sections, bool closed,
                   const std::vector<char>* pinned, bool& complete, const Profile* end) {
  Mesh m;
  // The profile's rings in order: for each area its outer loop and holes,
  // then the open curve; each with its first point's number.
  struct Ring {
    const Loop2* points;
    std::uint32_t first;
    bool loop;
  };
  std::vector<Ring> rings;
  std::uint32_t count = 0;
  for (const Area& a : profile.areas) {
    rings.push_back({&a.outer, count, true});
    count += static_cast<std::uint32_t>(a.outer.size());
    for (const Loop2& h : a.holes) {
      rings.push_back({&h, count, true});
      count += static_cast<std::uint32_t>(h.size());
    }
  }
  if (profile.open_curve.size() >= 2) {
    rings.push_back({&profile.open_curve, count, false});
    count += static_cast<std::uint32_t>(profile.open_curve.size());
  }
  const std::size_t stations = sections.size();
  if (stations < 2 || count == 0) return m;
  const bool has_pins = pinned && pinned->size() == count;
  m.positions.reserve(stations * count);
  // The end profile's points in ring order (the caller matched its loops).
  std::vector<Vec2> to;
  if (end) {
    to.reserve(count);
    for (const Area& a : end->areas) {
      to.insert(to.end(), a.outer.begin(), a.outer.end());
      for (const Loop2& h : a.holes) to.insert(to.end(), h.begin(), h.end());
    }
    if (end->open_curve.size() >= 2) to.insert(to.end(), end->open_curve.begin(), end->open_curve.end());
    if (to.size() != count) to.clear();
  }
  for (std::size_t k = 0; k < stations; ++k) {
    const Section& s = sections[k];
    const double t = to.empty() ? 0.0 : double(k) / double(stations - 1);
    std::size_t i = 0;
    for (const Ring& r : rings)
      for (const Vec2& p : *r.points) {
        const Vec2 q = to.empty() ? p : Vec2((1 - t) * p + t * to[i]);
        ++i;
        m.positions.push_back(s.origin + q.x() * s.x + q.y() * s.y);
      }
  }
  auto vertex = [&](std::size_t station, std::uint32_t point) {
    if (closed && station == stations) station = 0;
    if (has_pins && (*pinned)[point]) station = 0;
    return static_cast<std::uint32_t>(station * count + point);
  };
  const std::size_t spans = closed ? stations : stations - 1;
  for (const Ring& r : rings) {
    const auto n = static_cast<std::uint32_t>(r.points->size());
    const std::uint32_t edges = r.loop ? n : n - 1;
    for (std::size_t k = 0; k < spans; ++k) {
      for (std::uint32_t j = 0; j < edges; ++j) {
        const std::uint32_t a = r.first + j, b = r.first + (j + 1) % n;
        const std::uint32_t v0 = vertex(k, a), v1 = vertex(k, b), v2 = vertex(k + 1, b), v3 = vertex(k + 1, a);
        m.add_triangle(v0, v1, v2);
        m.add_triangle(v0, v2, v3);
      }
    }
  }
  if (closed) return m;
  std::uint32_t first = 0;
  std::vector<Triangle> tris;
  for (const Area& a : profile.areas) {
    tris.clear();
    if (!triangulate(a, tris)) complete = false;
    for (const Triangle& t : tris) {
      m.add_triangle(vertex(0, first + t[0]), vertex(0, first + t[2]), vertex(0, first + t[1]));
      m.add_triangle(vertex(stations - 1, first + t[0]), vertex(stations - 1, first + t[1]),
                     vertex(stations - 1, first + t[2]));
    }
    first += static_cast<std::uint32_t>(a.outer.size());
    for (const Loop2& h : a.holes) first += static_cast<std::uint32_t>(h.size());
  }
  return m;
}

namespace {

// Every point of the profile, in ring order.
template <typename F>
void each_point(const Profile& p, F&& f) {
  for (const Area& a : p.areas) {
    for (const Vec2& v : a.outer) f(v);
    for (const Loop2& h : a.holes)
      for (const Vec2& v : h) f(v);
  }
  if (p.open_curve.size() >= 2)
    for (const Vec2& v : p.open_curve) f(v);
}

std::size_t point_count(const Profile& p) {
  std::size_t n = 0;
  each_point(p, [&](const Vec2&) { ++n; });
  return n;
}

void note_incomplete(Context& ctx, InstanceIndex item, bool complete) {
  if (!complete) ctx.warn(ctx.describe(item) + ": part of the profile could not be triangulated");
}

Profile swept_profile(Context& ctx, InstanceIndex item, const Entity& e) {
  const InstanceIndex def = e.ref("SweptArea");
  if (def == reader::kNoInstance) ctx.fail(item, "swept solid without a profile");
  Profile p = profile(ctx, def);
  if (p.empty()) ctx.fail(item, "profile without area");
  orient_areas(p.areas);
  return p;
}

// The end profile of a tapered sweep, which must match the start one
// point for point; nullopt (with a note) when it does not.
std::optional<Profile> end_profile(Context& ctx, InstanceIndex item, const Entity& e, const Profile& start) {
  const InstanceIndex def = e.ref("EndSweptArea");
  if (def == reader::kNoInstance) ctx.fail(item, "tapered sweep without an end profile");
  std::optional<Profile> end = matching_end_profile(start, profile(ctx, def));
  if (!end) ctx.warn(ctx.describe(item) + ": end profile does not match the start profile; swept without taper");
  return end;
}

bool extruded_area_solid(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const double depth = e.real("Depth");
  Vec3 dir = direction(ctx, e.ref("ExtrudedDirection"));
  if (!(dir.norm() > 1e-12)) ctx.fail(item, "extrusion without a direction");
  if (!(depth > 0) || !std::isfinite(depth)) ctx.fail(item, "extrusion without depth");
  dir = dir.normalized() * depth;
  // A direction in the profile's plane sweeps no volume.
  if (!(std::fabs(dir.z()) > 1e-9 * depth)) ctx.fail(item, "extrusion direction lies in the profile plane");
  const Profile p = swept_profile(ctx, item, e);
  ctx.spend(2 * point_count(p), item);
  const bool tapered = ctx.is(item, "IfcExtrudedAreaSolidTapered");
  std::optional<Profile> end;
  if (tapered) end = end_profile(ctx, item, e, p);
  bool complete = true;
  out.mesh = prism_mesh(p, dir, complete, end ? &*end : nullptr);
  note_incomplete(ctx, item, complete);
  out.solid = !p.areas.empty();
  if (!tapered && out.solid && complete && p.open_curve.size() < 2) {
    // A sheared prism is still exactly its areas and extrusion vector.
    out.prism = Prism{p.areas, Transform::Identity(), dir};
  }
  out.transform(axis_placement(ctx, e.ref("Position")));
  return true;
}

}  // namespace

Mesh prism_mesh(const Profile& profile, const Vec3& dir, bool& complete, const Profile* end) {
  Section top;
  top.origin = dir;
  Mesh m = sweep_profile(profile, {Section{}, top}, false, nullptr, complete, end);
  if (dir.z() < 0) m.flip();  // swept downwards: the stations advance against x cross y
  return m;
}

namespace {

// A closed loop with `n` points spaced evenly along its length from its
// first point (a circle of another radius divided into as many segments
// as the start profile's).
Loop2 resample(const Loop2& loop, std::size_t n) {
  const std::size_t m = loop.size();
  std::vector<double> at(m + 1, 0.0);
  for (std::size_t i = 0; i < m; ++i) at[i + 1] = at[i] + (loop[(i + 1) % m] - loop[i]).norm();
  Loop2 out;
  out.reserve(n);
  std::size_t i = 0;
  for (std::size_t k = 0; k < n; ++k) {
    const double s = at[m] * double(k) / double(n);
    while (i + 1 < m && at[i + 1] <= s) ++i;
    const double len = at[i + 1] - at[i];
    const double t = len > 0 ? (s - at[i]) / len : 0.0;
    out.push_back(loop[i] + t * (loop[(i + 1) % m] - loop[i]));
  }
  return out;
}

}  // namespace

std::optional<Profile> matching_end_profile(const Profile& start, Profile end) {
  orient_areas(end.areas);
  bool same = end.areas.size() == start.areas.size() && end.open_curve.size() == start.open_curve.size();
  for (std::size_t a = 0; same && a < end.areas.size(); ++a)
    same = end.areas[a].holes.size() == start.areas[a].holes.size();
  if (!same) return std::nullopt;
  // Loops of the same shape may still be divided differently (arcs of
  // other radii): the end's are then spread over the start's points.
  auto match = [](const Loop2& from, Loop2& to) {
    if (to.size() != from.size() && to.size() >= 3 && from.size() >= 3) to = resample(to, from.size());
  };
  for (std::size_t a = 0; a < end.areas.size(); ++a) {
    match(start.areas[a].outer, end.areas[a].outer);
    for (std::size_t h = 0; h < end.areas[a].holes.size(); ++h) match(start.areas[a].holes[h], end.areas[a].holes[h]);
  }
  return end;
}

Mesh prism_mesh(const std::vector<Area>& areas, const Vec3& dir) {
  Profile p;
  p.areas = areas;
  orient_areas(p.areas);
  bool complete = true;
  return prism_mesh(p, dir, complete);
}

Mesh revolve_profile(const Profile& profile, const Vec3& point, const Vec3& axis, double angle, int segments,
                     bool& complete, const Profile* end) {
  const bool full = !end && std::fabs(angle) >= 2 * kPi - 1e-9;
  if (full) angle = angle < 0 ? -2 * kPi : 2 * kPi;
  segments = std::max(segments, full ? 3 : 1);
  const std::size_t stations = static_cast<std::size_t>(segments) + (full ? 0 : 1);
  std::vector<Section> sections(stations);
  for (std::size_t k = 0; k < stations; ++k) {
    const Eigen::AngleAxisd r(angle * double(k) / segments, axis);
    const Eigen::Matrix3d rot = r.toRotationMatrix();
    sections[k].origin = point - rot * point;
    sections[k].x = rot * Vec3::UnitX();
    sections[k].y = rot * Vec3::UnitY();
  }
  // Points on the axis stay where they are at every station.
  double extent = 0;
  each_point(profile, [&](const Vec2& v) { extent = std::max(extent, (Vec3(v.x(), v.y(), 0) - point).norm()); });
  const double eps = 1e-9 * std::max(extent, 1e-300);
  auto on_axis = [&](const Vec2& v) {
    const Vec3 d = Vec3(v.x(), v.y(), 0) - point;
    return (d - d.dot(axis) * axis).norm() <= eps;
  };
  std::vector<char> pinned;
  each_point(profile, [&](const Vec2& v) { pinned.push_back(on_axis(v)); });
  if (end) {
    // A point stays put only when it is on the axis at both ends.
    std::size_t i = 0;
    each_point(*end, [&](const Vec2& v) {
      if (i < pinned.size()) pinned[i] = pinned[i] && on_axis(v);
      ++i;
    });
  }
  Mesh m = sweep_profile(profile, sections, full, &pinned, complete, end);
  if (m.signed_volume() < 0) m.flip();
  return m;
}

namespace {

bool revolved_area_solid(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const Profile p = swept_profile(ctx, item, e);
  const InstanceIndex axis_placement_ref = e.ref("Axis");
  if (axis_placement_ref == reader::kNoInstance) ctx.fail(item, "revolution without an axis");
  Vec3 origin, axis;
  {
    Entity a(ctx, axis_placement_ref);
    const InstanceIndex location = a.ref("Location");
    origin = location == reader::kNoInstance ? Vec3(Vec3::Zero()) : point(ctx, location);
    const InstanceIndex d = a.ref("Axis");
    axis = d == reader::kNoInstance ? Vec3(0, 0, 1) : direction(ctx, d);
  }
  // The axis lies in the profile's plane.
  origin.z() = 0;
  axis.z() = 0;
  if (!(axis.norm() > 1e-12)) ctx.fail(item, "revolution axis does not lie in the profile plane");
  axis.normalize();
  double angle = ctx.angle(e.real("Angle"));
  if (!(std::fabs(angle) > 1e-12) || !std::isfinite(angle)) ctx.fail(item, "revolution without an angle");
  angle = std::clamp(angle, -2 * kPi, 2 * kPi);
  std::optional<Profile> end;
  if (ctx.is(item, "IfcRevolvedAreaSolidTapered")) end = end_profile(ctx, item, e, p);
  double radius = 0;
  auto widest = [&](const Vec2& v) {
    const Vec3 d = Vec3(v.x(), v.y(), 0) - origin;
    radius = std::max(radius, (d - d.dot(axis) * axis).norm());
  };
  each_point(p, widest);
  if (end) each_point(*end, widest);
  if (!(radius > 0)) ctx.fail(item, "profile lies on the revolution axis");
  const int segments = ctx.arc_segments(radius, angle);
  ctx.spend(static_cast<std::size_t>(segments + 1) * point_count(p), item);
  bool complete = true;
  out.mesh = revolve_profile(p, origin, axis, angle, segments, complete, end ? &*end : nullptr);
  note_incomplete(ctx, item, complete);
  out.solid = !p.areas.empty();
  out.transform(axis_placement(ctx, e.ref("Position")));
  return true;
}

// A polyline's points between two parameters (point k sits at parameter k).
Loop3 trim_polyline(const Loop3& pts, double t0, double t1) {
  const auto at = [&](double t) {
    const std::size_t i = std::min(static_cast<std::size_t>(t), pts.size() - 2);
    return Vec3(pts[i] + (t - double(i)) * (pts[i + 1] - pts[i]));
  };
  Loop3 out{at(t0)};
  for (auto k = static_cast<std::size_t>(std::floor(t0)) + 1; double(k) < t1 && k < pts.size(); ++k)
    out.push_back(pts[k]);
  out.push_back(at(t1));
  return out;
}

// The directrix of a sweep between StartParam and EndParam. Polylines are
// trimmed by their parameters; other curves are taken whole, with a note
// when parameters are given.
Loop3 directrix(Context& ctx, InstanceIndex item, const Entity& e) {
  const InstanceIndex curve = e.ref("Directrix");
  if (curve == reader::kNoInstance) ctx.fail(item, "sweep without a directrix");
  const std::optional<double> start = e.optional_real("StartParam"), end = e.optional_real("EndParam");
  Loop3 pts;
  if (ctx.is(curve, "IfcPolyline")) {
    Visit visit(ctx, curve);
    Entity c(ctx, curve);
    const auto refs = c.refs("Points");
    ctx.spend(refs.size(), curve);
    for (InstanceIndex r : refs) pts.push_back(point(ctx, r));
    const double last = pts.size() >= 2 ? double(pts.size() - 1) : 0.0;
    if (pts.size() >= 2 && (start || end)) {
      double t0 = start.value_or(0.0), t1 = end.value_or(last);
      if (t0 > t1) std::swap(t0, t1);
      if (t0 < 0 || t1 > last + 1e-9)
        ctx.warn(ctx.describe(item) + ": sweep parameters lie outside the directrix; the whole curve is used");
      else if (t0 > 0 || t1 < last)
        pts = trim_polyline(pts, t0, std::min(t1, last));
    }
  } else {
    curve_points(ctx, curve, pts);
    if (start || end)
      ctx.warn(ctx.describe(item) + ": sweep parameters are not applied to a " +
               std::string(ctx.type_name(curve)) + " directrix; the whole curve is used");
  }
  // Points closer than a fraction of the tolerance make no segment.
  const double eps = ctx.tolerance() * 1e-3;
  Loop3 clean;
  clean.reserve(pts.size());
  for (const Vec3& p : pts) {
    if (!finite(p)) ctx.fail(item, "directrix has a point that is not a number");
    if (clean.empty() || (p - clean.back()).norm() > eps) clean.push_back(p);
  }
  if (clean.size() < 2) ctx.fail(item, "directrix has fewer than two distinct points");
  return clean;
}

// Stations along a path: at each corner the profile plane is the mitre
// plane (halving the turn), so the straight pieces meet without gaps or
// overlaps. With `up` the profile's y axis stays along it (a sweep on a
// plane); without, the profile frame is carried from piece to piece by the
// smallest rotation (parallel transport: no twist). `closed` is set when
// the path ends where it starts; the last point is then dropped.
std::vector<Section> path_sections(Context& ctx, InstanceIndex item, Loop3 pts, const Vec3* up, bool& closed) {
  const double eps = ctx.tolerance() * 1e-3;
  closed = pts.size() > 3 && (pts.front() - pts.back()).norm() <= eps;
  if (closed) pts.pop_back();
  const std::size_t n = pts.size();
  std::vector<Vec3> tangent(closed ? n : n - 1);
  for (std::size_t k = 0; k < tangent.size(); ++k) {
    Vec3 t = pts[(k + 1) % n] - pts[k];
    if (up) t -= t.dot(*up) * *up;
    if (!(t.norm() > 1e-12 * (1 + pts[k].norm())))
      ctx.fail(item, "directrix runs along the reference surface's normal");
    tangent[k] = t.normalized();
  }
  const std::size_t pieces = tangent.size();
  auto t_in = [&](std::size_t k) { return closed ? tangent[(k + pieces - 1) % pieces] : tangent[k == 0 ? 0 : k - 1]; };
  auto t_out = [&](std::size_t k) { return closed ? tangent[k] : tangent[std::min(k, pieces - 1)]; };
  Vec3 u, v;
  if (up) {
    u = up->cross(t_in(0)).normalized();
  } else {
    u = first_axis(t_in(0), Vec3::UnitX());
  }
  v = t_in(0).cross(u);
  std::vector<Section> sections;
  sections.reserve(n);
  for (std::size_t k = 0; k < n; ++k) {
    const Vec3 a = t_in(k), b = t_out(k);
    if (up) {
      u = up->cross(a).normalized();
      v = a.cross(u);
    }
    const Vec3 mid = a + b;
    if (!(mid.norm() > 1e-3)) ctx.fail(item, "directrix turns back on itself");
    const Vec3 m = mid.normalized();
    const double c = a.dot(m);
    Section s;
    s.origin = pts[k];
    s.x = u - a * (u.dot(m) / c);
    s.y = v - a * (v.dot(m) / c);
    sections.push_back(s);
    if (!up) {
      const Eigen::Quaterniond q = Eigen::Quaterniond::FromTwoVectors(a, b);
      u = q * u;
      u = (u - u.dot(b) * b).normalized();
      v = b.cross(u);
    }
  }
  return sections;
}

Mesh path_sweep(Context& ctx, InstanceIndex item, const Profile& p, const Loop3& pts, const Vec3* up) {
  bool closed = false;
  const std::vector<Section> sections = path_sections(ctx, item, pts, up, closed);
  ctx.spend(sections.size() * point_count(p), item);
  bool complete = true;
  Mesh m = sweep_profile(p, sections, closed, nullptr, complete);
  note_incomplete(ctx, item, complete);
  if (m.signed_volume() < 0) m.flip();
  return m;
}

bool surface_curve_swept_area_solid(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const Profile p = swept_profile(ctx, item, e);
  const InstanceIndex surface = e.ref("ReferenceSurface");
  if (!ctx.is(surface, "IfcPlane")) ctx.fail(item, "reference surface is not a plane");
  Vec3 up;
  {
    Entity plane(ctx, surface);
    up = axis_placement(ctx, plane.ref("Position")).linear().col(2);
  }
  const Loop3 pts = directrix(ctx, item, e);
  out.mesh = path_sweep(ctx, item, p, pts, &up);
  out.solid = !p.areas.empty();
  out.transform(axis_placement(ctx, e.ref("Position")));
  return true;
}

// A polyline with its corners rounded by arcs of `radius` tangent to both
// segments (a closed polyline repeats its first point at the end). A
// corner whose arc would need more of a segment than it has (all of an end
// segment, half of one between two corners) gets the largest radius that
// fits, with a note.
Loop3 fillet_corners(Context& ctx, InstanceIndex item, Loop3 pts, double radius) {
  const double eps = ctx.tolerance() * 1e-3;
  const bool closed = pts.size() > 3 && (pts.front() - pts.back()).norm() <= eps;
  if (closed) pts.pop_back();
  const std::size_t n = pts.size();
  if (n < 3) return pts;
  const auto at = [&](std::size_t k) -> const Vec3& { return pts[k % n]; };
  Loop3 out;
  bool clamped = false;
  if (!closed) out.push_back(pts.front());
  for (std::size_t k = closed ? 0 : 1; k < (closed ? n : n - 1); ++k) {
    const Vec3& p = pts[k];
    const Vec3 before = p - at(k + n - 1), after = at(k + 1) - p;
    const double len_in = before.norm(), len_out = after.norm();
    const Vec3 a = before / len_in, b = after / len_out;
    const double turn = std::acos(std::clamp(a.dot(b), -1.0, 1.0));
    if (!(turn > 1e-9) || !(turn < kPi - 1e-9)) {
      out.push_back(p);
      continue;
    }
    // Tangent length along each segment; end segments of an open
    // polyline are all this corner's, inner ones are shared.
    const double limit_in = (!closed && k == 1) ? len_in : len_in / 2;
    const double limit_out = (!closed && k == n - 2) ? len_out : len_out / 2;
    double cut = radius * std::tan(turn / 2);
    if (cut > std::min(limit_in, limit_out)) {
      cut = std::min(limit_in, limit_out);
      clamped = true;
    }
    const double r = cut / std::tan(turn / 2);
    const Vec3 start = p - a * cut;
    const Vec3 towards = (b - b.dot(a) * a).normalized();  // from the path to the arc's centre
    const Vec3 centre = start + r * towards;
    const int steps = ctx.arc_segments(r, turn);
    ctx.spend(static_cast<std::size_t>(steps) + 1, item);
    for (int j = 0; j <= steps; ++j) {
      const double t = turn * j / steps;
      out.push_back(centre + r * (-towards * std::cos(t) + a * std::sin(t)));
    }
  }
  if (closed) out.push_back(out.front());
  else out.push_back(pts.back());
  if (clamped) ctx.warn(ctx.describe(item) + ": FilletRadius does not fit the directrix; corners rounded less");
  // Arcs meeting mid-segment leave repeated points.
  Loop3 clean;
  clean.reserve(out.size());
  for (const Vec3& q : out)
    if (clean.empty() || (q - clean.back()).norm() > eps) clean.push_back(q);
  return clean;
}

bool swept_disk_solid(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  const double r = e.real("Radius");
  if (!(r > 0) || !std::isfinite(r)) ctx.fail(item, "swept disk without a radius");
  const std::optional<double> inner = e.optional_real("InnerRadius");
  if (inner && *inner >= r) ctx.fail(item, "swept disk's inner radius is not smaller than its radius");
  Profile p;
  Area disk;
  disk.outer = ellipse_loop(ctx, r, r);
  if (inner && *inner > 0) {
    disk.holes.push_back(ellipse_loop(ctx, *inner, *inner));
    std::reverse(disk.holes.back().begin(), disk.holes.back().end());
  }
  p.areas.push_back(std::move(disk));
  Loop3 pts = directrix(ctx, item, e);
  if (ctx.is(item, "IfcSweptDiskSolidPolygonal")) {
    const std::optional<double> fillet = e.optional_real("FilletRadius");
    if (fillet && !(*fillet > 0 && std::isfinite(*fillet))) ctx.fail(item, "FilletRadius is not a positive length");
    if (fillet) pts = fillet_corners(ctx, item, std::move(pts), *fillet);
  }
  out.mesh = path_sweep(ctx, item, p, pts, nullptr);
  out.solid = true;
  return true;
}

}  // namespace

bool build_sweep(Context& ctx, InstanceIndex item, Part& out) {
  if (ctx.is(item, "IfcExtrudedAreaSolid")) return extruded_area_solid(ctx, item, out);
  if (ctx.is(item, "IfcRevolvedAreaSolid")) return revolved_area_solid(ctx, item, out);
  if (ctx.is(item, "IfcSurfaceCurveSweptAreaSolid")) return surface_curve_swept_area_solid(ctx, item, out);
  if (ctx.is(item, "IfcSweptDiskSolid")) return swept_disk_solid(ctx, item, out);
  return false;
}

}  // namespace tessra::kernel
