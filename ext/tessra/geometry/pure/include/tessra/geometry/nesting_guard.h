// Guards the walks that follow references a file may make cyclic or absurdly
// deep: placement chains, composite curves and trimmed curves' basis curves.
//
// The guard holds the path from the first entity to the current one in a
// fixed array, so it allocates nothing and may be abandoned at any point
// (even by a non-local exit) without leaking. It reports; the caller raises.
#ifndef TESSRA_GEOMETRY_NESTING_GUARD_H
#define TESSRA_GEOMETRY_NESTING_GUARD_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessra::geometry {

enum class NestingStatus {
  kOk,
  kCycle,    // the entity is already on the path
  kTooDeep,  // the path already holds kMaxNesting entities
};

class NestingGuard {
 public:
  static constexpr std::size_t kMaxNesting = 256;

  // Steps into the entity with instance number `id`. On kOk the caller leaves
  // it again with leave() when done (placement chains, which are walked
  // outward and never left, simply keep entering). On any other status
  // nothing was recorded.
  NestingStatus enter(std::uint64_t id);
  void leave();
  std::size_t depth() const { return depth_; }

 private:
  std::uint64_t path_[kMaxNesting] = {};
  std::size_t depth_ = 0;
};

// The message for a RuntimeError that names the offending entity, e.g.
// "cyclic reference at #12 (IfcLocalPlacement)". Empty for kOk.
std::string nesting_message(NestingStatus status, std::uint64_t id, std::string_view type_name);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_NESTING_GUARD_H
