#include "solid.h"

#include "brep.h"
#include "csg.h"
#include "sweep.h"

namespace tessra::kernel {

bool build_solid(Context& ctx, InstanceIndex item, Part& out) {
  return build_sweep(ctx, item, out) || build_brep(ctx, item, out) || build_csg(ctx, item, out);
}

}  // namespace tessra::kernel
