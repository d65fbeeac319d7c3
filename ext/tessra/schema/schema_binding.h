// The schema binding: one module per IFC schema with its entity classes under
// Entity, their attribute readers, and the enumeration constant modules.
#ifndef TESSRA_SCHEMA_BINDING_H
#define TESSRA_SCHEMA_BINDING_H

#include <ruby.h>

#include <cstdint>

// Slots of the schema table: index 0 is unused, 1..5 are schema ids.
inline constexpr int kSchemaSlots = 6;

// Runs the schema registrations made at load (IFC2X3, IFC2X2_FINAL,
// IFC2X_FINAL, IFC20_longform, in that order) under the class Entity and
// stores the schema modules by schema id: out[1] SCHEMA_IFC20_longform,
// out[2] SCHEMA_IFC2X_FINAL, out[3] SCHEMA_IFC2X2_FINAL, out[4]
// SCHEMA_IFC2X3. Other slots are left untouched. The helper modules that
// already exist (the hand-written ones) are reused by name.
void register_schemas(VALUE entity_class, VALUE out[kSchemaSlots]);

// Registers the schema whose module is named so and that is registered only
// on request ("SCHEMA_IFC4", id 5), unless out[id] already holds it; stores
// it in out[id] and returns the id. 0 when no such schema exists.
int32_t register_schema_on_request(const char* module_name, VALUE entity_class,
                                   VALUE out[kSchemaSlots]);

#endif  // TESSRA_SCHEMA_BINDING_H
