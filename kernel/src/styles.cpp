#include "styles.h"

#include <algorithm>

namespace tessra::kernel {

namespace {

// How many styles, layers or representations are looked at before giving
// up: a colour is a nicety, and a damaged file must not make it expensive.
constexpr std::size_t kMaxLooked = 64;

float ratio(double v) { return static_cast<float>(std::clamp(v, 0.0, 1.0)); }

// The colour `find` gives for `key`, worked out once per context.
template <class F>
std::optional<Colour> remembered(Context& ctx, InstanceIndex key, F&& find) {
  if (auto it = ctx.colours().find(key); it != ctx.colours().end()) return it->second;
  const std::optional<Colour> found = find();
  ctx.colours().emplace(key, found);
  return found;
}

// The instance an attribute refers to.
InstanceIndex referenced(Context& ctx, InstanceIndex i, std::string_view attribute) {
  Entity e(ctx, i);
  return e.ref(attribute);
}

// The references of a list attribute, at most kMaxLooked of them.
std::vector<InstanceIndex> members(Context& ctx, InstanceIndex i, std::string_view attribute) {
  std::vector<InstanceIndex> out;
  {
    Entity e(ctx, i);
    out = e.refs(attribute);
  }
  if (out.size() > kMaxLooked) out.resize(kMaxLooked);
  return out;
}

// The colour of an IfcSurfaceStyleShading or IfcSurfaceStyleRendering
// (Transparency: IfcSurfaceStyleRendering in IFC2X3, both in IFC4).
std::optional<Colour> shading_colour(Context& ctx, InstanceIndex shading) {
  Entity s(ctx, shading);
  const InstanceIndex rgb = s.ref("SurfaceColour");
  if (!ctx.is(rgb, "IfcColourRgb")) return std::nullopt;
  Colour c;
  {
    Entity colour(ctx, rgb);
    c.r = ratio(colour.real("Red"));
    c.g = ratio(colour.real("Green"));
    c.b = ratio(colour.real("Blue"));
  }
  c.a = 1.0f - ratio(s.real("Transparency", 0.0));
  return c;
}

// The first shading of an IfcSurfaceStyle.
std::optional<Colour> surface_style_colour(Context& ctx, InstanceIndex style) {
  for (InstanceIndex e : members(ctx, style, "Styles"))
    if (ctx.is(e, "IfcSurfaceStyleShading"))
      if (auto c = shading_colour(ctx, e)) return c;
  return std::nullopt;
}

// A member of IfcStyledItem.Styles: an IfcPresentationStyleAssignment
// (IFC2X3) holding surface styles, or a surface style itself (IFC4).
std::optional<Colour> style_member_colour(Context& ctx, InstanceIndex member) {
  if (ctx.is(member, "IfcSurfaceStyle")) return surface_style_colour(ctx, member);
  if (!ctx.is(member, "IfcPresentationStyleAssignment")) return std::nullopt;
  for (InstanceIndex s : members(ctx, member, "Styles"))
    if (ctx.is(s, "IfcSurfaceStyle"))
      if (auto c = surface_style_colour(ctx, s)) return c;
  return std::nullopt;
}

// The surface colour of an IfcStyledItem, remembered per styled item (style
// assignments are shared by many items).
std::optional<Colour> styled_item_colour(Context& ctx, InstanceIndex styled) {
  return remembered(ctx, styled, [&]() -> std::optional<Colour> {
    for (InstanceIndex m : members(ctx, styled, "Styles"))
      if (auto c = style_member_colour(ctx, m)) return c;
    return std::nullopt;
  });
}

// Calls f(source) for each instance of `type` that refers to `target` in its
// attribute `attribute`, until f answers true.
template <class F>
void for_each_referrer(Context& ctx, InstanceIndex target, const char* type, const char* attribute,
                       F&& f) {
  const auto [begin, end] = ctx.referrers(target);
  for (auto r = begin; r != end; ++r) {
    if (!ctx.is(r->source, type)) continue;
    if (ctx.position(r->source, attribute) != static_cast<int>(r->position)) continue;
    if (f(r->source)) return;
  }
}

// The IfcMaterial a material selection stands for: the material itself, the
// first layer of a layer set (or of the set a usage names), the first
// material of a list, the first profile or constituent of the IFC4 sets.
InstanceIndex first_material(Context& ctx, InstanceIndex m) {
  for (int step = 0; step < 4 && m != reader::kNoInstance; ++step) {
    if (ctx.is(m, "IfcMaterial")) return m;
    Entity e(ctx, m);
    auto first = [&](const char* list) {
      const std::vector<InstanceIndex> members = e.refs(list);
      return members.empty() ? reader::kNoInstance : members.front();
    };
    if (ctx.is(m, "IfcMaterialLayerSetUsage")) {
      m = e.ref("ForLayerSet");
    } else if (ctx.is(m, "IfcMaterialProfileSetUsage")) {
      m = e.ref("ForProfileSet");
    } else if (ctx.is(m, "IfcMaterialLayerSet")) {
      m = first("MaterialLayers");
    } else if (ctx.is(m, "IfcMaterialProfileSet")) {
      m = first("MaterialProfiles");
    } else if (ctx.is(m, "IfcMaterialConstituentSet")) {
      m = first("MaterialConstituents");
    } else if (ctx.is(m, "IfcMaterialList")) {
      m = first("Materials");
    } else if (ctx.is(m, "IfcMaterialLayer") || ctx.is(m, "IfcMaterialProfile") ||
               ctx.is(m, "IfcMaterialConstituent")) {
      m = e.ref("Material");
    } else {
      return reader::kNoInstance;
    }
  }
  return reader::kNoInstance;
}

// The colour styled onto a material through its
// IfcMaterialDefinitionRepresentation.
std::optional<Colour> represented_material_colour(Context& ctx, InstanceIndex material) {
  std::optional<Colour> found;
  for_each_referrer(
      ctx, material, "IfcMaterialDefinitionRepresentation", "RepresentedMaterial",
      [&](InstanceIndex definition) {
        for (InstanceIndex rep : members(ctx, definition, "Representations")) {
          if (!ctx.is(rep, "IfcStyledRepresentation")) continue;
          for (InstanceIndex item : members(ctx, rep, "Items"))
            if (ctx.is(item, "IfcStyledItem") && (found = styled_item_colour(ctx, item)))
              return true;
        }
        return false;
      });
  return found;
}

// The colour of the material an IfcRelAssociatesMaterial assigns,
// remembered per relationship: one relationship often lists thousands of
// objects, and reading it for each of them would cost as many times over.
std::optional<Colour> association_colour(Context& ctx, InstanceIndex rel) {
  return remembered(ctx, rel, [&]() -> std::optional<Colour> {
    const InstanceIndex material = first_material(ctx, referenced(ctx, rel, "RelatingMaterial"));
    if (material == reader::kNoInstance) return std::nullopt;
    return represented_material_colour(ctx, material);
  });
}

// The material colour of an object (a product or a type object) through its
// own material associations.
std::optional<Colour> associated_colour(Context& ctx, InstanceIndex object) {
  std::optional<Colour> found;
  for_each_referrer(
      ctx, object, "IfcRelAssociatesMaterial", "RelatedObjects",
      [&](InstanceIndex rel) { return (found = association_colour(ctx, rel)).has_value(); });
  return found;
}

// The material colour of the type object an IfcRelDefinesByType assigns,
// remembered per relationship for the same reason.
std::optional<Colour> type_colour(Context& ctx, InstanceIndex rel) {
  return remembered(ctx, rel, [&]() -> std::optional<Colour> {
    const InstanceIndex type = referenced(ctx, rel, "RelatingType");
    if (type == reader::kNoInstance) return std::nullopt;
    return associated_colour(ctx, type);
  });
}

}  // namespace

std::optional<Colour> item_colour(Context& ctx, InstanceIndex item) {
  std::optional<Colour> found;
  try {
    for_each_referrer(ctx, item, "IfcStyledItem", "Item", [&](InstanceIndex styled) {
      return (found = styled_item_colour(ctx, styled)).has_value();
    });
  } catch (const Error&) {
    // An unreadable style leaves the item uncoloured; its geometry stands.
    return std::nullopt;
  }
  return found;
}

std::optional<Colour> material_colour(Context& ctx, InstanceIndex product) {
  std::optional<Colour> found;
  try {
    found = associated_colour(ctx, product);
    if (!found)
      for_each_referrer(
          ctx, product, "IfcRelDefinesByType", "RelatedObjects",
          [&](InstanceIndex rel) { return (found = type_colour(ctx, rel)).has_value(); });
  } catch (const Error&) {
    return std::nullopt;
  }
  return found;
}

Colour default_colour(Context& ctx, InstanceIndex product) {
  struct Entry {
    const char* type;
    Colour colour;
  };
  // Checked in order: subtypes before their supertypes.
  static const Entry palette[] = {
      {"IfcWindow", {0.55f, 0.75f, 0.90f, 0.4f}},
      {"IfcDoor", {0.60f, 0.45f, 0.30f, 1.0f}},
      {"IfcSlab", {0.75f, 0.75f, 0.72f, 1.0f}},
      {"IfcRoof", {0.65f, 0.35f, 0.30f, 1.0f}},
      {"IfcWall", {0.92f, 0.90f, 0.85f, 1.0f}},
      {"IfcColumn", {0.70f, 0.70f, 0.75f, 1.0f}},
      {"IfcBeam", {0.70f, 0.70f, 0.75f, 1.0f}},
      {"IfcStair", {0.80f, 0.78f, 0.70f, 1.0f}},
      {"IfcRailing", {0.35f, 0.35f, 0.38f, 1.0f}},
      {"IfcSpace", {0.60f, 0.80f, 0.60f, 0.3f}},
      {"IfcOpeningElement", {0.90f, 0.40f, 0.40f, 0.3f}},
      {"IfcFurnishingElement", {0.80f, 0.65f, 0.45f, 1.0f}},
  };
  for (const Entry& e : palette)
    if (ctx.is(product, e.type)) return e.colour;
  return Colour{};
}

}  // namespace tessra::kernel
