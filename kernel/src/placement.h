// Points, directions, axis placements, object placements and Cartesian
// transformation operators as transforms, in model units.
#pragma once

#include "context.h"

namespace tessra::kernel {

// IfcCartesianPoint: its coordinates (missing ones are 0).
Vec3 point(Context& ctx, InstanceIndex cartesian_point);
// IfcDirection: its ratios, not normalised (missing ones are 0).
Vec3 direction(Context& ctx, InstanceIndex direction);
// IfcAxis2Placement2D/3D or IfcAxis1Placement: the placed system, with
// Axis and RefDirection made orthonormal. kNoInstance gives the identity.
Transform axis_placement(Context& ctx, InstanceIndex placement);
// IfcLocalPlacement chains and IfcGridPlacement: the object's system in
// world coordinates. kNoInstance gives the identity.
Transform object_placement(Context& ctx, InstanceIndex placement);
// IfcCartesianTransformationOperator2D/3D (uniform or not). A mirroring
// operator gives a transform with a negative determinant.
Transform cartesian_operator(Context& ctx, InstanceIndex op);

// The orthonormal x axis of a system whose z axis is `z`, taken from
// `ref` (projected onto the plane normal to z), or a default when ref is
// missing or parallel to z.
Vec3 first_axis(const Vec3& z, const Vec3& ref);

}  // namespace tessra::kernel
