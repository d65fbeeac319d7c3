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

// An IfcMappedItem's transform from its map's coordinates to the
// representation's, and the map (IfcRepresentationMap) it draws.
Transform mapped_item_transform(Context& ctx, InstanceIndex mapped_item, InstanceIndex* map);
// The items of a representation map, in the map's own coordinates.
void build_map(Context& ctx, InstanceIndex map, std::vector<Part>& out);

// The item's solid parts merged into one mesh (an operand of a boolean).
Mesh build_operand(Context& ctx, InstanceIndex item);

}  // namespace tessra::kernel
