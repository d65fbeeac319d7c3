// The calls that the wrapper classes' methods are made of: reading a property
// that takes no argument, and invoking a member with one argument. A method
// checks its argument first and its receiver afterwards (so a bad argument is
// the error reported when both are bad); these helpers keep that order by
// fetching the receiver's record only once the argument has been checked.
#ifndef TESSRA_MODEL_CALLS_H
#define TESSRA_MODEL_CALLS_H

#include <ruby.h>

#include "bridge/dispatch.h"

// A property without arguments, its answer as a String, an Integer or
// true/false.
VALUE property_string(VALUE self, const OLECHAR* member);
VALUE property_integer(VALUE self, const OLECHAR* member);
VALUE property_bool(VALUE self, const OLECHAR* member);

// Invokes member with one argument and leaves the answer in answer for the
// caller to convert. Answers the receiver's record, the parent of any object
// in the answer.
// A String argument (the caller has checked that it is one); its length is
// checked before the receiver.
const DispHandle* call_with_text(VALUE self, const OLECHAR* member, VALUE text, VARIANT* answer);
// A 32-bit (VT_I4) or 16-bit (VT_I2) argument, already converted.
const DispHandle* call_with_int32(VALUE self, const OLECHAR* member, int32_t value,
                                  VARIANT* answer);
const DispHandle* call_with_int16(VALUE self, const OLECHAR* member, int16_t value,
                                  VARIANT* answer);

// "Item" of a collection by name (a String) or by index (a Fixnum, which
// server_index turns into the server's index, raising when it cannot); any
// other key raises TypeError "wrong argument type (expected Entity)".
const DispHandle* call_item(VALUE self, VALUE key, int32_t (*server_index)(VALUE), VARIANT* answer);

#endif  // TESSRA_MODEL_CALLS_H
