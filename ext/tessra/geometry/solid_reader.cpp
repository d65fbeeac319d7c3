// Reading extruded area solids.
#include <cstdio>

#include "geometry/model_access.h"
#include "geometry/readers.h"

namespace tessra::geometry {

// Each read_object call ties the returned IDispatch to its Variant holder, so Position and
// ExtrudedDirection sit in their own blocks and are used only while their holder is in scope,
// while area_holder stays alive until the end of the function.
SolidData read_extruded_solid(const DispHandle& solid) {
  SolidData data;
  {
    Variant holder;
    if (IDispatch* position = read_object(solid, "Position", holder)) {
      data.has_position = true;
      data.position = axis_placement_triplet(read_axis_placement(plain_handle(position)));
    }
  }
  Variant area_holder;
  IDispatch* area = read_object(solid, "SweptArea", area_holder);
  // Without a swept area the solid comes back early: direction stays empty and depth keeps its
  // default, though has_position may already be set.
  if (!area) return data;
  data.has_swept_area = true;
  const DispHandle profile = handle_for(area, solid);
  data.polygons = profile_polygons(profile);
  // The profile's type name is recorded only when profile_polygons yields nothing.
  if (!data.polygons) type_name_of(profile, data.profile_type, sizeof data.profile_type);
  {
    Variant holder;
    if (IDispatch* direction = read_object(solid, "ExtrudedDirection", holder)) {
      data.direction =
          read_components(plain_handle(direction), "DirectionRatios").value_or(Components{});
    }
  }
  // A missing Depth reads as 0.0 before to_single narrows it.
  data.depth = to_single(read_number(solid, "Depth").value_or(0.0));
  return data;
}

ExtrusionInput extrusion_input(const SolidData& solid) {
  ExtrusionInput input;
  // An absent direction becomes an empty Components.
  input.direction = solid.direction.value_or(Components{});
  input.depth = solid.depth;
  // Without a position, axis, ref_direction and location keep ExtrusionInput's defaults.
  if (solid.has_position) {
    input.axis = solid.position.axis;
    input.ref_direction = solid.position.ref_direction;
    input.location = solid.position.location;
  }
  return input;
}

}  // namespace tessra::geometry
