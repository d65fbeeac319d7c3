// Profile definitions to planar areas, model units, in the profile's own
// xy plane (its Position applied).
#pragma once

#include "context.h"

namespace tessra::kernel {

struct Profile {
  // Closed areas: outer loops counter-clockwise, holes clockwise.
  std::vector<Area> areas;
  // An open profile (IfcArbitraryOpenProfileDef): the curve; extruding it
  // gives a surface, not a solid.
  Loop2 open_curve;
  bool empty() const { return areas.empty() && open_curve.size() < 2; }
};

Profile profile(Context& ctx, InstanceIndex profile_def);

// A full ellipse (a circle when a == b) about the origin, counter-clockwise,
// divided by the chord tolerance into a multiple of four segments, so that
// its extreme points (and the bounding box) are exact.
Loop2 ellipse_loop(Context& ctx, double a, double b);

// Closes a loop for use as an area boundary: drops a last point that
// repeats the first and consecutive duplicates; makes it counter-clockwise
// when `ccw`, clockwise otherwise. False when fewer than three points stay.
bool normalise_loop(Loop2& loop, bool ccw);

}  // namespace tessra::kernel
