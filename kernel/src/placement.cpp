/*
 * Reads IFC points, directions and placement entities through Context and Entity and turns them
 * into affine transforms in model units. axis_placement builds an orthonormal frame from Axis and
 * RefDirection with the help of first_axis. object_placement walks the PlacementRelTo chain
 * recursively, multiplying each parent on the left, and hands grid placements to grid_placement.
 * grid_placement puts the origin at the crossing of two offset grid axes and then applies the
 * grid's own object placement. cartesian_operator builds a scaled, possibly mirrored frame, and
 * absent references give zero vectors or identities rather than failures.
 */
#include "placement.h"

#include <algorithm>
#include <cmath>

namespace tessra::kernel {

namespace {

Vec3 from_list(const std::vector<double>& v) {
  Vec3 p = Vec3::Zero();
  // Copies at most three values and leaves the rest at zero, so {2, 5} gives (2, 5, 0) and a
  // fourth value is dropped.
  for (std::size_t i = 0; i < v.size() && i < 3; ++i) p[static_cast<int>(i)] = v[i];
  return p;
}

Vec3 unit_or(const Vec3& v, const Vec3& fallback) {
  const double n = v.norm();
  // A zero, NaN or infinite length gives the fallback, so a direction read as a zero vector
  // quietly becomes a default axis.
  return n > 1e-12 && std::isfinite(n) ? Vec3(v / n) : fallback;
}

Vec3 optional_direction(Context& ctx, InstanceIndex d) {
  return d == reader::kNoInstance ? Vec3::Zero() : direction(ctx, d);
}

// Intersection of two 2-D lines given by a point and a direction; the
// first point when they are parallel.
Vec2 intersect_lines(const Vec2& p, const Vec2& d, const Vec2& q, const Vec2& e) {
  // det is the 2-D cross product of the directions. Solving p + t d = q + s e for t by Cramer's
  // rule gives t = cross(q - p, e) / det. For p=(0,0), d=(1,0), q=(3,-1), e=(0,1): det=1, t=3,
  // result (3,0).
  const double det = d.x() * e.y() - d.y() * e.x();
  if (std::fabs(det) < 1e-12) return p;
  const Vec2 w = q - p;
  const double t = (w.x() * e.y() - w.y() * e.x()) / det;
  return p + t * d;
}

// A grid axis as a 2-D line in the grid's system: a point and a unit
// direction, following SameSense.
bool grid_axis_line(Context& ctx, InstanceIndex axis, Vec2& p, Vec2& d) {
  Entity a(ctx, axis);
  const InstanceIndex curve = a.ref("AxisCurve");
  if (curve == reader::kNoInstance) return false;
  Vec3 start, end;
  // Only the first and last points of the polyline are read, so a bent polyline counts as the
  // straight line between its ends.
  if (ctx.is(curve, "IfcPolyline")) {
    Entity c(ctx, curve);
    const auto pts = c.refs("Points");
    if (pts.size() < 2) return false;
    start = point(ctx, pts.front());
    end = point(ctx, pts.back());
  } else if (ctx.is(curve, "IfcLine")) {
    Entity c(ctx, curve);
    start = point(ctx, c.ref("Pnt"));
    const InstanceIndex v = c.ref("Dir");
    if (v == reader::kNoInstance) return false;
    Entity vec(ctx, v);
    // The line's direction is its vector's Orientation, and Magnitude is not read, because the
    // direction is normalised below anyway.
    end = start + optional_direction(ctx, vec.ref("Orientation"));
  } else {
    return false;
  }
  // Only x and y count: the axis is a line in the grid's plane, and any z of its points is
  // dropped.
  Vec2 dir(end.x() - start.x(), end.y() - start.y());
  if (dir.norm() < 1e-12) return false;
  dir.normalize();
  // Only a SameSense read as false reverses the axis; any other reading keeps the curve's own
  // direction.
  if (a.boolean("SameSense") == false) dir = -dir;
  p = Vec2(start.x(), start.y());
  d = dir;
  return true;
}

// The grid an axis belongs to (through UAxes, VAxes or WAxes).
InstanceIndex grid_of_axis(Context& ctx, InstanceIndex axis) {
  // The first IfcGrid among the instances that reference the axis is taken; kNoInstance when no
  // grid refers to it.
  const auto [begin, end] = ctx.referrers(axis);
  for (auto r = begin; r != end; ++r)
    if (ctx.is(r->source, "IfcGrid")) return r->source;
  return reader::kNoInstance;
}

// A virtual grid intersection in the grid's system: the crossing of the
// two axes, each moved sideways by its offset, and the third offset as z.
bool grid_intersection(Context& ctx, InstanceIndex vgi, Vec3& out, InstanceIndex* grid) {
  Entity v(ctx, vgi);
  const auto axes = v.refs("IntersectingAxes");
  const auto offsets = v.reals("OffsetDistances");
  if (axes.size() < 2) return false;
  Vec2 p1, d1, p2, d2;
  if (!grid_axis_line(ctx, axes[0], p1, d1) || !grid_axis_line(ctx, axes[1], p2, d2)) return false;
  const double o1 = offsets.size() > 0 ? offsets[0] : 0.0;
  const double o2 = offsets.size() > 1 ? offsets[1] : 0.0;
  // (-d.y, d.x) is d turned 90 degrees anticlockwise, so a positive offset moves an axis to its
  // left: d1=(1,0) with o1=2 shifts p1 by (0,2).
  p1 += o1 * Vec2(-d1.y(), d1.x());
  p2 += o2 * Vec2(-d2.y(), d2.x());
  const Vec2 c = intersect_lines(p1, d1, p2, d2);
  out = Vec3(c.x(), c.y(), offsets.size() > 2 ? offsets[2] : 0.0);
  // The grid is found from the first axis alone.
  if (grid) *grid = grid_of_axis(ctx, axes[0]);
  return true;
}

Transform grid_placement(Context& ctx, InstanceIndex placement) {
  Entity g(ctx, placement);
  Vec3 origin;
  InstanceIndex grid = reader::kNoInstance;
  if (!grid_intersection(ctx, g.ref("PlacementLocation"), origin, &grid))
    ctx.fail(placement, "grid placement without a usable intersection");
  Vec3 x(1, 0, 0);
  const InstanceIndex ref = g.ref("PlacementRefDirection");
  if (ref != reader::kNoInstance) {
    // RefDirection may instead be another virtual grid intersection; x then points from this
    // origin towards it, and stays world x when that intersection cannot be built.
    if (ctx.is(ref, "IfcDirection")) {
      x = direction(ctx, ref);
    } else {
      Vec3 towards;
      if (grid_intersection(ctx, ref, towards, nullptr)) x = towards - origin;
    }
  }
  // The placement is kept level: x loses its z, y is x turned in the plane and z is world z; an x
  // that was vertical falls back to world x.
  x.z() = 0;
  x = unit_or(x, Vec3(1, 0, 0));
  Transform t = Transform::Identity();
  t.linear().col(0) = x;
  t.linear().col(1) = Vec3(-x.y(), x.x(), 0);
  t.linear().col(2) = Vec3(0, 0, 1);
  t.translation() = origin;
  // The frame so far is in the grid's system; prefixing the grid's object placement carries it to
  // world coordinates.
  if (grid != reader::kNoInstance) {
    Entity gr(ctx, grid);
    const InstanceIndex gp = gr.ref("ObjectPlacement");
    if (gp != reader::kNoInstance) {
      Visit visit(ctx, grid);
      t = object_placement(ctx, gp) * t;
    }
  }
  return t;
}

}  // namespace

Vec3 point(Context& ctx, InstanceIndex p) {
  if (p == reader::kNoInstance) return Vec3::Zero();
  Entity e(ctx, p);
  const Vec3 v = from_list(e.reals("Coordinates"));
  return v;
}

Vec3 direction(Context& ctx, InstanceIndex d) {
  if (d == reader::kNoInstance) return Vec3::Zero();
  Entity e(ctx, d);
  return from_list(e.reals("DirectionRatios"));
}

Vec3 first_axis(const Vec3& z, const Vec3& ref) {
  // Removes ref's component along z, which callers pass as a unit vector. With z=(0,0,1) and
  // ref=(1,0,1) this leaves (1,0,0). The acceptance test scales with ref's length, but never below
  // 1e-9.
  Vec3 x = ref - ref.dot(z) * z;
  if (x.norm() > 1e-9 * std::max(1.0, ref.norm())) return x.normalized();
  // Missing, or parallel to z: the world x axis, or y when z is x.
  for (const Vec3& d : {Vec3(1, 0, 0), Vec3(0, 1, 0)}) {
    x = d - d.dot(z) * z;
    if (x.norm() > 1e-6) return x.normalized();
  }
  return Vec3(1, 0, 0);
}

Transform axis_placement(Context& ctx, InstanceIndex placement) {
  Transform t = Transform::Identity();
  if (placement == reader::kNoInstance) return t;
  Entity e(ctx, placement);
  const Vec3 location = point(ctx, e.ref("Location"));
  Vec3 z(0, 0, 1);
  Vec3 ref(1, 0, 0);
  // A 2-D placement keeps z as world z and flattens RefDirection into xy. An IfcAxis1Placement
  // reads only Axis, so its x comes from world x.
  if (ctx.is(placement, "IfcAxis2Placement2D")) {
    Vec3 r = optional_direction(ctx, e.ref("RefDirection"));
    r.z() = 0;
    ref = unit_or(r, Vec3(1, 0, 0));
  } else {
    z = unit_or(optional_direction(ctx, e.ref("Axis")), Vec3(0, 0, 1));
    if (ctx.is(placement, "IfcAxis2Placement3D")) {
      const Vec3 r = optional_direction(ctx, e.ref("RefDirection"));
      // RefDirection is left unnormalised here; first_axis normalises it after projecting it.
      ref = r.norm() > 1e-12 ? r : Vec3(1, 0, 0);
    }
  }
  const Vec3 x = first_axis(z, ref);
  t.linear().col(0) = x;
  // z and x are unit and orthogonal, so y = z cross x completes a right-handed orthonormal frame.
  t.linear().col(1) = z.cross(x);
  t.linear().col(2) = z;
  t.translation() = location;
  return t;
}

Transform object_placement(Context& ctx, InstanceIndex placement) {
  if (placement == reader::kNoInstance) return Transform::Identity();
  Visit visit(ctx, placement);
  if (ctx.is(placement, "IfcGridPlacement")) return grid_placement(ctx, placement);
  if (!ctx.is(placement, "IfcLocalPlacement")) ctx.fail(placement, "placement type not supported");
  InstanceIndex parent, relative;
  {
    Entity e(ctx, placement);
    parent = e.ref("PlacementRelTo");
    relative = e.ref("RelativePlacement");
  }
  const Transform local = axis_placement(ctx, relative);
  // The parent's world transform is applied after the local one, so a chain A relative to B
  // relative to nothing gives B * A.
  return parent == reader::kNoInstance ? local : object_placement(ctx, parent) * local;
}

Transform cartesian_operator(Context& ctx, InstanceIndex op) {
  Transform t = Transform::Identity();
  if (op == reader::kNoInstance) return t;
  Entity e(ctx, op);
  const Vec3 origin = point(ctx, e.ref("LocalOrigin"));
  const double s = e.real("Scale", 1.0);
  const bool three_d = ctx.is(op, "IfcCartesianTransformationOperator3D");
  // Scale2 falls back to Scale, and Scale3 is read only for a 3-D operator. A 2-D operator still
  // takes Scale2 when it has one.
  const double s2 = e.real("Scale2", s);
  const double s3 = three_d ? e.real("Scale3", s) : 1.0;
  const Vec3 a1 = optional_direction(ctx, e.ref("Axis1"));
  const Vec3 a2 = optional_direction(ctx, e.ref("Axis2"));
  Vec3 d1, d2, d3;
  if (three_d) {
    d3 = unit_or(optional_direction(ctx, e.ref("Axis3")), Vec3(0, 0, 1));
    d1 = first_axis(d3, a1.norm() > 1e-12 ? a1 : Vec3(1, 0, 0));
    // Axis2 is made orthogonal to d3 and then to d1 and keeps its sign. If it points against d3
    // cross d1, the frame is mirrored and the determinant is negative.
    Vec3 v = a2.norm() > 1e-12 ? a2 : d3.cross(d1);
    v = v - v.dot(d3) * d3;
    v = v - v.dot(d1) * d1;
    d2 = unit_or(v, d3.cross(d1));
  } else {
    Vec3 x = a1;
    x.z() = 0;
    d1 = unit_or(x, Vec3(1, 0, 0));
    d2 = Vec3(-d1.y(), d1.x(), 0);
    // d2 starts as d1 turned left and is flipped when Axis2 points the other way. Axis1=(1,0) with
    // Axis2=(0,-1) gives d2=(0,-1), a mirror.
    if (a2.norm() > 1e-12 && a2.dot(d2) < 0) d2 = -d2;
    d3 = Vec3(0, 0, 1);
  }
  t.linear().col(0) = d1 * s;
  t.linear().col(1) = d2 * s2;
  t.linear().col(2) = d3 * s3;
  t.translation() = origin;
  return t;
}

}  // namespace tessra::kernel
