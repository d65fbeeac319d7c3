/*
 * Evaluates axis placements and applies them to points. evaluate copies stored components into an
 * AxisPlacement. transform_point maps local coordinates through X, Y = Z × X and Z plus the
 * location, and transform_direction does the same without the location. Chains are walked either
 * applying each local link in turn or summing locations from the root inward. The triplet helpers
 * fill a missing location, axis or ref direction with defaults, and the neutral checks look for
 * exact 0 and 1 components.
 */
#include "tessra/geometry/placement.h"

#include <cstdint>
#include <cstring>

namespace tessra::geometry {

namespace {

using D = double;

// A list read with a count of -1: as many values as are stored, defaults kept
// for the rest.
Components with_defaults(const Vec3f& defaults, const std::optional<Components>& stored,
                         std::size_t count) {
  // Defaults fill whatever the stored list lacks. count is the length the caller passes, not the
  // number stored.
  Vec3f v = defaults;
  if (stored) overwrite(v, *stored, -1);
  Components c;
  c.count = count;
  for (std::size_t i = 0; i < kMaxComponents; ++i) c.v[i] = v[i];
  return c;
}

}  // namespace

AxisPlacement evaluate(const AxisPlacementData& data, bool direction_only) {
  AxisPlacement p;
  p.dimension = data.dimension;
  // A negative dimension reads no location or ref direction components.
  const long n = data.dimension > 0 ? data.dimension : 0;
  // The axis is read only for 3-D placements, and then with three components.
  if (data.dimension == 3 && data.axis) overwrite(p.axis, *data.axis, 3);
  // With direction_only the location keeps its default, so only the rotation applies.
  if (!direction_only && data.location) overwrite(p.location, *data.location, n);
  if (data.ref_direction) overwrite(p.ref_direction, *data.ref_direction, n);
  return p;
}

Vec3f transform_point(const AxisPlacement& placement, const Vec3f& p) {
  const Vec3f& X = placement.ref_direction;
  const Vec3f& L = placement.location;
  // The 2-D form rotates in the xy plane by the ref direction taken as (cos, sin) and passes z
  // through. The axis and location.z play no part. Example: X = (0, 1) maps (1, 0) to (0, 1) + L.
  if (placement.dimension == 2) {
    return {to_single(D(X.x) * p.x - D(X.y) * p.y + L.x),
            to_single(D(X.y) * p.x + D(X.x) * p.y + L.y), p.z};
  }
  const Vec3f& Z = placement.axis;
  // Y completes the frame from the axis and the ref direction.
  const Vec3f Y = cross(Z, X);
  return {to_single(D(X.x) * p.x + D(Y.x) * p.y + D(Z.x) * p.z + L.x),
          to_single(D(X.y) * p.x + D(Y.y) * p.y + D(Z.y) * p.z + L.y),
          to_single(D(X.z) * p.x + D(Y.z) * p.y + D(Z.z) * p.z + L.z)};
}

Vec3f transform_direction(const AxisPlacement& placement, const Vec3f& d) {
  AxisPlacement rotation = placement;
  // Zeroing the location turns the point transform into a pure rotation.
  rotation.location = Vec3f{};
  return transform_point(rotation, d);
}

int carry_through_chain(const PlacementChain& chain, Vec3f& p, bool direction_only) {
  for (const PlacementLink& link : chain) {
    // Non-local links and links of dimension 0 are skipped. The others apply in chain order, front
    // first.
    if (!link.local || link.relative.dimension == 0) continue;
    p = transform_point(evaluate(link.relative, direction_only), p);
  }
  // The result is the front link's dimension, or 0 when the chain is empty or its front is not
  // local.
  if (chain.empty() || !chain.front().local) return 0;
  return chain.front().relative.dimension;
}

LocationSum location_sum(const PlacementChain& chain) {
  LocationSum sum;
  // Walk from the root inward: each link adds its parent's sum to its own
  // location.
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    // A non-local link counts as dimension 0 and contributes no location of its own.
    const int dimension = it->local ? it->relative.dimension : 0;
    Vec3f own;
    if (it->local && it->relative.location && dimension > 0) {
      overwrite(own, *it->relative.location, dimension);
    }
    // The root link's location is taken as is. Each inner link adds the running sum, adding z only
    // when the link itself is 3-D. Example: root (1, 2, 0) and inner (3, 4, 5), both 3-D, give (4,
    // 6, 5) with dimension 3.
    if (it != chain.rbegin()) {
      own.x = to_single(D(own.x) + sum.point.x);
      own.y = to_single(D(own.y) + sum.point.y);
      if (dimension == 3) own.z = to_single(D(own.z) + sum.point.z);
    }
    sum.point = own;
    sum.dimension = dimension;
  }
  return sum;
}

