// Parametric profiles (rectangles, circles, I, L, T, U, C, Z shapes, ...)
// as areas centred as their definitions place them, before the profile's
// Position is applied.
#pragma once

#include "profile.h"

namespace tessra::kernel {

// The areas of a parametric profile definition; false when `def` is not a
// parametric type this knows. Fails with a reason for dimensions that give
// no area or a loop that would cross itself.
bool parametric_profile(Context& ctx, InstanceIndex def, std::vector<Area>& out);

}  // namespace tessra::kernel
