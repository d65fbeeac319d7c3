#include "styles.h"

namespace tessra::kernel {

std::optional<Colour> item_colour(Context&, InstanceIndex) { return std::nullopt; }

std::optional<Colour> material_colour(Context&, InstanceIndex) { return std::nullopt; }

Colour default_colour(Context& ctx, InstanceIndex product) {
  struct Entry {
    const char* type;
    Colour colour;
  };
  // Checked in order: subtypes before their supertypes.
  static const Entry palette[] = {
      {"IfcWindow", {0.55f, 0.75f, 0.90f, 0.4f}}, {"IfcDoor", {0.60f, 0.45f, 0.30f, 1.0f}},
      {"IfcSlab", {0.75f, 0.75f, 0.72f, 1.0f}},   {"IfcRoof", {0.65f, 0.35f, 0.30f, 1.0f}},
      {"IfcWall", {0.92f, 0.90f, 0.85f, 1.0f}},   {"IfcColumn", {0.70f, 0.70f, 0.75f, 1.0f}},
      {"IfcBeam", {0.70f, 0.70f, 0.75f, 1.0f}},   {"IfcStair", {0.80f, 0.78f, 0.70f, 1.0f}},
      {"IfcRailing", {0.35f, 0.35f, 0.38f, 1.0f}}, {"IfcSpace", {0.60f, 0.80f, 0.60f, 0.3f}},
      {"IfcOpeningElement", {0.90f, 0.40f, 0.40f, 0.3f}},
      {"IfcFurnishingElement", {0.80f, 0.65f, 0.45f, 1.0f}},
  };
  for (const Entry& e : palette)
    if (ctx.is(product, e.type)) return e.colour;
  return Colour{};
}

}  // namespace tessra::kernel
