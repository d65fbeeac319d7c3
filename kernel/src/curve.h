// Curves to point sequences in the curve's own coordinate system, model
// units; 2-D curves give z = 0. Arcs are divided by the context's chord
// tolerance.
#pragma once

#include "context.h"

namespace tessra::kernel {

// Appends the points of `curve` as it runs from its start to its end
// (following trims and SenseAgreement). A closed curve (a circle, an
// ellipse, a composite curve that returns to its start) ends with its first
// point again. Consecutive duplicate points are left out. This is also the
// directrix of sweeps (swept disks, surface-curve sweeps): the points in the
// coordinate system the curve is placed in.
//
// Lines, circles, ellipses (2-D or 3-D placement), trimmed curves, composite
// curves and their subtypes, polylines, B-spline and Bézier curves (rational
// too) and 2-D offset curves. Fails with a reason for anything else, for
// cycles, and for curves with more points than a curve may have.
void curve_points(Context& ctx, InstanceIndex curve, Loop3& out);

// The most points one curve may produce, counting the points of the curves
// it is made of (each time they are used); a curve beyond it fails.
constexpr std::size_t kMaxCurvePoints = std::size_t(1) << 20;

// Points `distance` to the left of a 2-D polyline (right when negative),
// with mitred joints (bevelled where a mitre would reach too far). A closed
// polyline (`closed`: its last point joins its first; not repeated) gives a
// closed result.
Loop2 offset_polyline(const Loop2& line, double distance, bool closed);

// B-spline evaluation (bspline.cpp): the points of an IfcBSplineCurve
// subtype (Bézier, with knots, rational or not), appended to `out` through
// `add`.
struct PointSink {
  Context& ctx;
  InstanceIndex curve;
  Loop3& out;
  double merge2;       // squared distance below which a point repeats the last
  std::size_t& added;  // points added so far by the whole curve and its parts
  void add(const Vec3& p);
};
void bspline_points(Context& ctx, InstanceIndex curve, PointSink& sink);

}  // namespace tessra::kernel
