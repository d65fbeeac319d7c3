// Member invocation on model-server objects and the attribute lookups built on
// it. Every call to the model server goes through here.
#ifndef TESSRA_BRIDGE_DISPATCH_H
#define TESSRA_BRIDGE_DISPATCH_H

#include <ruby.h>

#include "tessra/automation.h"

// The record behind every wrapper object and the address of every call.
struct DispHandle {
  IDispatch* dispatch;  // counted when the record belongs to a wrapper
  IDispatch* design;    // never counted
  int32_t schema_id;    // 1..4 opened design, 0 unknown schema, -1 server / temporary
};

// Looks the member up by name and invokes it with DISPATCH_METHOD. Returns 0;
// on failure clears the arguments and raises (does not return).
int invoke_member(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                  VARIANT* result);
int get_property(const DispHandle* handle, const OLECHAR* member, VARIANT* result);
void put_property(const DispHandle* handle, const OLECHAR* member, VALUE value);

// Attribute lookups by IFC attribute name (narrow text).
IDispatch* find_attribute(const DispHandle* entity, const char* name);
int get_attribute_variant(const DispHandle* entity, const char* name, VARIANT* out);
// The getter behind every generated attribute reader: nil when the entity has
// no such attribute, else its converted value.
VALUE attribute_value(VALUE entity, const char* name);

#endif  // TESSRA_BRIDGE_DISPATCH_H
