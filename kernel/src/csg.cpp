/*
 * Builds meshes for CSG primitives and CSG solids, each in its own local frame. build_csg
 * dispatches on type: a primitive is built directly, while a CSG solid reads its tree root and
 * either hands a boolean result to build_operand or builds a root primitive under a Visit guard.
 * Blocks and cylinders are swept as prisms along z, cones and spheres are turned about the axis,
 * and pyramids are written out by hand. Each result is charged to the work budget, then moved by
 * its Position placement.
 */
#include "csg.h"

#include "profile.h"

#include <cmath>

#include "items.h"
#include "placement.h"
#include "sweep.h"

namespace tessra::kernel {

namespace {

double positive(Context& ctx, InstanceIndex item, const Entity& e, std::string_view attribute) {
  const double v = e.real(attribute);
  // The negated test also rejects NaN, and infinities fail separately, so only finite lengths
  // above zero pass.
  if (!(v > 0) || !std::isfinite(v)) ctx.fail(item, std::string(attribute) + " is not a positive length");
  return v;
}

// A prism of one area along z: exact, so its Prism record is kept.
void prism(Area area, double height, Part& out) {
  Profile p;
  p.areas.push_back(std::move(area));
  // Orientation happens before both the sweep and the Prism record, so the two share one winding.
  orient_areas(p.areas);
  Section top;
  top.origin = Vec3(0, 0, height);
  bool complete = true;
  out.mesh = sweep_profile(p, {Section{}, top}, false, nullptr, complete);
  out.prism = Prism{p.areas, Transform::Identity(), top.origin};
}

// A solid of revolution about z from a profile in the xz half plane
// (given as (radius, height) pairs).
void lathe(Context& ctx, Loop2 outline, double radius, Part& out) {
  Profile p;
  p.areas.push_back(Area{std::move(outline), {}});
  orient_areas(p.areas);
  bool complete = true;
  // Turned about the profile's y axis, then y becomes z.
  out.mesh = revolve_profile(p, Vec3::Zero(), Vec3::UnitY(), 2 * kPi, ctx.circle_segments(radius), complete);
  Transform up = Transform::Identity();
  // Rows map (x, y, z) to (x, -z, y), a rotation: the profile point (r, h, 0) lands at (r, 0, h).
  up.linear() << 1, 0, 0, 0, 0, -1, 0, 1, 0;
  out.mesh.transform(up);
}

void primitive(Context& ctx, InstanceIndex item, Part& out) {
  Entity e(ctx, item);
  if (ctx.is(item, "IfcBlock")) {
    const double x = positive(ctx, item, e, "XLength"), y = positive(ctx, item, e, "YLength"),
                 z = positive(ctx, item, e, "ZLength");
    prism(Area{{Vec2(0, 0), Vec2(x, 0), Vec2(x, y), Vec2(0, y)}, {}}, z, out);
  } else if (ctx.is(item, "IfcRightCircularCylinder")) {
    const double r = positive(ctx, item, e, "Radius"), h = positive(ctx, item, e, "Height");
    prism(Area{ellipse_loop(ctx, r, r), {}}, h, out);
  } else if (ctx.is(item, "IfcRightCircularCone")) {
    const double r = positive(ctx, item, e, "BottomRadius"), h = positive(ctx, item, e, "Height");
    // The triangle (0,0), (r,0), (0,h) puts the apex on the axis at height h.
    lathe(ctx, {Vec2(0, 0), Vec2(r, 0), Vec2(0, h)}, r, out);
  } else if (ctx.is(item, "IfcSphere")) {
    const double r = positive(ctx, item, e, "Radius");
    // At least two segments keep the half outline a region. With n = 2 its points are (0,-r),
    // (r,0) and (0,r).
    const int n = std::max(2, ctx.arc_segments(r, kPi));
    Loop2 half;
    for (int i = 0; i <= n; ++i) {
      const double a = -kPi / 2 + kPi * i / n;
      // The poles are set to radius 0 exactly, because cos(±π/2) is not exactly zero in doubles.
      half.emplace_back(i == 0 || i == n ? 0.0 : r * std::cos(a), r * std::sin(a));
    }
    lathe(ctx, std::move(half), r, out);
  } else if (ctx.is(item, "IfcRectangularPyramid")) {
    const double x = positive(ctx, item, e, "XLength"), y = positive(ctx, item, e, "YLength"),
                 h = positive(ctx, item, e, "Height");
    Mesh& m = out.mesh;
    m.positions = {Vec3(0, 0, 0), Vec3(x, 0, 0), Vec3(x, y, 0), Vec3(0, y, 0), Vec3(x / 2, y / 2, h)};
    // The base triangles face -z and each side faces outward; for example, (0,1,4) has normal (0,
    // -xh, xy/2).
    m.triangles = {{0, 2, 1}, {0, 3, 2}, {0, 1, 4}, {1, 2, 4}, {2, 3, 4}, {3, 0, 4}};
  } else {
    ctx.fail(item, "CSG primitive type not supported");
  }
  ctx.spend(out.mesh.triangles.size(), item);
  out.transform(axis_placement(ctx, e.ref("Position")));
}

}  // namespace

bool build_csg(Context& ctx, InstanceIndex item, Part& out) {
  if (ctx.is(item, "IfcCsgPrimitive3D")) {
    primitive(ctx, item, out);
    return true;
  }
  // False lets the caller try other builders.
  if (!ctx.is(item, "IfcCsgSolid")) return false;
  InstanceIndex root;
  {
    Entity e(ctx, item);
    root = e.ref("TreeRootExpression");
  }
  if (ctx.is(root, "IfcBooleanResult")) {
    out.mesh = build_operand(ctx, root);
  } else if (ctx.is(root, "IfcCsgPrimitive3D")) {
    Visit visit(ctx, root);
    primitive(ctx, root, out);
  } else {
    ctx.fail(item, "CSG tree is neither a boolean result nor a primitive");
  }
  return true;
}

}  // namespace tessra::kernel
