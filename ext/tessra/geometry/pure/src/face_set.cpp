/*
 * Assembles face boundaries: add_bound puts an outer loop first and inner loops after it. Both
 * helpers reverse the point order when orientation is false.
 */
#include "tessra/geometry/face_set.h"

#include <algorithm>
#include <utility>

namespace tessra::geometry {

void add_bound(Face& face, PointList loop, bool outer, bool orientation) {
  if (!orientation) std::reverse(loop.begin(), loop.end());
  if (outer) {
    face.insert(face.begin(), std::move(loop));
  } else {
    face.push_back(std::move(loop));
  }
}

void append_edge(PointList& loop, const Point& start, const Point& end, bool orientation) {
  loop.push_back(orientation ? start : end);
  loop.push_back(orientation ? end : start);
}

}  // namespace tessra::geometry
