#include "boolean.h"

#include <cmath>
#include <limits>

#include "mesh_boolean.h"
#include "curve.h"
#include "items.h"
#include "opening_fastpath.h"
#include "placement.h"
#include "profile.h"
#include "sweep.h"

namespace tessra::kernel {

namespace {

bool cancelled(const Error& e) { return std::string_view(e.what()) == "cancelled"; }

// The grid operands are rounded to before a boolean operation: far below
// the chord tolerance, far above the rounding of coordinates.
double csg_grid(const Context& ctx) { return ctx.tolerance() * 1e-6; }

// A plane and the side of it that is solid: points x with
// (x - point) . inside > 0.
struct HalfSpace {
  Vec3 point = Vec3::Zero();
  Vec3 inside = Vec3::UnitZ();
};

HalfSpace half_space(Context& ctx, InstanceIndex solid) {
  Entity e(ctx, solid);
  const InstanceIndex surface = e.ref("BaseSurface");
  if (surface == reader::kNoInstance || !ctx.is(surface, "IfcPlane"))
    ctx.fail(solid, "half space bounded by a surface other than a plane");
  Transform plane = Transform::Identity();
  {
    Entity s(ctx, surface);
    plane = axis_placement(ctx, s.ref("Position"));
  }
  const Vec3 normal = plane.linear().col(2).normalized();
  // The agreement flag is true when the plane's normal points away from
  // the solid, false when it points into it.
  const bool away = e.boolean("AgreementFlag").value_or(true);
  return {plane.translation(), away ? Vec3(-normal) : normal};
}

// IfcPolygonalBoundedHalfSpace as a closed solid: the prism over the
// boundary (in Position's xy plane, along its z axis) from the base plane
// to beyond `around` on the solid side.
CsgSolid bounded_half_space(Context& ctx, InstanceIndex solid, const HalfSpace& h, const Bounds& around) {
  Transform position = Transform::Identity();
  Loop2 boundary;
  {
    Entity e(ctx, solid);
    position = axis_placement(ctx, e.ref("Position"));
    const InstanceIndex curve = e.ref("PolygonalBoundary");
    if (curve == reader::kNoInstance) ctx.fail(solid, "half space without a boundary");
    Loop3 points;
    curve_points(ctx, curve, points);
    boundary.reserve(points.size());
    for (const Vec3& p : points) boundary.emplace_back(p.x(), p.y());
  }
  if (!normalise_loop(boundary, true)) ctx.fail(solid, "half space boundary encloses no area");
  const Transform to_local = position.inverse();
  const Vec3 q = to_local * h.point;
  const Vec3 n = position.linear().transpose() * h.inside;  // Position is orthonormal
  // The operand's extent along the prism's axis, with room to spare.
  double low = std::numeric_limits<double>::infinity(), high = -low;
  for (int k = 0; k < 8; ++k) {
    const Vec3 c((k & 1) ? around.max.x() : around.min.x(), (k & 2) ? around.max.y() : around.min.y(),
                 (k & 4) ? around.max.z() : around.min.z());
    const double z = (to_local * c).z();
    low = std::min(low, z);
    high = std::max(high, z);
  }
  const double margin = 0.5 * (around.max - around.min).norm() + 1e-6;
  // prism_mesh puts the bottom at z = 0 and the top at exactly z = 1; both
  // are moved into place below.
  Mesh m = prism_mesh({Area{boundary, {}}}, Vec3(0, 0, 1));
  const bool crosses = std::fabs(n.z()) > 1e-9 * n.norm();
  if (crosses) {
    // The base plane crosses the axis: one end of the prism lies in it.
    auto height = [&](const Vec3& p) { return q.z() - (n.x() * (p.x() - q.x()) + n.y() * (p.y() - q.y())) / n.z(); };
    double far = n.z() > 0 ? high : low;
    for (const Vec2& p : boundary) {
      const double z = height(Vec3(p.x(), p.y(), 0));
      far = n.z() > 0 ? std::max(far, z) : std::min(far, z);
    }
    far += n.z() > 0 ? margin : -margin;
    for (Vec3& p : m.positions) p.z() = p.z() == 0 ? height(p) : far;
  } else {
    // The plane runs along the axis: a prism over the operand's extent,
    // clipped by the plane below.
    for (Vec3& p : m.positions) p.z() = p.z() == 0 ? low - margin : high + margin;
  }
  m.transform(position);
  CsgSolid out;
  std::string why;
  if (!out.assign(m, csg_grid(ctx), "half space", &why)) ctx.fail(solid, why);
  if (!crosses && !out.clip(h.point, -h.inside, &why)) ctx.fail(solid, why);
  return out;
}

// A boolean operand: an exact solid, or (when the mesh is not one) the
// mesh as it was built, with the reason.
struct Operand {
  Mesh mesh;
  CsgSolid solid;
  bool exact = false;
  std::string why;
};

Operand boolean_result(Context& ctx, InstanceIndex item);

Operand operand(Context& ctx, InstanceIndex item, const char* name) {
  if (item != reader::kNoInstance && ctx.is(item, "IfcBooleanResult")) {
    ctx.check_cancel();
    Visit visit(ctx, item);
    return boolean_result(ctx, item);
  }
  Operand o;
  o.mesh = build_operand(ctx, item);
  if (!o.mesh.empty()) o.exact = o.solid.assign(o.mesh, csg_grid(ctx), name, &o.why);
  return o;
}

// solid = solid OP half space `second`.
bool with_half_space(Context& ctx, CsgOp op, CsgSolid& solid, InstanceIndex second, std::string& why) {
  const HalfSpace h = half_space(ctx, second);
  if (op == CsgOp::union_) {
    why = "union with an unbounded half space";
    return false;
  }
  if (ctx.is(second, "IfcPolygonalBoundedHalfSpace")) {
    Mesh rounded;
    solid.to_mesh(rounded);
    const CsgSolid bounded = bounded_half_space(ctx, second, h, rounded.bounds());
    return solid.combine(bounded, op, &why);
  }
  // IfcHalfSpaceSolid and IfcBoxedHalfSpace (whose box only bounds the
  // search): a plane cut.
  return solid.clip(h.point, op == CsgOp::intersection ? Vec3(-h.inside) : h.inside, &why);
}

// The solid of a boolean result; when its operation cannot be computed,
// its first operand, with a warning and a counted fallback.
Operand boolean_result(Context& ctx, InstanceIndex item) {
  InstanceIndex first_operand, second;
  CsgOp op = CsgOp::difference;
  {
    Entity e(ctx, item);
    const std::string_view name = e.enumeration("Operator");
    if (name == "UNION") op = CsgOp::union_;
    else if (name == "INTERSECTION") op = CsgOp::intersection;
    else if (name != "DIFFERENCE") ctx.fail(item, "boolean result without a known operator");
    first_operand = e.ref("FirstOperand");
    second = e.ref("SecondOperand");
  }
  Operand first = operand(ctx, first_operand, "first operand");
  if (first.mesh.empty() && !first.exact) ctx.fail(item, "first operand has no solid geometry");
  std::string why = first.why;
  bool done = false;
  try {
    if (!first.exact) {
      // `why` already says what is wrong with it.
    } else if (second == reader::kNoInstance) {
      why = "second operand missing";
    } else if (ctx.is(second, "IfcHalfSpaceSolid")) {
      done = with_half_space(ctx, op, first.solid, second, why);
    } else {
      const Operand other = operand(ctx, second, "second operand");
      if (!other.exact)
        why = other.why.empty() ? "second operand has no solid geometry" : other.why;
      else
        done = first.solid.combine(other.solid, op, &why);
    }
  } catch (const Error& e) {
    if (cancelled(e)) throw;
    why = e.what();
  }
  if (!done) {
    ctx.warn(ctx.describe(item) + ": " + why + "; first operand kept");
    ctx.count_boolean_fallback();
  }
  return first;
}

}  // namespace

bool build_boolean(Context& ctx, InstanceIndex item, Part& out) {
  if (!ctx.is(item, "IfcBooleanResult")) return false;
  Operand r = boolean_result(ctx, item);
  if (r.exact)
    r.solid.to_mesh(out.mesh);
  else
    out.mesh = std::move(r.mesh);
  return true;
}

namespace {

bool overlap(const Bounds& a, const Bounds& b) {
  const double eps = 1e-9 * ((a.max - a.min).norm() + (b.max - b.min).norm());
  for (int k = 0; k < 3; ++k)
    if (a.min[k] > b.max[k] + eps || b.min[k] > a.max[k] + eps) return false;
  return true;
}

// One mesh for all the openings: side by side when they do not meet,
// their union otherwise. An opening that cannot be joined is left out with
// a warning.
Mesh join(Context& ctx, const std::vector<const Part*>& openings) {
  if (openings.size() == 1) return openings[0]->mesh;
  Mesh all;
  for (const Part* o : openings) all.append(o->mesh);
  if (!mesh_self_intersects(all, csg_grid(ctx), nullptr)) return all;
  Mesh joined = openings[0]->mesh;
  for (std::size_t i = 1; i < openings.size(); ++i) {
    Mesh next;
    std::string why;
    if (mesh_boolean(joined, openings[i]->mesh, CsgOp::union_, csg_grid(ctx), next, &why)) {
      joined = std::move(next);
    } else {
      ctx.warn("opening not cut: " + why);
      ctx.count_boolean_fallback();
    }
  }
  return joined;
}

}  // namespace

void cut_openings(Context& ctx, std::vector<Part>& element, const std::vector<Part>& openings) {
  std::vector<const Part*> cutters;
  for (Part& part : element) {
    if (!part.solid || part.mesh.empty()) continue;
    ctx.check_cancel();
    const Bounds b = part.mesh.bounds();
    cutters.clear();
    for (const Part& o : openings)
      if (o.solid && !o.mesh.empty() && overlap(b, o.mesh.bounds())) cutters.push_back(&o);
    if (cutters.empty()) continue;
    // Openings straight through a prism are cut in 2-D; the rest together
    // in one general difference.
    cut_through_openings(part, cutters);
    if (cutters.empty()) continue;
    const Mesh cutter = join(ctx, cutters);
    Mesh result;
    std::string why;
    if (mesh_boolean(part.mesh, cutter, CsgOp::difference, csg_grid(ctx), result, &why)) {
      part.mesh = std::move(result);
      part.prism.reset();
    } else {
      ctx.warn("openings not cut: " + why);
      ctx.count_boolean_fallback();
    }
  }
}

}  // namespace tessra::kernel
