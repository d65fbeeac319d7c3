// The schema modules by schema id, filled at load from the schema binding.
#ifndef TESSRA_ENTRY_SCHEMA_TABLE_H
#define TESSRA_ENTRY_SCHEMA_TABLE_H

#include <ruby.h>

// Schema ids as published to Ruby.
enum SchemaId : int32_t {
  kSchemaUnknown = 0,
  kSchemaIfc20 = 1,
  kSchemaIfc2x = 2,
  kSchemaIfc2x2 = 3,
  kSchemaIfc2x3 = 4,
  kSchemaIfc4 = 5,  // registered only when a script requires "tessra/ifc4"
};

// The schema module of an id 1..5, or Qnil when the id is out of range or the
// schema binding has not registered that schema.
VALUE schema_module(int32_t schema_id);

#endif  // TESSRA_ENTRY_SCHEMA_TABLE_H
