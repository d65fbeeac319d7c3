// Readers: fetch placement, curve, profile, solid and face data of a model
// through the bridge into the plain records of the pure geometry library.
//
// Every reader is C++ that may throw RubyJump (a model-server failure) or
// GeometryError (cyclic or absurdly deep data); see model_access.h. None of
// them creates Ruby objects except the unit lookup of circles.
#ifndef TESSRA_GEOMETRY_READERS_H
#define TESSRA_GEOMETRY_READERS_H

#include <cstddef>
#include <cstdint>
#include <optional>

#include "bridge/dispatch.h"
#include "tessra/geometry/curve.h"
#include "tessra/geometry/extrusion.h"
#include "tessra/geometry/face_set.h"
#include "tessra/geometry/nesting_guard.h"
#include "tessra/geometry/placement.h"
#include "tessra/geometry/profile.h"

namespace tessra::geometry {

// ---- Placements

// An IfcAxis2Placement2D/3D as stored: its dimension from its type, and its
// "Location" coordinates, "Axis" and "RefDirection" ratios (each nullopt when
// the attribute holds no object).
AxisPlacementData read_axis_placement(const DispHandle& placement);

// The placement chain from `placement` out to the root along
// "PlacementRelTo", at most max_links long. Raises (GeometryError) a
// RuntimeError naming the placement where the chain closes a cycle or grows
// deeper than the nesting guard allows.
PlacementChain read_placement_chain(const DispHandle& placement, std::size_t max_links = SIZE_MAX);
// The chain of a product's "ObjectPlacement"; empty without one.
PlacementChain read_object_placement_chain(const DispHandle& product,
                                           std::size_t max_links = SIZE_MAX);

// ---- Curves

// A trimming value as handed to a basis curve.
struct TrimValue {
  enum class Kind { kAbsent, kPoint, kNumber };
  Kind kind = Kind::kAbsent;
  Components point;   // kPoint: the entity's "Coordinates"
  double number = 0;  // kNumber: a parameter value
};

// State of one curve evaluation: the guard against cyclic or too deeply
// nested curves, the budget that bounds curves shared many times over, and
// the model's plane angle unit once it has been looked up.
struct CurveContext {
  NestingGuard guard;
  ExpansionBudget budget;
  bool unit_known = false;
  PlaneAngleUnit unit;
};

// The points of a curve entity. `curve` carries the design and schema id the
// plane angle unit is looked up in.
PointList curve_points(CurveContext& context, const DispHandle& curve, const TrimValue& first,
                       const TrimValue& second, Sense sense);

// ---- Profiles

// The polygon list of a profile definition; nullopt for a profile type that
// is not evaluated (and an arbitrary profile whose type is not an area).
std::optional<PolygonList> profile_polygons(const DispHandle& profile);

// ---- Extruded area solids

struct SolidData {
  bool has_position = false;
  TransportTriplet position;  // of "Position" when has_position
  bool has_swept_area = false;
  std::optional<PolygonList> polygons;  // nullopt: profile not supported
  char profile_type[80] = "";           // "Type" of the swept area
  std::optional<Components> direction;  // "ExtrudedDirection", nullopt without one
  float depth = 0.0f;
};

// Reads the solid: Position, SweptArea (stops when it is not an object),
// its polygons, ExtrudedDirection and Depth.
SolidData read_extruded_solid(const DispHandle& solid);

// The mesh builder's input for a solid that was read completely.
ExtrusionInput extrusion_input(const SolidData& solid);

// ---- Face sets

// The faces of a connected face set (open or closed shell); `schema_id`
// chooses the name of the poly loop's point list.
FaceList face_set_faces(const DispHandle& shell, std::int32_t schema_id);
// The faces of a faceted brep's "Outer" shell; nullopt without one.
std::optional<FaceList> brep_faces(const DispHandle& brep);
// The faces of every shell of a shell-based surface model's "SbsmBoundary";
// nullopt when it holds no shells.
std::optional<FaceList> surface_model_faces(const DispHandle& model);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_READERS_H
