// Reading profile definitions into polygon lists.
#include "bridge/text.h"
#include "entry/type_symbols.h"
#include "geometry/model_access.h"
#include "geometry/readers.h"

namespace tessra::geometry {

namespace {

// The profile's "Position" as stored; no placement data without one.
AxisPlacementData read_position(const DispHandle& profile) {
  Variant holder;
  IDispatch* position = read_object(profile, "Position", holder);
  return position ? read_axis_placement(plain_handle(position)) : AxisPlacementData{};
}

// Whether an arbitrary profile's "ProfileType" is AREA, in any letter case.
bool is_area(const DispHandle& profile) {
  Variant type;
  if (!read_attribute(profile, "ProfileType", type) || type->vt != VT_BSTR) return false;
  return compare_bstr_nocase("area", type->bstrVal) == 0;
}

// The points of a boundary curve; an attribute without a curve gives an
// empty boundary.
PointList boundary(CurveContext& context, const DispHandle& profile, IDispatch* curve) {
  if (!curve) return {};
  return curve_points(context, handle_for(curve, profile), TrimValue{}, TrimValue{}, Sense::kWhole);
}

}  // namespace

std::optional<PolygonList> profile_polygons(const DispHandle& profile) {
  const ID type = type_of(profile);
  if (type == type_symbols.IfcCircleProfileDef) {
    const double radius = read_number(profile, "Radius").value_or(0.0);
    return circle_profile(radius, read_position(profile));
  }
  if (type == type_symbols.IfcRectangleProfileDef) {
    const double x = read_number(profile, "XDim").value_or(0.0);
    const double y = read_number(profile, "YDim").value_or(0.0);
    return rectangle_profile(x, y, read_position(profile));
  }
  const bool with_voids = type == type_symbols.IfcArbitraryProfileDefWithVoids;
  if (!with_voids && type != type_symbols.IfcArbitraryClosedProfileDef) return std::nullopt;
  if (!is_area(profile)) return std::nullopt;

  CurveContext context;
  PolygonList polygons;
  {
    Variant outer;
    polygons.push_back(boundary(context, profile, read_object(profile, "OuterCurve", outer)));
  }
  if (with_voids) {
    Variant inner;
    read_attribute(profile, "InnerCurves", inner);
    for_each_member(profile, *inner, [&](const Member& m) {
      polygons.push_back(boundary(context, profile, m.object));
    });
  }
  return polygons;
}

}  // namespace tessra::geometry
