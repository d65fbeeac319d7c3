// Curves to point sequences in the curve's own coordinate system, model
// units; 2-D curves give z = 0. Arcs are divided by the context's chord
// tolerance.
#pragma once

#include "context.h"

namespace tessra::kernel {

// Appends the points of `curve` as it runs from its start to its end
// (following trims and SenseAgreement). A closed curve (a circle, an
// ellipse) ends with its first point again. Consecutive duplicate points
// are left out.
void curve_points(Context& ctx, InstanceIndex curve, Loop3& out);

}  // namespace tessra::kernel
