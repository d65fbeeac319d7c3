#include "boolean.h"

#include "items.h"

namespace tessra::kernel {

bool build_boolean(Context& ctx, InstanceIndex item, Part& out) {
  if (!ctx.is(item, "IfcBooleanResult")) return false;
  Entity e(ctx, item);
  out.mesh = build_operand(ctx, e.ref("FirstOperand"));
  ctx.warn("boolean results are not computed yet: first operand kept");
  ctx.count_boolean_fallback();
  return true;
}

void cut_openings(Context& ctx, std::vector<Part>& element, const std::vector<Part>& openings) {
  (void)element;
  if (!openings.empty()) ctx.warn("openings are not cut yet");
}

}  // namespace tessra::kernel
