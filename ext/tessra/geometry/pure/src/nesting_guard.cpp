/*
 * Limits recursive reference expansion. NestingGuard holds the path of ids entered so far and
 * rejects a revisit or a path deeper than kMaxNesting. ExpansionBudget caps the total curves and
 * points produced. Each kOk from enter pushes one id, which a later leave pops. nesting_message
 * turns a failing status into text naming the entity.
 */
#include "tessra/geometry/nesting_guard.h"

namespace tessra::geometry {

// The cycle check runs before the depth check, so revisiting an id on a full path reports kCycle.
NestingStatus NestingGuard::enter(std::uint64_t id) {
  for (std::size_t i = 0; i < depth_; ++i) {
    if (path_[i] == id) return NestingStatus::kCycle;
  }
  if (depth_ == kMaxNesting) return NestingStatus::kTooDeep;
  path_[depth_++] = id;
  return NestingStatus::kOk;
}

void NestingGuard::leave() {
  if (depth_ > 0) --depth_;
}

NestingStatus ExpansionBudget::add_curve() {
  if (curves_ >= kMaxCurves) return NestingStatus::kTooManyCurves;
  ++curves_;
  return NestingStatus::kOk;
}

NestingStatus ExpansionBudget::add_points(std::size_t n) {
  // The test compares against the remaining room, so points_ + n is never computed when it would
  // exceed kMaxPoints.
  if (n > kMaxPoints - points_) return NestingStatus::kTooManyPoints;
  points_ += n;
  return NestingStatus::kOk;
}

std::string nesting_message(NestingStatus status, std::uint64_t id, std::string_view type_name) {
  std::string where = "#" + std::to_string(id) + " (" + std::string(type_name) + ")";
  switch (status) {
    case NestingStatus::kOk:
      break;
    case NestingStatus::kCycle:
      return "cyclic reference at " + where;
    case NestingStatus::kTooDeep:
      return "references nested deeper than " + std::to_string(NestingGuard::kMaxNesting) +
             " levels at " + where;
    case NestingStatus::kTooManyCurves:
      return "curve references expand to more than " + std::to_string(ExpansionBudget::kMaxCurves) +
             " curves at " + where;
    case NestingStatus::kTooManyPoints:
      return "curve references expand to more than " + std::to_string(ExpansionBudget::kMaxPoints) +
             " points at " + where;
  }
  // kOk yields an empty message.
  return {};
}

}  // namespace tessra::geometry
