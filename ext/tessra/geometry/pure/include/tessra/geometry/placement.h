// Axis placements, placement chains, transport triplets and the vector helpers
// a script uses to apply placements itself.
//
// Readers fill AxisPlacementData / PlacementLink records with what the model
// stores; everything computed from those records lives here.
#ifndef TESSRA_GEOMETRY_PLACEMENT_H
#define TESSRA_GEOMETRY_PLACEMENT_H

#include <cstddef>
#include <optional>
#include <vector>

#include "tessra/geometry/vec3f.h"

namespace tessra::geometry {

// One IfcAxis2Placement2D/3D as stored. Each list holds up to three values;
// nullopt means the attribute holds no object.
struct AxisPlacementData {
  int dimension = 0;  // 2 for "IfcAxis2Placement2D", 3 for "IfcAxis2Placement3D", else 0
  std::optional<Components> location;
  std::optional<Components> axis;
  std::optional<Components> ref_direction;
};

// An evaluated axis placement. Directions are used exactly as stored: neither
// normalised nor made orthogonal.
struct AxisPlacement {
  Vec3f location{0.0f, 0.0f, 0.0f};
  Vec3f axis{0.0f, 0.0f, 1.0f};           // local Z
  Vec3f ref_direction{1.0f, 0.0f, 0.0f};  // local X
  int dimension = 0;
};

// Evaluates stored data the way placement chains and circles read it: the
// axis only for dimension 3 (three components); location and ref_direction
// with `dimension` components (a 2-D placement keeps z = 0, dimension 0 reads
// nothing). With `direction_only` the location stays at the origin.
AxisPlacement evaluate(const AxisPlacementData& data, bool direction_only = false);

// Dimension 2: x' = X.x·p.x − X.y·p.y + L.x, y' = X.y·p.x + X.x·p.y + L.y, z
// unchanged (axis unused). Otherwise p times the matrix with columns X, Z × X,
// Z, plus L.
Vec3f transform_point(const AxisPlacement& placement, const Vec3f& p);
// The same rotation without the location.
Vec3f transform_direction(const AxisPlacement& placement, const Vec3f& d);

// One element of an object placement chain. `local` is true for an
// "IfcLocalPlacement", whose "RelativePlacement" is `relative`; any other
// placement type (e.g. "IfcGridPlacement") contributes nothing of its own.
struct PlacementLink {
  bool local = false;
  AxisPlacementData relative;
};
// A chain from the object's own placement (front) to the root (back).
using PlacementChain = std::vector<PlacementLink>;

// Carries p outward through every placement of the chain, own placement first.
// A non-local link or one of dimension 0 applies the identity. Returns the
// dimension of the first link (0 for an empty chain).
int carry_through_chain(const PlacementChain& chain, Vec3f& p, bool direction_only);

// Plain vector sum of the locations along the chain (rotations of parents are
// not applied). Each link reads its location with its own dimension's number
// of components; a parent's z is added only below a 3-D link.
struct LocationSum {
  Vec3f point;
  int dimension = 0;  // of the first link
};
LocationSum location_sum(const PlacementChain& chain);

// Number of components to hand back for a chain result: 2 or 3 for those
// dimensions, `otherwise` (at most three) for a chain whose first placement
// has no dimension.
std::size_t result_size(int dimension, std::size_t otherwise);

// [axis, ref_direction, location]; nullopt stands for nil, a Components value
// for an Array of its `count` values (possibly empty).
struct TransportTriplet {
  std::optional<Components> axis;
  std::optional<Components> ref_direction;
  std::optional<Components> location;
};
// Triplet of an object placement: all nil unless the link is local; the
// location has as many values as the stored Location (empty without one);
// axis and ref_direction (defaults filled in) only when that count is ≥ 2.
TransportTriplet object_placement_triplet(const PlacementLink& link);
// Triplet of a stand-alone axis placement (a context's world coordinate
// system, a solid's Position): all three lists are built with as many values
// as the stored Location has, empty when it has none.
TransportTriplet axis_placement_triplet(const AxisPlacementData& data);

// trans_vector works on point arrays of at most three components; a longer
// point is an argument error the caller reports.
bool trans_vector_size_ok(std::size_t n);
// Places the first n components of `point` with axis / ref_direction (nullptr:
// default (0,0,1) / (1,0,0); components from n on keep the default) and
// `location`. n == 2 uses the 2-D transform, any other n the 3-D one.
// Precondition: trans_vector_size_ok(n). Components from n on of the result
// carry no meaning.
Vec3f trans_vector(std::size_t n, const Vec3f* axis, const Vec3f* ref_direction, const Vec3f& point,
                   const Vec3f& location);

// Neutral-direction component tests: zero as a number (−0.0 counts), one by
// its single-precision bit pattern.
bool is_zero_component(float value);
bool is_unit_component(float value);
// True when axis is (0,0,1) and ref_direction (1,0,0).
bool neutral_dir3d(const Vec3f& axis, const Vec3f& ref_direction);
// True when ref_direction is (1,0).
bool neutral_dir2d(float x, float y);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_PLACEMENT_H
