// Indexed geometry: triangulated and polygonal face sets over point lists,
// with their per-face colour maps, and indexed poly curves.
#pragma once

#include "mesh.h"
#include "context.h"

namespace tessra::kernel {

// IfcTriangulatedFaceSet and IfcPolygonalFaceSet into `out`; false for
// other items.
bool build_face_set(Context& ctx, InstanceIndex item, Part& out);

// IfcIndexedPolyCurve: appends its points, arcs divided by the chord
// tolerance; false for other curves.
bool indexed_poly_curve(Context& ctx, InstanceIndex curve, Loop3& out);

}  // namespace tessra::kernel
