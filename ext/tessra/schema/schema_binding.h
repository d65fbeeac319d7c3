// The schema binding: one module per IFC schema with its entity classes under
// Entity, their attribute readers, and the enumeration constant modules.
#ifndef TESSRA_SCHEMA_BINDING_H
#define TESSRA_SCHEMA_BINDING_H

#include <ruby.h>

// Runs the four schema registrations (IFC2X3, IFC2X2_FINAL, IFC2X_FINAL,
// IFC20_longform, in that order) under the class Entity and stores the
// schema modules by schema id: out[1] SCHEMA_IFC20_longform, out[2]
// SCHEMA_IFC2X_FINAL, out[3] SCHEMA_IFC2X2_FINAL, out[4] SCHEMA_IFC2X3.
// out[0] is left untouched. The helper modules that already exist (the
// hand-written ones) are reused by name.
void register_schemas(VALUE entity_class, VALUE out[5]);

#endif  // TESSRA_SCHEMA_BINDING_H
