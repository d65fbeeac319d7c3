// Cutting openings from prisms in two dimensions: when an element part is a
// prism and an opening passes straight through it along one of the
// prism's axes, the difference is a difference of plane areas, extruded.
#pragma once

#include <vector>

#include "mesh.h"

namespace tessra::kernel {

// Subtracts, in 2-D, those `openings` that pass straight through the
// prism part `part` (part.prism set) along a common axis: the part's own
// sweep, or, for a box (a rectangle swept square to it), any of its three
// edge directions. An opening fits when it is a prism swept parallel to
// that axis, or an axis-aligned box, and covers the part's whole extent
// along it. The fitted openings are removed from `openings`; the others
// stay for the general path. The result keeps a Prism. True when anything
// was cut.
bool cut_through_openings(Part& part, std::vector<const Part*>& openings);

}  // namespace tessra::kernel
