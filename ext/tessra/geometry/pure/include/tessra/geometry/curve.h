// Curves to point lists: circle arcs, lines, the choice of trimming values and
// the joining of pieces into one chain.
//
// A reader walks the model (composite segments, trimmed curves' basis curves,
// polyline points) and uses these functions for the arithmetic. Polyline and
// face points are copied into Points unchanged, as doubles; circle and line
// points are computed in single precision and stored widened.
#ifndef TESSRA_GEOMETRY_CURVE_H
#define TESSRA_GEOMETRY_CURVE_H

#include <cstddef>
#include <optional>
#include <vector>

#include "tessra/geometry/placement.h"
#include "tessra/geometry/vec3f.h"

namespace tessra::geometry {

// One point as handed to Ruby: one Float per coordinate (normally 2 or 3).
using Point = std::vector<double>;
using PointList = std::vector<Point>;

// Largest chord count of one arc.
inline constexpr float kChordCap = 32.0f;
// Angular span of a whole circle (deliberately the short value, not 2π).
inline constexpr float kFullTurn = 6.28318f;
// Turn added to or subtracted from a trimmed arc's end angle, once.
inline constexpr double kNormalisingTurn = 6.28318;
// End points closer than this (sum of coordinate differences, model length
// units) count as the same point when pieces are joined.
inline constexpr float kJoinTolerance = 10.0f;

enum class Sense { kWhole, kSame, kOpposite };

// One end of a trimmed arc.
struct Trim {
  enum class Kind { kAbsent, kPoint, kAngle };
  Kind kind = Kind::kAbsent;
  Components point;    // kPoint: the trimming point's stored coordinates
  float angle = 0.0f;  // kAngle: from parameter_angle()

  static Trim absent() { return {}; }
  static Trim at_point(const Components& c) { return {Kind::kPoint, c, 0.0f}; }
  static Trim at_angle(float a) { return {Kind::kAngle, Components{}, a}; }
};

// The model's plane angle unit as far as angles need it.
struct PlaneAngleUnit {
  enum class Kind {
    kRadian,    // an SI unit named "RADIAN"
    kFactor,    // a conversion factor with a value component
    kNoFactor,  // anything else: parameter angles become 0
  };
  Kind kind = Kind::kRadian;
  double factor = 1.0;  // kFactor: the conversion factor's "ValueComponent"
};
// A parameter value as an angle in radians.
float parameter_angle(double value, const PlaneAngleUnit& unit);

// Choosing one element of a "Trim1"/"Trim2" select set.
enum class TrimElement { kCartesianPoint, kOtherEntity, kParameter, kOther };
enum class MasterRepresentation { kCartesian, kParameter, kOther };
// The first element that is a Cartesian point under kCartesian or a parameter
// under kParameter; failing that the last element; nullopt for an empty set
// (which the caller treats as an absent trimming value).
std::optional<std::size_t> select_trim_element(const TrimElement* elements, std::size_t n,
                                               MasterRepresentation master);

// Points of a circle of `radius` placed by `position` (dimension 2 or 3; 0 for
// another placement type, which reads no components). Whole sense ignores the
// trims and runs once round from the ref direction; same sense runs
// counter-clockwise from t1 to t2, opposite sense clockwise. At most 33
// points. Points are [x, y, z] for a 3-D placement, else [x, y]; a trimming
// point with fewer components than the placement lowers that dimension.
// Radius 0 yields the single centre point (trimming points give angle 0).
PointList circle_points(double radius, const AxisPlacementData& position, const Trim& t1,
                        const Trim& t2, Sense sense);

// The two points of a line: its "Pnt" and Pnt + magnitude · unit(orientation).
// Missing orientation components are 0; a zero orientation yields Pnt twice.
// Points have 3 components when Pnt has 3, else 2.
PointList line_points(const Components& pnt, double magnitude, const Components& orientation);

// Appends `b` to `a`, orienting the pieces by matching end points within
// kJoinTolerance: reverses b, a or both when that joins them, and drops the
// last point of `a` (the duplicated joint) in every case an end was compared,
// matched or not. An empty `a` takes all of `b`; an empty `b` leaves `a`
// unchanged. Distances run over the 2 or 3 coordinates of the point of `a`
// (a coordinate the point of `b` lacks counts as 0); a point of `a` with
// another count leaves the previous distance in force (-1 before any).
// Both lists are modified; `b` is left empty.
void join_point_lists(PointList& a, PointList& b);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_CURVE_H
