/*
 * Vec3f utilities: a cross product computed in double and rounded to single, and Components lists
 * holding at most kMaxComponents values. overwrite copies the leading values of a list into a
 * vector and keeps the target's remaining components.
 */
#include "tessra/geometry/vec3f.h"

namespace tessra::geometry {

Vec3f cross(const Vec3f& a, const Vec3f& b) {
  using D = double;
  return {to_single(D(a.y) * b.z - D(a.z) * b.y), to_single(D(a.z) * b.x - D(a.x) * b.z),
          to_single(D(a.x) * b.y - D(a.y) * b.x)};
}

Components components_from(const double* values, std::size_t n) {
  Components c;
  c.count = n < kMaxComponents ? n : kMaxComponents;
  for (std::size_t i = 0; i < c.count; ++i) c.v[i] = to_single(values[i]);
  return c;
}

std::size_t components_to_take(long requested, std::size_t available) {
  std::size_t take = available;
  // A negative request takes every available value. Example: with 3 available, requested 2 takes 2
  // and requested -1 takes 3, and both are capped at kMaxComponents.
  if (requested >= 0 && static_cast<unsigned long>(requested) < take) {
    take = static_cast<std::size_t>(requested);
  }
  return take < kMaxComponents ? take : kMaxComponents;
}

std::size_t overwrite(Vec3f& target, const Components& c, long requested) {
  const std::size_t n = components_to_take(requested, c.count);
  for (std::size_t i = 0; i < n; ++i) target[i] = c.v[i];
  return n;
}

}  // namespace tessra::geometry
