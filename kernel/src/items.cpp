/*
 * Turns one representation item into parts. A mapped item recurses into its map's items and then
 * moves only the parts that recursion appended. Every other item is offered to the boolean, solid
 * and face-set builders in that order. build_operand merges only an item's solid parts into one
 * mesh for use as a boolean operand.
 */
#include "items.h"

#include "boolean.h"
#include "placement.h"
#include "solid.h"
#include "styles.h"
#include "tessellation.h"

namespace tessra::kernel {

namespace {

// IfcMappedItem: the items of the mapped representation, moved from the
// map's origin by the target operator.
void mapped_item(Context& ctx, InstanceIndex item, std::vector<Part>& out) {
  InstanceIndex map;
  const Transform t = mapped_item_transform(ctx, item, &map);
  // Parts before this index belong to earlier items and are left untouched.
  const std::size_t first = out.size();
  build_map(ctx, map, out);
  const std::optional<Colour> colour = item_colour(ctx, item);
  for (std::size_t k = first; k < out.size(); ++k) {
    out[k].transform(t);
    // A style on the mapped item itself colours what has none of its own.
    if (colour && !out[k].colour) out[k].colour = colour;
  }
}

}  // namespace

Transform mapped_item_transform(Context& ctx, InstanceIndex item, InstanceIndex* map) {
  Entity e(ctx, item);
  const InstanceIndex source = e.ref("MappingSource");
  if (source == reader::kNoInstance) ctx.fail(item, "mapped item without a source");
  Entity m(ctx, source);
  *map = source;
  // Eigen applies the right factor first: a map point is placed by the map's origin, then moved by
  // the target operator.
  return cartesian_operator(ctx, e.ref("MappingTarget")) * axis_placement(ctx, m.ref("MappingOrigin"));
}

void build_map(Context& ctx, InstanceIndex map, std::vector<Part>& out) {
  Visit visit(ctx, map);
  std::vector<InstanceIndex> items;
  {
    Entity m(ctx, map);
    const InstanceIndex rep = m.ref("MappedRepresentation");
    if (rep == reader::kNoInstance) ctx.fail(map, "representation map without a representation");
    Entity r(ctx, rep);
    items = r.refs("Items");
  }
  for (InstanceIndex i : items) build_item(ctx, i, out);
}

void build_item(Context& ctx, InstanceIndex item, std::vector<Part>& out) {
  ctx.check_cancel();
  Visit visit(ctx, item);
  if (ctx.is(item, "IfcMappedItem")) {
    mapped_item(ctx, item, out);
    return;
  }
  Part part;
  part.item_id = ctx.id(item);
  // The first builder that accepts the item wins. An item that no builder takes gives only a
  // warning and no part, not an Error.
  if (!build_boolean(ctx, item, part) && !build_solid(ctx, item, part) && !build_face_set(ctx, item, part)) {
    ctx.warn(std::string(ctx.type_name(item)) + " items are not meshed");
    return;
  }
  // An item that yields no triangles adds nothing and is not passed to ctx.spend.
  if (part.mesh.empty()) return;
  ctx.spend(part.mesh.triangles.size(), item);
  part.colour = item_colour(ctx, item);
  out.push_back(std::move(part));
}

Mesh build_operand(Context& ctx, InstanceIndex item) {
  if (item == reader::kNoInstance) throw Error("boolean operand missing");
  std::vector<Part> parts;
  build_item(ctx, item, parts);
  Mesh m;
  // Surface parts are dropped, so an item made only of surfaces gives an empty mesh.
  for (const Part& p : parts)
    if (p.solid) m.append(p.mesh);
  return m;
}

}  // namespace tessra::kernel
