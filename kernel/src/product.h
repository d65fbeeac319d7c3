// One product to a mesh: the representation it is drawn with, its
// placement, its openings, its colours, and the float32 output.
#pragma once

#include "context.h"
#include "tessra/kernel/kernel.h"

namespace tessra::kernel {

struct Kernel::Shared {
  Units units;
  std::vector<reader::EntityType> include, exclude;
};

// Never throws for bad data; the failure is in the result.
Result mesh_product(Context& ctx, InstanceIndex product);
Result mesh_map(Context& ctx, InstanceIndex map);

// The representation a product is drawn with: "Body" in a 3-D context,
// else "Facetation" or "Mesh", else the first solid representation;
// kNoInstance when there is none.
InstanceIndex body_representation(Context& ctx, InstanceIndex product_shape);

}  // namespace tessra::kernel
