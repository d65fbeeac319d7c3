#include "profile.h"

#include <cmath>

#include "curve.h"
#include "placement.h"

namespace tessra::kernel {

bool normalise_loop(Loop2& loop, bool ccw) {
  Loop2 clean;
  clean.reserve(loop.size());
  for (const Vec2& p : loop)
    if (clean.empty() || (clean.back() - p).squaredNorm() > 0) clean.push_back(p);
  while (clean.size() > 1 && (clean.front() - clean.back()).squaredNorm() == 0) clean.pop_back();
  loop.swap(clean);
  if (loop.size() < 3) return false;
  if ((signed_area2(loop) > 0) != ccw) std::reverse(loop.begin(), loop.end());
  return true;
}

namespace {

Loop2 to_2d(const Loop3& pts) {
  Loop2 out;
  out.reserve(pts.size());
  for (const Vec3& p : pts) out.emplace_back(p.x(), p.y());
  return out;
}

Loop2 curve_loop(Context& ctx, InstanceIndex curve) {
  Loop3 pts;
  curve_points(ctx, curve, pts);
  return to_2d(pts);
}

Loop2 circle_loop(Context& ctx, double r) {
  const int n = ctx.circle_segments(r);
  Loop2 loop;
  loop.reserve(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    const double a = 2.0 * kPi * i / n;
    loop.emplace_back(r * std::cos(a), r * std::sin(a));
  }
  return loop;
}

Loop2 rectangle_loop(double x, double y) {
  return {Vec2(-x / 2, -y / 2), Vec2(x / 2, -y / 2), Vec2(x / 2, y / 2), Vec2(-x / 2, y / 2)};
}

// The profile's Position as a 2-D transform.
void place(Context& ctx, const Entity& e, Profile& p) {
  const InstanceIndex pos = e.ref("Position");
  if (pos == reader::kNoInstance) return;
  const Transform t = axis_placement(ctx, pos);
  auto apply = [&](Loop2& loop) {
    for (Vec2& v : loop) {
      const Vec3 w = t * Vec3(v.x(), v.y(), 0);
      v = Vec2(w.x(), w.y());
    }
  };
  for (Area& a : p.areas) {
    apply(a.outer);
    for (Loop2& h : a.holes) apply(h);
  }
  apply(p.open_curve);
}

}  // namespace

Profile profile(Context& ctx, InstanceIndex def) {
  Visit visit(ctx, def);
  Profile p;
  Entity e(ctx, def);
  Area area;
  if (ctx.is(def, "IfcRectangleProfileDef")) {
    area.outer = rectangle_loop(e.real("XDim"), e.real("YDim"));
  } else if (ctx.is(def, "IfcCircleProfileDef")) {
    area.outer = circle_loop(ctx, e.real("Radius"));
  } else if (ctx.is(def, "IfcArbitraryClosedProfileDef")) {
    area.outer = curve_loop(ctx, e.ref("OuterCurve"));
  } else {
    ctx.fail(def, "profile type not supported");
  }
  if (!normalise_loop(area.outer, true)) ctx.fail(def, "profile has no area");
  p.areas.push_back(std::move(area));
  place(ctx, e, p);
  return p;
}

}  // namespace tessra::kernel
