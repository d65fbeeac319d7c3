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
  kCycle,          // the entity is already on the path
  kTooDeep,        // the path already holds kMaxNesting entities
  kTooManyCurves,  // one evaluation has visited ExpansionBudget::kMaxCurves curves
  kTooManyPoints,  // one evaluation has produced ExpansionBudget::kMaxPoints points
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

// Bounds the total work of one evaluation. A file may name the same curve
// many times over without any cycle: a composite curve whose two segments
// both name the next composite doubles the work at every level, so forty
// levels would take 2**40 evaluations. The budget counts the curves visited
// and the points produced, and reports when either passes its limit.
class ExpansionBudget {
 public:
  static constexpr std::size_t kMaxCurves = 100000;
  static constexpr std::size_t kMaxPoints = 1000000;

  // One more curve visited; kTooManyCurves once the limit is passed.
  NestingStatus add_curve();
  // `n` more points produced; kTooManyPoints once the limit is passed.
  NestingStatus add_points(std::size_t n);

 private:
  std::size_t curves_ = 0;
  std::size_t points_ = 0;
};

// The message for a RuntimeError that names the offending entity, e.g.
// "cyclic reference at #12 (IfcLocalPlacement)" or "curve references expand
// to more than 100000 curves at #40 (IfcCompositeCurve)". Empty for kOk.
std::string nesting_message(NestingStatus status, std::uint64_t id, std::string_view type_name);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_NESTING_GUARD_H
