// Single-precision vectors and the component lists the model delivers.
//
// All placement, circle, line and extrusion arithmetic works on floats: inputs
// are rounded to single precision when stored, each output component is
// evaluated in double from float inputs as one expression and rounded to float
// when stored. The helpers here are the only places that do that rounding.
#ifndef TESSRA_GEOMETRY_VEC3F_H
#define TESSRA_GEOMETRY_VEC3F_H

#include <cstddef>

namespace tessra::geometry {

// Largest number of components any point or direction buffer holds.
inline constexpr std::size_t kMaxComponents = 3;

inline float to_single(double value) { return static_cast<float>(value); }

struct Vec3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  // Component i (0, 1 or 2); any other index is a programming error.
  float& operator[](std::size_t i) { return i == 0 ? x : (i == 1 ? y : z); }
  float operator[](std::size_t i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

inline bool operator==(const Vec3f& a, const Vec3f& b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
inline bool operator!=(const Vec3f& a, const Vec3f& b) { return !(a == b); }

// Z × X, each component rounded to single precision.
Vec3f cross(const Vec3f& a, const Vec3f& b);

// A list of reals as stored in the model (a point's coordinates, a direction's
// ratios), narrowed to single precision. Only the first three values of a
// longer list are kept; `count` is how many were kept (0 to 3).
struct Components {
  float v[kMaxComponents] = {0.0f, 0.0f, 0.0f};
  std::size_t count = 0;
};

// Keeps the first three of `n` values (fewer when the list is shorter).
Components components_from(const double* values, std::size_t n);

// How many components a reader takes when `requested` were asked for (-1: all
// there are) from a list of `available`: never more than the list has and
// never more than three, so a fixed three-component buffer cannot overflow.
std::size_t components_to_take(long requested, std::size_t available);

// Overwrites the first components_to_take(requested, c.count) components of
// `target` with those of `c`; the rest keep what the caller put there.
// Returns the number written.
std::size_t overwrite(Vec3f& target, const Components& c, long requested);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_VEC3F_H
