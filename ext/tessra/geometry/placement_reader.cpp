// Reading axis placements and object placement chains.
#include "entry/type_symbols.h"
#include "geometry/model_access.h"
#include "geometry/readers.h"

namespace tessra::geometry {

namespace {

// The components of a point or direction an attribute refers to; nullopt
// when the attribute holds no object. A referenced object whose list cannot
// be read counts as present with no components.
std::optional<Components> referenced_list(const DispHandle& owner, const char* attribute,
                                          const char* list) {
  Variant holder;
  IDispatch* object = read_object(owner, attribute, holder);
  if (!object) return std::nullopt;
  return read_components(plain_handle(object), list).value_or(Components{});
}

}  // namespace

AxisPlacementData read_axis_placement(const DispHandle& placement) {
  AxisPlacementData data;
  const ID type = type_of(placement);
  if (type == type_symbols.IfcAxis2Placement2D) {
    data.dimension = 2;
  } else if (type == type_symbols.IfcAxis2Placement3D) {
    data.dimension = 3;
  }
  data.location = referenced_list(placement, "Location", "Coordinates");
  data.axis = referenced_list(placement, "Axis", "DirectionRatios");
  data.ref_direction = referenced_list(placement, "RefDirection", "DirectionRatios");
  return data;
}

PlacementChain read_placement_chain(const DispHandle& placement, std::size_t max_links) {
  PlacementChain chain;
  NestingGuard guard;
  // `current` keeps the placement being read alive; `parent` receives the
  // next one before they change places.
  Variant current;
  Variant parent;
  DispHandle handle = placement;
  while (chain.size() < max_links) {
    enter_guarded(guard, handle);
    PlacementLink link;
    if (type_of(handle) == type_symbols.IfcLocalPlacement) {
      link.local = true;
      Variant relative;
      if (IDispatch* r = read_object(handle, "RelativePlacement", relative)) {
        link.relative = read_axis_placement(plain_handle(r));
      }
    }
    chain.push_back(link);
    if (chain.size() >= max_links) break;
    IDispatch* next = read_object(handle, "PlacementRelTo", parent);
    if (!next) break;
    current.swap(parent);
    parent.clear();
    handle = plain_handle(next);
  }
  return chain;
}

PlacementChain read_object_placement_chain(const DispHandle& product, std::size_t max_links) {
  Variant holder;
  IDispatch* placement = read_object(product, "ObjectPlacement", holder);
  if (!placement) return {};
  return read_placement_chain(DispHandle{placement, nullptr, product.schema_id}, max_links);
}

}  // namespace tessra::geometry
