// The one name shared by tessra.so and tessra/ifc4.so: the hidden instance
// variable of the class Entity that holds the hook registering a schema on
// request. It is not a Ruby instance variable name (no "@"), so Ruby code
// cannot see or reach it.
#ifndef TESSRA_ENTRY_SCHEMA_ON_REQUEST_H
#define TESSRA_ENTRY_SCHEMA_ON_REQUEST_H

inline constexpr char kSchemaOnRequestHook[] = "__tessra_schema_on_request__";

#endif  // TESSRA_ENTRY_SCHEMA_ON_REQUEST_H
