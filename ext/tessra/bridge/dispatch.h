// Member invocation on model-server objects and the attribute lookups built on
// it. Every call to the model server goes through here, and so does every
// failure that a call turns into a Ruby exception.
#ifndef TESSRA_BRIDGE_DISPATCH_H
#define TESSRA_BRIDGE_DISPATCH_H

#include <ruby.h>

#include "bridge/errors.h"
#include "tessra/automation.h"

// The record behind every wrapper object and the address of every call.
struct DispHandle {
  IDispatch* dispatch;  // counted when the record belongs to a wrapper
  IDispatch* design;    // never counted
  int32_t schema_id;    // 1..4 opened design, 0 unknown schema, -1 server / temporary
};

// An argument list of up to four arguments, filled in positional order and
// kept in the reverse order that DISPPARAMS wants. Plain data: it may live on
// a stack that a Ruby raise unwinds.
struct CallArgs {
  static constexpr UINT kMax = 4;
  VARIANT slots[kMax];
  DISPID named[1];
  DISPPARAMS params;
};
// Prepares count empty arguments (count <= kMax).
void call_args_init(CallArgs* args, UINT count);
// The argument at a positional index (0 is the first argument of the call).
VARIANT* call_arg(CallArgs* args, UINT position);
// Clears every argument VARIANT of a list.
void clear_args(DISPPARAMS* args);

// Looks the member up by name and invokes it with DISPATCH_METHOD. Returns 0;
// on failure clears the arguments and raises (does not return). The caller
// owns the result and clears it; the arguments are the caller's to clear
// after a successful call.
int invoke_member(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                  VARIANT* result);
// invoke_member, then clears the arguments.
int call_member(const DispHandle* handle, const OLECHAR* member, CallArgs* args, VARIANT* result);
int get_property(const DispHandle* handle, const OLECHAR* member, VARIANT* result);
void put_property(const DispHandle* handle, const OLECHAR* member, VALUE value);

// Like invoke_member for a member that may run for long: the call runs with
// Ruby's lock released, so other Ruby threads keep running. When Ruby wants
// to interrupt the thread (Ctrl-C, Thread#raise), the object's member
// cancel_member is invoked (when the object has it) to make the call return
// early; afterwards the pending interrupt is raised as usual, with the
// arguments and the result cleared.
int invoke_member_blocking(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                           VARIANT* result, const OLECHAR* cancel_member);

// Attribute lookups by IFC attribute name (narrow text).
// The attribute object (a reference the caller releases), or null when the
// entity has no such attribute.
IDispatch* find_attribute(const DispHandle* entity, const char* name);
// 0 with the attribute's "Value" in out; -1 when the entity has no such
// attribute, out then untouched.
int get_attribute_variant(const DispHandle* entity, const char* name, VARIANT* out);
// The getter behind every generated attribute reader: nil when the entity has
// no such attribute, else its converted value.
VALUE attribute_value(VALUE entity, const char* name);

// Runs body(data) and clears the VARIANT afterwards, also when body raises.
VALUE with_variant_cleared(VARIANT* owned, VALUE (*body)(VALUE), VALUE data);

#endif  // TESSRA_BRIDGE_DISPATCH_H
