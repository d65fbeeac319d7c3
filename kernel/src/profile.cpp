/*
 * Turns an IFC profile definition into planar loops in the profile's own xy plane. Parametric
 * shapes are tried first, then the arbitrary closed, centre-line, open, derived and composite
 * kinds; derived and composite profiles call profile recursively on their parts. Every kind then
 * gets the definition's Position applied and a check that all coordinates are finite.
 * normalise_loop is the shared step that gives area loops their orientation: outer loops
 * counter-clockwise, holes clockwise.
 */
#include "profile.h"

#include <algorithm>
#include <cmath>

#include "curve.h"
#include "placement.h"
#include "profile_shapes.h"

namespace tessra::kernel {

// Consecutive repeats go first, then trailing points equal to the first. For example,
// (0,0),(1,0),(1,1),(0,1),(0,0) keeps four points, and its positive signed area makes it
// counter-clockwise.
bool normalise_loop(Loop2& loop, bool ccw) {
  Loop2 clean;
  clean.reserve(loop.size());
  for (const Vec2& p : loop)
    if (clean.empty() || (clean.back() - p).squaredNorm() > 0) clean.push_back(p);
  while (clean.size() > 1 && (clean.front() - clean.back()).squaredNorm() == 0) clean.pop_back();
  // The cleaned points replace the caller's loop even when the function then returns false.
  loop.swap(clean);
  // The negated comparison also rejects a NaN area.
  if (loop.size() < 3 || !(std::fabs(signed_area2(loop)) > 0)) return false;
  if ((signed_area2(loop) > 0) != ccw) std::reverse(loop.begin(), loop.end());
  return true;
}

namespace {

// The z of each curve point is dropped. A missing curve gives an empty loop, which callers reject
// by its point count.
Loop2 curve_loop(Context& ctx, InstanceIndex curve) {
  if (curve == reader::kNoInstance) return {};
  Loop3 pts;
  curve_points(ctx, curve, pts);
  Loop2 out;
  out.reserve(pts.size());
  for (const Vec3& p : pts) out.emplace_back(p.x(), p.y());
  return out;
}

// Points are mapped as (x, y, 0) and the resulting z is discarded. The open curve is never
// reversed, because it bounds no area.
void transform_profile(const Transform& t, Profile& p) {
  auto apply = [&](Loop2& loop) {
    for (Vec2& v : loop) {
      const Vec3 w = t * Vec3(v.x(), v.y(), 0);
      v = Vec2(w.x(), w.y());
    }
  };
  // A mirroring map turns loops over; turn them back so that outer loops
  // stay counter-clockwise and holes clockwise.
  const bool flip = mirrors(t);
  for (Area& a : p.areas) {
    apply(a.outer);
    if (flip) std::reverse(a.outer.begin(), a.outer.end());
    for (Loop2& h : a.holes) {
      apply(h);
      if (flip) std::reverse(h.begin(), h.end());
    }
  }
  apply(p.open_curve);
}

// A centre line thickened to `thickness`: the line offset half the
// thickness to each side, joined at the ends. A closed centre line gives a
// ring.
void centre_line_area(Context& ctx, InstanceIndex def, Loop2 line, double thickness, Profile& p) {
  if (line.size() < 2) ctx.fail(def, "centre line has fewer than two points");
  // A closed line needs at least four points, with the last repeating the first. That repeat is
  // removed so the offsets treat the line as a cycle.
  const bool closed = line.size() > 3 && line.front() == line.back();
  if (closed) line.pop_back();
  Loop2 left = offset_polyline(line, thickness / 2, closed);
  Loop2 right = offset_polyline(line, -thickness / 2, closed);
  Area area;
  if (closed) {
    // Which offset lies outside depends on the line's direction, so the one with the larger area
    // becomes the outer loop.
    if (std::fabs(signed_area2(left)) < std::fabs(signed_area2(right))) left.swap(right);
    area.outer = std::move(left);
    area.holes.push_back(std::move(right));
  } else {
    area.outer = std::move(left);
    // The left side, then the right side walked backwards, make one loop around an open line.
    area.outer.insert(area.outer.end(), right.rbegin(), right.rend());
  }
  if (!normalise_loop(area.outer, true)) ctx.fail(def, "thickened centre line has no area");
  for (Loop2& h : area.holes)
    if (!normalise_loop(h, false)) ctx.fail(def, "thickened centre line has no opening");
  p.areas.push_back(std::move(area));
}

}  // namespace

Profile profile(Context& ctx, InstanceIndex def) {
  Visit visit(ctx, def);
  Profile p;
  if (parametric_profile(ctx, def, p.areas)) {
    // Parametric profiles are placed by their Position.
  } else if (ctx.is(def, "IfcArbitraryClosedProfileDef")) {
    InstanceIndex outer;
    std::vector<InstanceIndex> inner;
    {
      Entity e(ctx, def);
      outer = e.ref("OuterCurve");
      if (ctx.is(def, "IfcArbitraryProfileDefWithVoids")) inner = e.refs("InnerCurves");
    }
    if (outer == reader::kNoInstance) ctx.fail(def, "profile without an outer curve");
    Area area;
    area.outer = curve_loop(ctx, outer);
    if (!normalise_loop(area.outer, true)) ctx.fail(def, "profile has no area");
    for (InstanceIndex c : inner) {
      Loop2 hole = curve_loop(ctx, c);
      // A degenerate opening is only left out with a warning, while a degenerate outer curve fails
      // the profile.
      if (normalise_loop(hole, false))
        area.holes.push_back(std::move(hole));
      else
        ctx.warn(ctx.describe(c) + ": profile opening without area left out");
    }
    p.areas.push_back(std::move(area));
  } else if (ctx.is(def, "IfcCenterLineProfileDef")) {
    InstanceIndex curve;
    double thickness;
    {
      Entity e(ctx, def);
      curve = e.ref("Curve");
      thickness = e.real("Thickness");
    }
    if (!(thickness > 0)) ctx.fail(def, "Thickness is not a positive length");
    centre_line_area(ctx, def, curve_loop(ctx, curve), thickness, p);
  } else if (ctx.is(def, "IfcArbitraryOpenProfileDef")) {
    InstanceIndex curve;
    {
      Entity e(ctx, def);
      curve = e.ref("Curve");
    }
    p.open_curve = curve_loop(ctx, curve);
    if (p.open_curve.size() < 2) ctx.fail(def, "open profile curve has fewer than two points");
  } else if (ctx.is(def, "IfcDerivedProfileDef")) {
    InstanceIndex parent, op;
    {
      Entity e(ctx, def);
      parent = e.ref("ParentProfile");
      op = e.ref("Operator");
    }
    if (parent == reader::kNoInstance) ctx.fail(def, "derived profile without a parent profile");
    // The parent comes back with its own Position already applied. This definition's operator
    // comes next, and its Position last.
    p = profile(ctx, parent);
    Transform t = cartesian_operator(ctx, op);
    // A mirrored profile (IFC4) derives its operator: a mirror about the
    // profile's y axis.
    if (ctx.is(def, "IfcMirroredProfileDef")) {
      t = Transform::Identity();
      // This maps x to -x. transform_profile sees the mirroring and reverses the loops, so
      // orientation is kept.
      t.linear()(0, 0) = -1;
    }
    // Rejects a zero, NaN or infinite determinant, which would collapse or corrupt the loops.
    if (!(std::fabs(t.linear().determinant()) > 0) || !t.matrix().allFinite())
      ctx.fail(def, "operator flattens the profile");
    transform_profile(t, p);
  } else if (ctx.is(def, "IfcCompositeProfileDef")) {
    std::vector<InstanceIndex> parts;
    {
      Entity e(ctx, def);
      parts = e.refs("Profiles");
    }
    if (parts.empty()) ctx.fail(def, "composite profile without profiles");
    for (InstanceIndex part : parts) {
      Profile q = profile(ctx, part);
      for (Area& a : q.areas) p.areas.push_back(std::move(a));
      // Only the first non-empty open curve among the parts is kept.
      if (p.open_curve.empty()) p.open_curve = std::move(q.open_curve);
    }
  } else {
    ctx.fail(def, "profile type not supported");
  }
  InstanceIndex position;
  {
    Entity e(ctx, def);
    position = e.ref("Position");
  }
  if (position != reader::kNoInstance) transform_profile(axis_placement(ctx, position), p);
  // Dimensions near the limits of double precision overflow on the way.
  auto finite_loop = [](const Loop2& l) {
    for (const Vec2& v : l)
      if (!std::isfinite(v.x()) || !std::isfinite(v.y())) return false;
    return true;
  };
  // ok becomes false as soon as any vertex in the open curve, an outer loop or a hole is NaN or
  // infinite.
  bool ok = finite_loop(p.open_curve);
  for (const Area& a : p.areas) {
    ok = ok && finite_loop(a.outer);
    for (const Loop2& h : a.holes) ok = ok && finite_loop(h);
  }
  if (!ok) ctx.fail(def, "profile has coordinates that are not finite numbers");
  return p;
}

}  // namespace tessra::kernel