// A dimension of 2 or 3 wins. Otherwise the fallback is capped at kMaxComponents.
std::size_t result_size(int dimension, std::size_t otherwise) {
  if (dimension == 2 || dimension == 3) return static_cast<std::size_t>(dimension);
  return otherwise < kMaxComponents ? otherwise : kMaxComponents;
}

TransportTriplet object_placement_triplet(const PlacementLink& link) {
  TransportTriplet t;
  // A non-local link gives a default-constructed triplet.
  if (!link.local) return t;
  const AxisPlacementData& r = link.relative;
  const std::size_t n = r.location ? r.location->count : 0;
  t.location = with_defaults(Vec3f{}, r.location, n);
  // Axis and ref direction are filled only when the location has at least two components.
  if (n >= 2) {
    t.axis = with_defaults(Vec3f{0.0f, 0.0f, 1.0f}, r.axis, n);
    t.ref_direction = with_defaults(Vec3f{1.0f, 0.0f, 0.0f}, r.ref_direction, n);
  }
  return t;
}

TransportTriplet axis_placement_triplet(const AxisPlacementData& data) {
  TransportTriplet t;
  const std::size_t n = data.location ? data.location->count : 0;
  t.location = with_defaults(Vec3f{}, data.location, n);
  t.axis = with_defaults(Vec3f{0.0f, 0.0f, 1.0f}, data.axis, n);
  t.ref_direction = with_defaults(Vec3f{1.0f, 0.0f, 0.0f}, data.ref_direction, n);
  return t;
}

bool trans_vector_size_ok(std::size_t n) { return n <= kMaxComponents; }

Vec3f trans_vector(std::size_t n, const Vec3f* axis, const Vec3f* ref_direction, const Vec3f& point,
                   const Vec3f& location) {
  AxisPlacement placement;
  // Any n other than 2 uses the 3-D formula. Components from index n on keep their defaults.
  placement.dimension = n == 2 ? 2 : 3;
  Vec3f p;
  for (std::size_t i = 0; i < n && i < kMaxComponents; ++i) {
    if (axis) placement.axis[i] = (*axis)[i];
    if (ref_direction) placement.ref_direction[i] = (*ref_direction)[i];
    p[i] = point[i];
    placement.location[i] = location[i];
  }
  return transform_point(placement, p);
}

bool is_zero_component(float value) { return value == 0.0f; }

bool is_unit_component(float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  return bits == 0x3F800000u;  // exactly 1.0f
}

// True only for axis (0, 0, 1) and ref direction (1, 0, 0). Zero is tested with ==, so -0.0 also
// counts as zero.
bool neutral_dir3d(const Vec3f& axis, const Vec3f& ref_direction) {
  return is_zero_component(axis.x) && is_zero_component(axis.y) && is_unit_component(axis.z) &&
         is_unit_component(ref_direction.x) && is_zero_component(ref_direction.y) &&
         is_zero_component(ref_direction.z);
}

bool neutral_dir2d(float x, float y) { return is_unit_component(x) && is_zero_component(y); }

}  // namespace tessra::geometry
