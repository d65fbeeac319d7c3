#include "curve.h"

#include "placement.h"

namespace tessra::kernel {

namespace {

void push(Loop3& out, const Vec3& p) {
  if (out.empty() || (out.back() - p).squaredNorm() > 0) out.push_back(p);
}

}  // namespace

void curve_points(Context& ctx, InstanceIndex curve, Loop3& out) {
  Visit visit(ctx, curve);
  if (ctx.is(curve, "IfcPolyline")) {
    Entity e(ctx, curve);
    const auto pts = e.refs("Points");
    ctx.spend(pts.size(), curve);
    for (InstanceIndex p : pts) push(out, point(ctx, p));
    return;
  }
  ctx.fail(curve, "curve type not supported");
}

}  // namespace tessra::kernel
