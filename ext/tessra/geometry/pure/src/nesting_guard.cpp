#include "tessra/geometry/nesting_guard.h"

namespace tessra::geometry {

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
  }
  return {};
}

}  // namespace tessra::geometry
