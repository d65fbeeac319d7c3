// Representation items to parts: the dispatch over item types, mapped
// items with their operators, and the items' colours.
#pragma once

#include "mesh.h"
#include "context.h"

namespace tessra::kernel {

// Appends the parts of one representation item, in the representation's
// coordinate system, model units. Throws Error for an item that cannot be
// built.
void build_item(Context& ctx, InstanceIndex item, std::vector<Part>& out);

// The item's solid parts merged into one mesh (an operand of a boolean).
Mesh build_operand(Context& ctx, InstanceIndex item);

}  // namespace tessra::kernel
