// Assembling the faces of connected face sets: loops from poly, vertex and
// edge loops, bounds ordered with the outer bound first.
#ifndef TESSRA_GEOMETRY_FACE_SET_H
#define TESSRA_GEOMETRY_FACE_SET_H

#include <vector>

#include "tessra/geometry/curve.h"

namespace tessra::geometry {

// One face: its loops, the outer boundary first; a whole face set is a list
// of these in the order of its faces.
using Face = std::vector<PointList>;
using FaceList = std::vector<Face>;

// Adds the loop of one bound: an outer bound goes to the front, any other
// bound to the back; a bound whose orientation is false reverses its points.
void add_bound(Face& face, PointList loop, bool outer, bool orientation);

// Adds one oriented edge of an edge loop: start then end, or end then start
// when the orientation is false. Shared vertices therefore appear twice.
void append_edge(PointList& loop, const Point& start, const Point& end, bool orientation);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_FACE_SET_H
