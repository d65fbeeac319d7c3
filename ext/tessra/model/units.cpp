// The unit lookup: the first project's unit assignment, searched for a unit
// of the requested unit type. Every step that can meet a missing object
// answers nil instead of following it.
#include "model/units.h"

#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/type_symbols.h"

namespace {

// Everything the lookup holds, released by the ensure clause.
struct UnitLookup {
  const DispHandle* design;
  const char* unit_type;
  VARIANT projects;
  VARIANT project;
  VARIANT assignment;
  VARIANT units;
  VARIANT type;
  VARIANT unit_kind;
  SAFEARRAY* locked;
};

// Whether unit is an SI or conversion-based unit of the requested type.
bool unit_matches(UnitLookup* lookup, IDispatch* unit, ID wanted) {
  const DispHandle handle{unit, lookup->design->design, lookup->design->schema_id};
  get_property(&handle, u"Type", &lookup->type);
  const ID type = bstr_to_id(lookup->type.vt == VT_BSTR ? lookup->type.bstrVal : nullptr);
  VariantClear(&lookup->type);
  if (type != type_symbols.IfcSIUnit && type != type_symbols.IfcConversionBasedUnit) return false;
  if (get_attribute_variant(&handle, "UnitType", &lookup->unit_kind) != 0) return false;
  const ID kind = bstr_to_id(lookup->unit_kind.vt == VT_BSTR ? lookup->unit_kind.bstrVal : nullptr);
  VariantClear(&lookup->unit_kind);
  return kind == wanted;
}

VALUE run_lookup(VALUE data) {
  UnitLookup* lookup = reinterpret_cast<UnitLookup*>(data);
  const DispHandle* design = lookup->design;

  CallArgs args;
  call_args_init(&args, 1);
  call_arg(&args, 0)->vt = VT_BSTR;
  call_arg(&args, 0)->bstrVal = to_bstr("IfcProject");
  call_member(design, u"FindObjects", &args, &lookup->projects);
  IDispatch* projects = object_of(lookup->projects);
  if (!projects) return Qnil;

  // A model without a project: "Item" would fail on the empty collection.
  const DispHandle projects_handle{projects, design->design, design->schema_id};
  VARIANT count;
  get_property(&projects_handle, u"Count", &count);
  const bool empty = count.vt != VT_I4 || count.lVal < 1;
  VariantClear(&count);
  if (empty) return Qnil;

  call_args_init(&args, 1);
  call_arg(&args, 0)->vt = VT_I4;
  call_arg(&args, 0)->lVal = 1;
  call_member(&projects_handle, u"Item", &args, &lookup->project);
  IDispatch* project = object_of(lookup->project);
  if (!project) return Qnil;

  const DispHandle project_handle{project, design->design, design->schema_id};
  if (get_attribute_variant(&project_handle, "UnitsInContext", &lookup->assignment) != 0) {
    return Qnil;
  }
  IDispatch* assignment = object_of(lookup->assignment);
  if (!assignment) return Qnil;

  const DispHandle assignment_handle{assignment, design->design, design->schema_id};
  if (get_attribute_variant(&assignment_handle, "Units", &lookup->units) != 0) return Qnil;
  const VARTYPE list_type = lookup->units.vt;
  if ((list_type & ~VT_BYREF) != (VT_ARRAY | VT_VARIANT) &&
      (list_type & ~VT_BYREF) != (VT_ARRAY | VT_DISPATCH)) {
    return Qnil;
  }
  SAFEARRAY* list = (list_type & VT_BYREF)
                        ? (lookup->units.pparray ? *lookup->units.pparray : nullptr)
                        : lookup->units.parray;
  LONG lower = 0, upper = -1;
  if (!list || SafeArrayGetLBound(list, 1, &lower) != S_OK ||
      SafeArrayGetUBound(list, 1, &upper) != S_OK) {
    return Qnil;
  }
  const bool variants = (list_type & VT_TYPEMASK) == VT_VARIANT;
  if (list->cbElements < (variants ? sizeof(VARIANT) : sizeof(IDispatch*))) return Qnil;
  if (SafeArrayLock(list) != S_OK) return Qnil;
  lookup->locked = list;

  const ID wanted = rb_intern(lookup->unit_type);
  for (int64_t i = lower; i <= upper; ++i) {
    LONG index = LONG(i);
    void* element = nullptr;
    if (SafeArrayPtrOfIndex(list, &index, &element) != S_OK || !element) break;
    IDispatch* unit =
        variants ? object_of(*static_cast<VARIANT*>(element)) : *static_cast<IDispatch**>(element);
    if (unit && unit_matches(lookup, unit, wanted)) return wrap_entity(unit, design);
  }
  return Qnil;
}

VALUE end_lookup(VALUE data) {
  UnitLookup* lookup = reinterpret_cast<UnitLookup*>(data);
  if (lookup->locked) SafeArrayUnlock(lookup->locked);
  VariantClear(&lookup->unit_kind);
  VariantClear(&lookup->type);
  VariantClear(&lookup->units);
  VariantClear(&lookup->assignment);
  VariantClear(&lookup->project);
  VariantClear(&lookup->projects);
  return Qnil;
}

}  // namespace

VALUE find_si_unit(const DispHandle* design, const char* unit_type) {
  UnitLookup lookup;
  lookup.design = design;
  lookup.unit_type = unit_type;
  VariantInit(&lookup.projects);
  VariantInit(&lookup.project);
  VariantInit(&lookup.assignment);
  VariantInit(&lookup.units);
  VariantInit(&lookup.type);
  VariantInit(&lookup.unit_kind);
  lookup.locked = nullptr;
  return rb_ensure(run_lookup, reinterpret_cast<VALUE>(&lookup), end_lookup,
                   reinterpret_cast<VALUE>(&lookup));
}
