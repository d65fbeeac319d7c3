// Reading curves into point lists: composite curves, polylines, trimmed
// curves, circles and lines. Every other curve type gives an empty list.
#include <vector>

#include "bridge/text.h"
#include "entry/type_symbols.h"
#include "entry/wrappers.h"
#include "geometry/model_access.h"
#include "geometry/readers.h"
#include "model/units.h"

namespace tessra::geometry {

namespace {

// Leaves the guard when the walk of one nested curve is done (also when it
// ends by an exception, though the whole evaluation is abandoned then).
class GuardStep {
 public:
  GuardStep(NestingGuard& guard, const DispHandle& entity) : guard_(guard) {
    // Entering happens in the constructor and leaving in the destructor, so a C++ exception
    // unwinding out of the walk still leaves the guard.
    enter_guarded(guard_, entity);
  }
  ~GuardStep() { guard_.leave(); }
  GuardStep(const GuardStep&) = delete;
  GuardStep& operator=(const GuardStep&) = delete;

 private:
  NestingGuard& guard_;
};

// An enumeration value ("MasterRepresentation", a unit's "Name") interned;
// 0 when the attribute holds no text.
ID read_enumeration(const DispHandle& entity, const char* name) {
  Variant value;
  // Only a VT_BSTR value counts. An absent attribute or any other type gives 0, so the comparisons
  // against type_symbols fail and callers take their fallback branch.
  if (!read_attribute(entity, name, value) || value->vt != VT_BSTR) return 0;
  ID id = 0;
  // Interning can raise, so it runs under protect.
  protect([&] { id = bstr_to_id(value->bstrVal); });
  return id;
}

// The model's plane angle unit, looked up once per evaluation. A design that
// assigns none measures plane angles in radians, the IFC default.
const PlaneAngleUnit& plane_angle_unit(CurveContext& context, const DispHandle& curve) {
  // Cached per evaluation. Only the first call does the lookup, even when that lookup found
  // nothing.
  if (context.unit_known) return context.unit;
  // Marked known before the lookup, so a design without a unit is not searched again.
  context.unit_known = true;
  context.unit = PlaneAngleUnit{};
  if (!curve.design) return context.unit;
  // A temporary record for the design, built the same way wrap_design builds one (design as its
  // own design).
  const DispHandle design{curve.design, curve.design, curve.schema_id};
  VALUE unit = protect_value([&] { return find_si_unit(&design, "PLANEANGLEUNIT"); });
  if (NIL_P(unit)) return context.unit;
  DispHandle handle{};
  // A copy of the wrapper's record. Its dispatch is not AddRef'd, so unit must stay alive until
  // the RB_GC_GUARD below.
  protect([&] { handle = *get_handle(unit); });
  // A unit named RADIAN needs no factor. Any other unit is read as conversion based: a
  // ConversionFactor whose ValueComponent is, say, 0.5 gives kFactor with factor 0.5.
  if (read_enumeration(handle, "Name") == type_symbols.RADIAN) {
    context.unit.kind = PlaneAngleUnit::Kind::kRadian;
  } else {
    Variant holder;
    IDispatch* factor = read_object(handle, "ConversionFactor", holder);
    const std::optional<double> value =
        factor ? read_number(plain_handle(factor), "ValueComponent") : std::nullopt;
    if (value) {
      context.unit.kind = PlaneAngleUnit::Kind::kFactor;
      context.unit.factor = *value;
    } else {
      // Neither radians nor a readable factor.
      context.unit.kind = PlaneAngleUnit::Kind::kNoFactor;
    }
  }
  RB_GC_GUARD(unit);
  return context.unit;
}

// One element of a "Trim1"/"Trim2" select set.
struct TrimCandidate {
  TrimElement kind = TrimElement::kOther;
  TrimValue value;
};

TrimCandidate candidate_of_object(IDispatch* object) {
  TrimCandidate c;
  const DispHandle point = plain_handle(object);
  // Any entity yields a point from its Coordinates, but only an IfcCartesianPoint is tagged
  // kCartesianPoint. A missing Coordinates gives default Components.
  c.kind = type_of(point) == type_symbols.IfcCartesianPoint ? TrimElement::kCartesianPoint
                                                            : TrimElement::kOtherEntity;
  c.value.kind = TrimValue::Kind::kPoint;
  c.value.point = read_components(point, "Coordinates").value_or(Components{});
  return c;
}

TrimCandidate candidate_of_number(double n) {
  TrimCandidate c;
  c.kind = TrimElement::kParameter;
  c.value.kind = TrimValue::Kind::kNumber;
  c.value.number = n;
  return c;
}

// The trimming value chosen from one select set. The set arrives as an
// array of VARIANTs (entities and numbers), as an entity collection when it
// holds entities only, or as an array of numbers.
TrimValue read_trim(const DispHandle& curve, const char* name, MasterRepresentation master) {
  Variant set;
  // An absent attribute gives an absent TrimValue, which circle_trim turns into Trim::absent.
  if (!read_attribute(curve, name, set)) return {};
  std::vector<TrimCandidate> candidates;
  bool walked = false;
  for_each_member(curve, *set, [&](const Member& m) {
    // Set on the first member, so an empty or non-collection set falls through to the array and
    // scalar readings below.
    walked = true;
    if (m.object) {
      candidates.push_back(candidate_of_object(m.object));
    } else if (const std::optional<double> n = m.value ? number_of(*m.value) : std::nullopt) {
      candidates.push_back(candidate_of_number(*n));
    } else {
      // A member that is neither an entity nor a number is kept as kOther, so that candidate
      // indices stay aligned with kinds.
      candidates.emplace_back();
    }
  });
  if (!walked) {
    std::vector<double> numbers;
    // First a numeric array, then a single number. A set that is neither leaves candidates empty.
    if (read_doubles(*set, numbers)) {
      for (double n : numbers) candidates.push_back(candidate_of_number(n));
    } else if (const std::optional<double> n = number_of(*set)) {
      candidates.push_back(candidate_of_number(*n));
    }
  }
  std::vector<TrimElement> kinds;
  kinds.reserve(candidates.size());
  for (const TrimCandidate& c : candidates) kinds.push_back(c.kind);
  // select_trim_element sees only the kinds. Its index is mapped back into candidates, and no
  // choice (for example with no candidates) gives an absent value.
  const std::optional<std::size_t> chosen = select_trim_element(kinds.data(), kinds.size(), master);
  if (!chosen) return {};
  return candidates[*chosen].value;
}

PointList composite_points(CurveContext& context, const DispHandle& curve) {
  // The guard holds this composite while its segments are evaluated and is left on return.
  GuardStep step(context.guard, curve);
  PointList result;
  Variant segments;
  read_attribute(curve, "Segments", segments);
  // Each segment's ParentCurve is evaluated whole, with no trims. Segments without an entity or
  // without a ParentCurve are skipped.
  for_each_member(curve, *segments, [&](const Member& m) {
    if (!m.object) return;
    Variant parent;
    IDispatch* parent_curve = read_object(plain_handle(m.object), "ParentCurve", parent);
    if (!parent_curve) return;
    PointList piece = curve_points(context, handle_for(parent_curve, curve), TrimValue{},
                                   TrimValue{}, Sense::kWhole);
    join_point_lists(result, piece);
  });
  return result;
}

PointList polyline_points(const DispHandle& curve) {
  PointList result;
  Variant points;
  read_attribute(curve, "Points", points);
  for_each_member(curve, *points, [&](const Member& m) {
    // Members that are not entities are skipped, so the list can be shorter than the collection.
    if (m.object) result.push_back(read_point(plain_handle(m.object), "Coordinates"));
  });
  return result;
}

PointList trimmed_points(CurveContext& context, const DispHandle& curve) {
  GuardStep step(context.guard, curve);
  Variant basis_holder;
  IDispatch* basis = read_object(curve, "BasisCurve", basis_holder);
  const ID master_name = read_enumeration(curve, "MasterRepresentation");
  // Any value other than CARTESIAN or PARAMETER, including a missing one, gives kOther.
  const MasterRepresentation master =
      master_name == type_symbols.CARTESIAN   ? MasterRepresentation::kCartesian
      : master_name == type_symbols.PARAMETER ? MasterRepresentation::kParameter
                                              : MasterRepresentation::kOther;
  const TrimValue first = read_trim(curve, "Trim1", master);
  const TrimValue second = read_trim(curve, "Trim2", master);
  Variant agreement;
  read_attribute(curve, "SenseAgreement", agreement);
  // A false SenseAgreement gives kOpposite; a trimmed curve never passes kWhole on.
  const Sense sense = truth_of(*agreement) ? Sense::kSame : Sense::kOpposite;
  PointList result;
  // Checked only after the trims are read. A missing basis curve gives an empty list.
  if (!basis) return result;
  // handle_for carries this curve's design into the basis curve's record.
  PointList piece = curve_points(context, handle_for(basis, curve), first, second, sense);
  join_point_lists(result, piece);
  return result;
}

Trim circle_trim(CurveContext& context, const DispHandle& curve, const TrimValue& value) {
  switch (value.kind) {
    case TrimValue::Kind::kAbsent:
      break;
    case TrimValue::Kind::kPoint:
      return Trim::at_point(value.point);
    case TrimValue::Kind::kNumber:
      // Only a numeric trim looks up the plane angle unit, so a circle trimmed by points never
      // triggers that lookup.
      return Trim::at_angle(parameter_angle(value.number, plane_angle_unit(context, curve)));
  }
  return Trim::absent();
}

PointList circle_curve_points(CurveContext& context, const DispHandle& curve,
                              const TrimValue& first, const TrimValue& second, Sense sense) {
  const double radius = read_number(curve, "Radius").value_or(0.0);
  AxisPlacementData position;
  Variant holder;
  if (IDispatch* p = read_object(curve, "Position", holder)) {
    position = read_axis_placement(plain_handle(p));
  }
  Trim t1;
  Trim t2;
  // A whole circle keeps default-constructed trims and ignores first and second.
  if (sense != Sense::kWhole) {
    t1 = circle_trim(context, curve, first);
    t2 = circle_trim(context, curve, second);
  }
  PointList points = circle_points(radius, position, t1, t2, sense);
  PointList result;
  join_point_lists(result, points);
  return result;
}

PointList line_curve_points(const DispHandle& curve) {
  Variant pnt_holder;
  Components pnt;
  if (IDispatch* p = read_object(curve, "Pnt", pnt_holder)) {
    pnt = read_components(plain_handle(p), "Coordinates").value_or(Components{});
  }
  double magnitude = 0.0;
  Components orientation;
  Variant dir_holder;
  if (IDispatch* dir = read_object(curve, "Dir", dir_holder)) {
    const DispHandle vector = plain_handle(dir);
    // A missing Pnt, Dir or Orientation leaves default Components, and a missing Magnitude leaves
    // 0.0.
    magnitude = read_number(vector, "Magnitude").value_or(0.0);
    Variant orientation_holder;
    if (IDispatch* o = read_object(vector, "Orientation", orientation_holder)) {
      orientation = read_components(plain_handle(o), "DirectionRatios").value_or(Components{});
    }
  }
  return line_points(pnt, magnitude, orientation);
}

// The points of a curve that names no other curve, counted against the
// evaluation's budget.
PointList counted(CurveContext& context, const DispHandle& curve, PointList points) {
  // The point count is added to the evaluation's budget, and check_nesting raises when the budget
  // says the limit is passed.
  check_nesting(context.budget.add_points(points.size()), curve);
  return points;
}

}  // namespace

PointList curve_points(CurveContext& context, const DispHandle& curve, const TrimValue& first,
                       const TrimValue& second, Sense sense) {
  // Every call, including one for an unsupported type, counts one curve against the budget before
  // anything is read.
  check_nesting(context.budget.add_curve(), curve);
  const ID type = type_of(curve);
  if (type == type_symbols.IfcCompositeCurve || type == type_symbols.Ifc2DCompositeCurve) {
    // Composite and trimmed results are not passed through counted, because their points come from
    // nested curve_points calls that count themselves.
    return composite_points(context, curve);
  }
  if (type == type_symbols.IfcPolyline) return counted(context, curve, polyline_points(curve));
  // A trimmed curve reads its own Trim1, Trim2 and SenseAgreement, so the trims and sense passed
  // in are ignored.
  if (type == type_symbols.IfcTrimmedCurve) return trimmed_points(context, curve);
  if (type == type_symbols.IfcCircle) {
    return counted(context, curve, circle_curve_points(context, curve, first, second, sense));
  }
  if (type == type_symbols.IfcLine) return counted(context, curve, line_curve_points(curve));
  return {};
}

}  // namespace tessra::geometry
