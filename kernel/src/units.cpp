// Unit factors from the project's unit assignment.
#include <cmath>
#include <string>

#include "context.h"

namespace tessra::kernel {

namespace {

// Case-insensitive lookup of an SI prefix multiplier; for example MILLI gives 1e-3, and an empty
// or unknown prefix gives 1.0.
double prefix_factor(std::string_view prefix) {
  struct P {
    const char* name;
    double factor;
  };
  static const P table[] = {{"EXA", 1e18},  {"PETA", 1e15}, {"TERA", 1e12}, {"GIGA", 1e9},
                            {"MEGA", 1e6},  {"KILO", 1e3},  {"HECTO", 1e2}, {"DECA", 1e1},
                            {"DECI", 1e-1}, {"CENTI", 1e-2}, {"MILLI", 1e-3}, {"MICRO", 1e-6},
                            {"NANO", 1e-9}, {"PICO", 1e-12}, {"FEMTO", 1e-15}, {"ATTO", 1e-18}};
  for (const P& p : table)
    if (reader::equals_nocase(prefix, p.name)) return p.factor;
  return 1.0;
}

// The factor of a named unit to its SI base unit; nullopt when unknown.
std::optional<double> unit_factor(Context& ctx, InstanceIndex unit, int depth = 0) {
  // Conversion units can refer to further units; stopping past depth 8 ends any chain or cycle
  // with nullopt.
  if (unit == reader::kNoInstance || depth > 8) return std::nullopt;
  Entity u(ctx, unit);
  // An SI unit's factor to its base is its prefix alone.
  if (ctx.is(unit, "IfcSIUnit")) return prefix_factor(u.enumeration("Prefix"));
  if (ctx.is(unit, "IfcConversionBasedUnit")) {
    const InstanceIndex m = u.ref("ConversionFactor");
    std::optional<double> value;
    // Starts at 1 for a measure with no unit component. An unknown component makes it nullopt,
    // which value_or at the return then treats as 1. Example: ValueComponent 304.8 with a
    // millimetre component gives 304.8 × 0.001 = 0.3048.
    std::optional<double> base = 1.0;
    if (m != reader::kNoInstance) {
      Entity measure(ctx, m);
      value = measure.optional_real("ValueComponent");
      const InstanceIndex component = measure.ref("UnitComponent");
      if (component != reader::kNoInstance) base = unit_factor(ctx, component, depth + 1);
    }
    const std::string name = u.text("Name");
    // A missing or zero factor is unusable, so only the unit's name can still give a factor.
    if (!value || *value == 0.0) {
      // A conversion without a usable factor: fall back on the names
      // authoring tools write.
      if (reader::equals_nocase(name, "DEGREE") || reader::equals_nocase(name, "degrees")) return kPi / 180.0;
      if (reader::equals_nocase(name, "FOOT")) return 0.3048;
      if (reader::equals_nocase(name, "INCH")) return 0.0254;
      return std::nullopt;
    }
    return *value * base.value_or(1.0);
  }
  return std::nullopt;
}

}  // namespace

// Fills Units from each IfcProject's unit assignment, using a Context with default Options that
// writes into the same Units. The first length and first plane-angle unit with a known factor win,
// and other unit types are ignored.
Units read_units(const reader::Model& model) {
  Units units;
  const reader::Schema* schema = model.schema();
  if (!schema) return units;
  const reader::EntityType project = schema->find_entity("IfcProject");
  if (!project) return units;
  Options options;
  Context ctx(model, options, units);
  for (InstanceIndex p : model.instances_of(project)) {
    try {
      Entity proj(ctx, p);
      const InstanceIndex assignment = proj.ref("UnitsInContext");
      if (assignment == reader::kNoInstance) continue;
      Entity a(ctx, assignment);
      for (InstanceIndex u : a.refs("Units")) {
        if (!ctx.is(u, "IfcNamedUnit")) continue;
        std::string_view kind;
        {
          Entity named(ctx, u);
          kind = named.enumeration("UnitType");
          if (reader::equals_nocase(kind, "LENGTHUNIT") && !units.length_found) {
            if (auto f = unit_factor(ctx, u)) {
              units.length = *f;
              units.length_found = true;
            }
          } else if (reader::equals_nocase(kind, "PLANEANGLEUNIT") && !units.angle_found) {
            if (auto f = unit_factor(ctx, u)) {
              units.angle = *f;
              units.angle_found = true;
            }
          }
        }
      }
    } catch (const Error&) {
      // An unreadable unit assignment leaves the defaults (metres, radians).
    }
    // Projects are read until one supplies a length; a project giving only an angle lets a later
    // one still give the length.
    if (units.length_found) break;
  }
  return units;
}

}  // namespace tessra::kernel
