// Automation values into Ruby values and Ruby values into arguments.
#ifndef TESSRA_BRIDGE_CONVERSION_H
#define TESSRA_BRIDGE_CONVERSION_H

#include <ruby.h>

#include "bridge/dispatch.h"
#include "tessra/node_types.h"

// The "Value" of an attribute object, converted; node types are asked as the
// value needs them. Nothing is leaked when the conversion raises.
VALUE read_attribute_value(const DispHandle* attribute);
// A VARIANT into a Ruby value. Never clears the value: its owner does.
VALUE variant_to_ruby(const VARIANT* value, int32_t node_type, const DispHandle* handle);
// A VARIANT holding a one-dimensional array into a Ruby Array; nil when it is
// not an array or cannot be read.
VALUE array_to_ruby(const VARIANT* value, int32_t node_type, const DispHandle* handle);
// An entity wrapped in the class that the parent's schema gives its type
// (Entity without a schema); nil for a null interface.
VALUE wrap_entity(IDispatch* entity, const DispHandle* parent);

// A Ruby value into an argument; the target is VT_EMPTY on entry. Raises
// TypeError "value type not supported" for values outside the table (before
// anything is allocated).
void ruby_to_variant(VALUE value, VARIANT* target);

// What a VARIANT holds, looking through VARIANT references (VT_BYREF |
// VT_VARIANT): the value itself, its object (VT_DISPATCH; null for anything
// else and for a null reference) and its text (VT_BSTR; null otherwise).
const VARIANT* target_of(const VARIANT& value);
IDispatch* object_of(const VARIANT& value);
BSTR text_of(const VARIANT& value);

// The entity's instance number in full, from its "OID" "#<number>" (which
// goes beyond the 32 bits of "P21ID"); its "P21ID" when the OID has another
// form; 0 without either.
uint64_t entity_instance_number(const DispHandle* entity);

// Answers of fixed kinds. Each clears the answer, also when it raises.
// A BSTR answer as a String, "" for any other answer.
VALUE answer_to_string(VARIANT* answer);
// A 32-bit integer answer; raises "internal error (illegal return value)"
// for an answer that is not an integer.
int32_t answer_to_int32(VARIANT* answer);
// A 16-bit boolean answer: true when not 0; other answers as above.
bool answer_to_bool(VARIANT* answer);
// An answer that must be an object: raises "internal error (illegal return
// value)" when it is not VT_DISPATCH; a null object gives nil; otherwise
// wrap(interface, parent).
VALUE answer_to_wrapper(VARIANT* answer, VALUE (*wrap)(IDispatch*, const DispHandle*),
                        const DispHandle* parent);

// Checks that v is an Integer within the signed 32-bit range (TypeError for
// other values, RangeError outside the range) and answers it.
int32_t integer_to_int32(VALUE v);
// A Fixnum as a 32-bit value: TypeError for anything but a Fixnum, RangeError
// outside the signed 32-bit range.
int32_t fixnum_to_int32(VALUE v);
// A Fixnum's low 16 bits (TypeError for anything but a Fixnum).
int16_t fixnum_low16(VALUE v);
// A Fixnum index counted from 0 as the server's index, which counts from 1:
// TypeError for anything but a Fixnum, RangeError "index %ld out of range"
// when the server's index would leave the signed 32-bit range.
int32_t fixnum_to_one_based(VALUE v);

#endif  // TESSRA_BRIDGE_CONVERSION_H
