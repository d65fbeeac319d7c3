/*
 * Turns an IFC product or representation map into float32 ProductMesh output with colour ranges,
 * volume, closedness and bounds. mesh_product finds the product's world placement and builds its
 * body parts through body_representation and product_parts, which fall back to a filled opening's
 * body for doors and windows. When the options ask, it subtracts the bodies of voiding openings
 * and then hands the parts to finish_parts, which picks colours and writes vertices through emit
 * or emit_by_colour. Each run goes through guarded, which turns kernel Errors and allocation
 * failures into a failed Result. A failing item or opening becomes a warning so the rest still
 * count, while a "cancelled" error is passed on.
 */
#include "product.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "boolean.h"
#include "items.h"
#include "placement.h"
#include "styles.h"

namespace tessra::kernel {

namespace {

bool one_of(std::string_view s, std::initializer_list<const char*> names) {
  // The comparison ignores case, unlike the exact ident == "Body" test in body_representation.
  for (const char* n : names)
    if (reader::equals_nocase(s, n)) return true;
  return false;
}

// False for contexts that are plainly not 3-D model space (a plan).
bool three_d_context(Context& ctx, InstanceIndex context) {
  // Climbs ParentContext through subcontexts for at most 8 steps and decides on the first plain
  // context's CoordinateSpaceDimension, where a missing value counts as 3. An absent context, or a
  // chain deeper than 8, counts as 3-D.
  for (int depth = 0; context != reader::kNoInstance && depth < 8; ++depth) {
    Entity c(ctx, context);
    if (ctx.is(context, "IfcGeometricRepresentationSubContext")) {
      context = c.ref("ParentContext");
      continue;
    }
    const std::int64_t dim = c.integer("CoordinateSpaceDimension", 3);
    return dim != 2;
  }
  return true;
}

// Geometry of a representation's items into parts; an item that fails is
// noted and the others still count. Throws the first failure when no item
// gives anything.
void build_representation(Context& ctx, InstanceIndex rep, std::vector<Part>& parts) {
  std::vector<InstanceIndex> items;
  {
    Entity r(ctx, rep);
    items = r.refs("Items");
  }
  std::string first_error;
  for (InstanceIndex item : items) {
    try {
      build_item(ctx, item, parts);
    } catch (const Error& e) {
      // Cancellation is recognised by its message and must leave the loop rather than become a
      // warning.
      if (std::string_view(e.what()) == "cancelled") throw;
      if (first_error.empty()) first_error = e.what();
      ctx.warn(e.what());
    }
  }
  // The test is on the whole vector, so parts already present before the call also keep this from
  // throwing.
  if (parts.empty() && !first_error.empty()) throw Error(first_error);
}

// Parts of a product's body in its own coordinate system. Returns the
// mapped item when the body is exactly one IfcMappedItem of its own.
InstanceIndex product_parts(Context& ctx, InstanceIndex product, std::vector<Part>& parts) {
  InstanceIndex shape;
  {
    Entity p(ctx, product);
    shape = p.ref("Representation");
  }
  const InstanceIndex rep = shape == reader::kNoInstance ? shape : body_representation(ctx, shape);
  if (rep != reader::kNoInstance) {
    build_representation(ctx, rep, parts);
    Entity r(ctx, rep);
    const auto items = r.refs("Items");
    // Reported only for the product's own body, never for the door and window fallback, so
    // mesh_product can also export the map's transform.
    return items.size() == 1 && ctx.is(items[0], "IfcMappedItem") ? items[0] : reader::kNoInstance;
  }
  // A door or window without a body of its own is drawn with the body of
  // the opening it fills, in the opening's place.
  if (!ctx.is(product, "IfcDoor") && !ctx.is(product, "IfcWindow")) return reader::kNoInstance;
  const auto [begin, end] = ctx.referrers(product);
  for (auto r = begin; r != end; ++r) {
    if (!ctx.is(r->source, "IfcRelFillsElement")) continue;
    // The relation must refer to the product through RelatedBuildingElement, not through another
    // attribute.
    if (ctx.position(r->source, "RelatedBuildingElement") != static_cast<int>(r->position)) continue;
    InstanceIndex opening, placement, own;
    {
      Entity rel(ctx, r->source);
      opening = rel.ref("RelatingOpeningElement");
      if (opening == reader::kNoInstance) continue;
      Entity o(ctx, opening);
      placement = o.ref("ObjectPlacement");
      const InstanceIndex s = o.ref("Representation");
      own = s == reader::kNoInstance ? s : body_representation(ctx, s);
      Entity p(ctx, product);
      if (own != reader::kNoInstance) {
        // The opening's parts are built in the opening's system. The inverse of the product's
        // world transform times the opening's world transform carries them into the product's
        // system.
        const Transform to_product =
            object_placement(ctx, p.ref("ObjectPlacement")).inverse() * object_placement(ctx, placement);
        const std::size_t first = parts.size();
        build_representation(ctx, own, parts);
        for (std::size_t k = first; k < parts.size(); ++k) parts[k].transform(to_product);
        ctx.warn("drawn with the body of the opening it fills");
      }
    }
    // Stops at the first filling relation that gave parts; relations that give nothing let the
    // search go on.
    if (!parts.empty()) break;
  }
  return reader::kNoInstance;
}

// The bodies of the openings that void the product, in the product's
// coordinate system.
std::vector<Part> opening_parts(Context& ctx, InstanceIndex product, const Transform& placement) {
  std::vector<Part> out;
  const auto [begin, end] = ctx.referrers(product);
  Transform to_product;
  bool have_inverse = false;
  for (auto r = begin; r != end; ++r) {
    if (!ctx.is(r->source, "IfcRelVoidsElement")) continue;
    if (ctx.position(r->source, "RelatingBuildingElement") != static_cast<int>(r->position)) continue;
    InstanceIndex opening;
    {
      Entity rel(ctx, r->source);
      opening = rel.ref("RelatedOpeningElement");
    }
    if (opening == reader::kNoInstance || opening == product) continue;
    // The inverse is computed once, and only when some opening actually voids the product.
    if (!have_inverse) {
      to_product = placement.inverse();
      have_inverse = true;
    }
    try {
      std::vector<Part> parts;
      InstanceIndex placement_of_opening;
      {
        Entity o(ctx, opening);
        placement_of_opening = o.ref("ObjectPlacement");
      }
      product_parts(ctx, opening, parts);
      // The opening's own world placement goes through the product's inverse, so the opening's
      // bodies land in the product's system, where the parts are.
      const Transform t = to_product * object_placement(ctx, placement_of_opening);
      for (Part& p : parts) {
        // Only parts flagged solid become cutters; the others are dropped.
        if (!p.solid) continue;
        p.transform(t);
        out.push_back(std::move(p));
      }
    } catch (const Error& e) {
      if (std::string_view(e.what()) == "cancelled") throw;
      // A failing opening is skipped with a warning, and the product is still meshed without that
      // cut.
      ctx.warn(std::string("opening not cut: ") + e.what());
    }
  }
  return out;
}

// Per-vertex normals from the triangles; a vertex used by faces of
// different directions is split so that every normal agrees with its
// triangle's winding.
void emit(const Mesh& mesh, const Transform& to_output, const Vec3& origin, ProductMesh& out) {
  // An output vertex is a source vertex plus its triangle's normal rounded to thousandths. Normals
  // (0,0,1) and (0.0004,0,0.99999) both give (0,0,1000) and share a vertex, while a cube corner
  // splits into three.
  struct Key {
    std::uint32_t vertex;
    std::int32_t nx, ny, nz;
    bool operator==(const Key& o) const {
      return vertex == o.vertex && nx == o.nx && ny == o.ny && nz == o.nz;
    }
  };
  struct Hash {
    std::size_t operator()(const Key& k) const {
      return (std::size_t(k.vertex) * 0x9E3779B1u) ^ (std::size_t(k.nx) * 73856093u) ^
             (std::size_t(k.ny) * 19349663u) ^ (std::size_t(k.nz) * 83492791u);
    }
  };
  std::vector<Vec3> world(mesh.positions.size());
  for (std::size_t i = 0; i < world.size(); ++i) world[i] = to_output * mesh.positions[i];
  // Normals come from the transformed positions. A mirroring transform would turn them inwards, so
  // swapping two indices restores the winding.
  const bool flip = mirrors(to_output);
  std::unordered_map<Key, std::uint32_t, Hash> made;
  made.reserve(mesh.triangles.size() * 2);
  for (const Triangle& t0 : mesh.triangles) {
    const Triangle t = flip ? Triangle{t0[0], t0[2], t0[1]} : t0;
    Vec3 n = (world[t[1]] - world[t[0]]).cross(world[t[2]] - world[t[0]]);
    const double len = n.norm();
    // Such a triangle is left out of the output entirely.
    if (!(len > 0) || !std::isfinite(len)) continue;  // degenerate after all
    n /= len;
    const Key base{0, std::int32_t(std::lround(n.x() * 1000)), std::int32_t(std::lround(n.y() * 1000)),
                   std::int32_t(std::lround(n.z() * 1000))};
    for (std::uint32_t v : t) {
      Key k = base;
      k.vertex = v;
      // The index a new vertex would get is the count of vertices written so far; emplace keeps
      // the earlier index when the key is already there.
      auto [it, fresh] = made.emplace(k, static_cast<std::uint32_t>(out.positions.size() / 3));
      if (fresh) {
        // The origin is subtracted in double before rounding to float, so large world coordinates
        // keep their precision near the origin.
        const Vec3 p = world[v] - origin;
        const float x = float(p.x()), y = float(p.y()), z = float(p.z());
        // Far beyond any building, single precision overflows: the product
        // fails rather than handing infinities on.
        if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(z))
          throw Error("coordinates beyond single precision");
        out.positions.insert(out.positions.end(), {x, y, z});
        out.normals.insert(out.normals.end(), {float(n.x()), float(n.y()), float(n.z())});
      }
      out.indices.push_back(it->second);
    }
  }
}

// Why a product gave no geometry: the identifiers of the representations
// it has, none of which is a body.
std::string no_body_reason(Context& ctx, InstanceIndex product) {
  std::vector<InstanceIndex> reps;
  {
    Entity p(ctx, product);
    const InstanceIndex shape = p.ref("Representation");
    if (shape != reader::kNoInstance) {
      Entity s(ctx, shape);
      reps = s.refs("Representations");
    }
  }
  std::string names;
  for (InstanceIndex rep : reps) {
    Entity r(ctx, rep);
    std::string ident = r.text("RepresentationIdentifier");
    if (ident.empty()) ident = "unnamed";
    // This is a substring search, so an identifier that occurs inside one already listed is
    // skipped as well.
    if (names.find(ident) != std::string::npos) continue;
    names += names.empty() ? ident : ", " + ident;
  }
  if (names.empty()) return "no representations";
  return "no body representation (has " + names + ")";
}

void add_range(ProductMesh& out, const ColourRange& range) {
  if (range.index_count == 0) return;
  // Ranges are appended in index order, so one that follows a range of the same colour and item
  // can simply extend it. Empty ranges are dropped.
  if (!out.ranges.empty() && out.ranges.back().colour == range.colour && out.ranges.back().item_id == range.item_id)
    out.ranges.back().index_count += range.index_count;
  else
    out.ranges.push_back(range);
}

// A part whose faces carry colours of their own: its triangles grouped by
// colour, one range per colour.
void emit_by_colour(const Part& part, const Transform& to_output, const Vec3& origin, ColourRange range,
                    ProductMesh& out) {
  std::vector<std::size_t> order(part.mesh.triangles.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  auto key = [&](std::size_t t) {
    const Colour& c = part.triangle_colours[t];
    return std::array<float, 4>{c.r, c.g, c.b, c.a};
  };
  // std::array compares RGBA lexicographically. The stable sort keeps the triangles of each colour
  // in their original order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
  Mesh group;
  // Every group keeps all positions so its triangle indices stay valid; emit writes only the
  // vertices a group uses. A vertex shared by two colours is therefore written twice.
  group.positions = part.mesh.positions;
  for (std::size_t i = 0; i < order.size();) {
    std::size_t j = i;
    group.triangles.clear();
    while (j < order.size() && key(order[j]) == key(order[i])) group.triangles.push_back(part.mesh.triangles[order[j++]]);
    range.first_index = static_cast<std::uint32_t>(out.indices.size());
    range.colour = part.triangle_colours[order[i]];
    emit(group, to_output, origin, out);
    range.index_count = static_cast<std::uint32_t>(out.indices.size()) - range.first_index;
    add_range(out, range);
    i = j;
  }
}

}  // namespace

InstanceIndex body_representation(Context& ctx, InstanceIndex shape) {
  std::vector<InstanceIndex> reps;
  {
    Entity s(ctx, shape);
    reps = s.refs("Representations");
  }
  InstanceIndex best = reader::kNoInstance;
  int best_rank = 99;
  for (InstanceIndex rep : reps) {
    if (!ctx.is(rep, "IfcShapeRepresentation") && !ctx.is(rep, "IfcRepresentation")) continue;
    Entity r(ctx, rep);
    const std::string ident = r.text("RepresentationIdentifier");
    const std::string type = r.text("RepresentationType");
    int rank = 99;
    // Ranks: 0 for Body in a 3-D context, 1 for Facetation or Mesh, and 2 for any other geometric
    // type whose identifier is not excluded. Ties keep the first. A Body in a 2-D context can
    // still rank 2 through its type. Representations left at rank 99 are never chosen, so none of
    // them gives kNoInstance.
    if (ident == "Body" && three_d_context(ctx, r.ref("ContextOfItems"))) {
      rank = 0;
    } else if (one_of(ident, {"Facetation", "Mesh"})) {
      rank = 1;
    } else if (!one_of(ident, {"Axis", "FootPrint", "Box", "Annotation", "Clearance", "Profile",
                               "Reference", "CoG", "Lighting", "Plan", "Surface"}) &&
               one_of(type, {"SweptSolid", "AdvancedSweptSolid", "Brep", "AdvancedBrep", "CSG", "Clipping",
                             "SurfaceModel", "SolidModel", "MappedRepresentation", "Tessellation"})) {
      rank = 2;
    }
    if (rank < best_rank) {
      best_rank = rank;
      best = rep;
    }
  }
  return best;
}

namespace {

// Turns parts into the float32 output: colours (the part's own, else the
// product's material, else the palette), volume, closedness, bounds.
// `product` may be kNoInstance (a representation map), which takes the
// palette's default colour.
bool finish_parts(Context& ctx, std::vector<Part>& parts, InstanceIndex product, const Transform& to_output,
                  ProductMesh& out, std::string& why) {
  // The material colour is looked up once, and only when some part has no colour of its own.
  std::optional<Colour> material;
  bool material_read = false;
  // Representation maps are not shifted by the origin option.
  const Vec3 origin = product == reader::kNoInstance
                          ? Vec3::Zero()
                          : Vec3(ctx.options().origin[0], ctx.options().origin[1], ctx.options().origin[2]);
  bool closed = true;
  for (Part& part : parts) {
    if (part.mesh.empty()) continue;
    ColourRange range;
    range.first_index = static_cast<std::uint32_t>(out.indices.size());
    range.item_id = part.item_id;
    if (part.colour) {
      range.colour = *part.colour;
    } else if (product != reader::kNoInstance) {
      if (!material_read) {
        material = material_colour(ctx, product);
        material_read = true;
      }
      range.colour = material ? *material : default_colour(ctx, product);
    }
    const bool part_closed = part.solid && part.mesh.is_closed();
    // Solids whose faces meet with small cracks (curved faces sampled on
    // each side of an edge differently) still enclose their volume.
    if (part.solid) out.volume += part.mesh.signed_volume() * std::fabs(to_output.linear().determinant());
    closed = closed && part_closed;
    // Per-triangle colours are used only when they match the triangles one to one.
    if (part.triangle_colours.size() == part.mesh.triangles.size() && !part.triangle_colours.empty()) {
      emit_by_colour(part, to_output, origin, range, out);
      continue;
    }
    emit(part.mesh, to_output, origin, out);
    range.index_count = static_cast<std::uint32_t>(out.indices.size()) - range.first_index;
    add_range(out, range);
  }
  // This happens when there are no parts with triangles or every triangle was degenerate, and it
  // returns a reason instead of throwing.
  if (out.indices.empty()) {
    why = "the geometry has no area";
    return false;
  }
  if (!std::isfinite(out.volume)) throw Error("volume beyond double precision");
  Bounds bounds;
  // Bounds come from the rounded float positions plus the origin, so they describe the coordinates
  // actually output.
  for (std::size_t i = 0; i + 2 < out.positions.size(); i += 3)
    bounds.add(Vec3(out.positions[i], out.positions[i + 1], out.positions[i + 2]) + origin);
  for (int k = 0; k < 3; ++k) {
    out.min[k] = bounds.min[k];
    out.max[k] = bounds.max[k];
  }
  out.closed = closed;
  out.warnings = ctx.warnings();
  out.boolean_fallbacks = ctx.boolean_fallbacks();
  return true;
}

Transform unit_scale(double s) {
  Transform t = Transform::Identity();
  t.linear() *= s;
  return t;
}

// Runs `body` and turns the kernel's failures into the result's.
template <class F>
Result guarded(Context& ctx, InstanceIndex i, F body) {
  Result result;
  // The failure's identity is filled in first, so an error thrown anywhere inside body still names
  // the instance.
  result.failure.product = i;
  result.failure.id = ctx.id(i);
  result.failure.type = std::string(ctx.type_name(i));
  ctx.start_product();
  try {
    body(result);
  } catch (const Error& e) {
    result.ok = false;
    result.failure.reason = e.what();
  } catch (const std::bad_alloc&) {
    result.ok = false;
    result.failure.reason = "out of memory";
  }
  return result;
}

}  // namespace

Result mesh_product(Context& ctx, InstanceIndex product) {
  return guarded(ctx, product, [&](Result& result) {
    InstanceIndex placement;
    {
      Entity p(ctx, product);
      placement = p.ref("ObjectPlacement");
    }
    const Transform world = object_placement(ctx, placement);
    std::vector<Part> parts;
    const InstanceIndex single_map = product_parts(ctx, product, parts);
    if (parts.empty()) {
      // result.ok is not set on this path; the first warning explains the failure when there is
      // one.
      result.failure.reason = ctx.warnings().empty() ? no_body_reason(ctx, product) : ctx.warnings().front();
      return;
    }
    bool cut = false;
    // Opening elements are never cut themselves.
    if (ctx.options().openings && !ctx.is(product, "IfcOpeningElement")) {
      const std::vector<Part> openings = opening_parts(ctx, product, world);
      if (!openings.empty()) {
        cut_openings(ctx, parts, openings);
        cut = true;
        // Cutting rebuilds meshes: colours per triangle no longer line up.
        for (Part& p : parts)
          if (p.triangle_colours.size() != p.mesh.triangles.size()) p.triangle_colours.clear();
      }
    }
    ProductMesh& out = result.mesh;
    out.product = product;
    out.id = result.failure.id;
    out.type = result.failure.type;
    const double unit = ctx.units().length;
    // The world placement stays in model units, and the uniform scale then converts to output
    // units.
    const Transform to_output = unit_scale(unit) * world;
    if (!finish_parts(ctx, parts, product, to_output, out, result.failure.reason)) return;
    // The map transform is written only for an uncut product with a single mapped item.
    if (single_map != reader::kNoInstance && !cut) {
      InstanceIndex map;
      const Transform t = mapped_item_transform(ctx, single_map, &map);
      // Map geometry in output units is first scaled back to model units, then placed by the
      // mapped item's transform and by to_output.
      const Transform m = to_output * t * unit_scale(1.0 / unit);
      out.map_id = ctx.id(map);
      for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) out.map_transform[static_cast<std::size_t>(4 * c + r)] = m.matrix()(r, c);
    }
    result.ok = true;
  });
}

Result mesh_map(Context& ctx, InstanceIndex map) {
  return guarded(ctx, map, [&](Result& result) {
    if (!ctx.is(map, "IfcRepresentationMap")) ctx.fail(map, "not a representation map");
    std::vector<Part> parts;
    build_map(ctx, map, parts);
    if (parts.empty()) {
      result.failure.reason = ctx.warnings().empty() ? "no geometry" : ctx.warnings().front();
      return;
    }
    result.mesh.id = result.failure.id;
    result.mesh.type = result.failure.type;
    // A map is output only with the unit scale, no origin shift and no material, and map_id is
    // never set.
    if (finish_parts(ctx, parts, reader::kNoInstance, unit_scale(ctx.units().length), result.mesh,
                     result.failure.reason))
      result.ok = true;
  });
}

}  // namespace tessra::kernel
