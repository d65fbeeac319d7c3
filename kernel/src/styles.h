// Colours: presentation styles of representation items, of materials,
// and a palette by IFC type.
#pragma once

#include <optional>

#include "context.h"

namespace tessra::kernel {

// The surface colour styled onto a representation item, if any.
std::optional<Colour> item_colour(Context& ctx, InstanceIndex item);
// The colour of the product's material, through its material's
// representation, if any.
std::optional<Colour> material_colour(Context& ctx, InstanceIndex product);
// A default colour for products of the type.
Colour default_colour(Context& ctx, InstanceIndex product);

}  // namespace tessra::kernel
