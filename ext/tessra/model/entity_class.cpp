// Entity: one entity instance, and the base class of every schema class.
#include <ruby/encoding.h>

#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"

namespace {

// Each accessor reads one property of the entity and converts the answer to a String or an
// Integer.
VALUE entity_p21_id(VALUE self) { return property_integer(self, u"P21ID"); }
VALUE entity_oid(VALUE self) { return property_string(self, u"OID"); }
VALUE entity_guid(VALUE self) { return property_string(self, u"GUID"); }
VALUE entity_type(VALUE self) { return property_string(self, u"Type"); }
VALUE entity_name(VALUE self) { return property_string(self, u"Name"); }

VALUE entity_attributes(VALUE self) {
  const DispHandle* handle = get_handle(self);
  VARIANT answer;
  get_property(handle, u"Attributes", &answer);
  // The entity's handle is attached as the parent of the wrapped collection.
  return answer_to_wrapper(&answer, wrap_attributes, handle);
}

// The Attribute object of that name (not its value), nil when the entity's
// type has no such attribute.
VALUE entity_attribute(VALUE self, VALUE name) {
  // The name is type-checked before get_handle, so a bad name is the error reported first.
  Check_Type(name, T_STRING);
  const char* text = StringValueCStr(name);
  const DispHandle* handle = get_handle(self);
  VARIANT answer;
  VariantInit(&answer);
  answer.vt = VT_DISPATCH;
  // The pointer from find_attribute goes straight into a VT_DISPATCH answer, so answer_to_wrapper
  // handles it like any server answer.
  answer.pdispVal = find_attribute(handle, text);  // the reference moves into answer
  return answer_to_wrapper(&answer, wrap_attribute, handle);
}

VALUE entity_is_touched(VALUE self) { return property_bool(self, u"IsTouched"); }

VALUE entity_get_inverse(VALUE self, VALUE type_name, VALUE attribute) {
  // Both strings have their type and length checked before the receiver is fetched and any BSTR is
  // allocated. They are passed to "GetUsedIn" in this order: type name, then attribute.
  Check_Type(type_name, T_STRING);
  Check_Type(attribute, T_STRING);
  check_bstr_length(type_name);
  check_bstr_length(attribute);
  const DispHandle* handle = get_handle(self);
  CallArgs args;
  call_args_init(&args, 2);
  call_arg(&args, 0)->vt = VT_BSTR;
  call_arg(&args, 0)->bstrVal = string_to_bstr(type_name);
  call_arg(&args, 1)->vt = VT_BSTR;
  call_arg(&args, 1)->bstrVal = string_to_bstr(attribute);
  VARIANT answer;
  call_member(handle, u"GetUsedIn", &args, &answer);
  return answer_to_wrapper(&answer, wrap_entities, handle);
}

VALUE entity_is_subclass_of(VALUE self, VALUE type_name) {
  Check_Type(type_name, T_STRING);
  VARIANT answer;
  call_with_text(self, u"IsInherit", type_name, &answer);
  return answer_to_bool(&answer) ? Qtrue : Qfalse;
}

// A new Design wrapper on every call.
VALUE entity_design(VALUE self) {
  const DispHandle* handle = get_handle(self);
  // The new Design takes the entity's design object and schema_id, so it wraps members in the same
  // schema classes.
  return wrap_design(handle->design, handle->schema_id);
}

// Identity: two wrappers stand for the same entity when they belong to the
// same design and carry the same instance number. Wrappers without an
// instance number are the same only when they wrap the same object.
struct Identity {
  IDispatch* design;
  IDispatch* object;
  uint64_t number;
};

Identity identity_of(VALUE entity) {
  const DispHandle* handle = get_handle(entity);
  // An instance number of 0 means the entity has none.
  return Identity{handle->design, handle->dispatch, entity_instance_number(handle)};
}

bool is_entity_wrapper(VALUE obj) {
  // The typed-data check makes an uninitialized or plain object compare unequal instead of raising
  // in get_handle.
  return is_wrapper(obj) && RTYPEDDATA_DATA(obj) && RTEST(rb_obj_is_kind_of(obj, tessra_cEntity));
}

VALUE entity_equal(VALUE self, VALUE other) {
  if (self == other) return Qtrue;
  if (!is_entity_wrapper(other)) return Qfalse;
  const Identity a = identity_of(self);
  const Identity b = identity_of(other);
  // Different designs are never equal, even when their instance numbers match.
  if (a.design != b.design) return Qfalse;
  // If either side has no number, the comparison falls back to the object pointer; for example,
  // numbers 12 and 0 are equal only when both wrap the same IDispatch.
  if (a.number == 0 || b.number == 0) return a.object == b.object ? Qtrue : Qfalse;
  return a.number == b.number ? Qtrue : Qfalse;
}

VALUE entity_hash(VALUE self) {
  const Identity id = identity_of(self);
  // The hash mixes the design pointer with the instance number, or with the object pointer when
  // there is no number, following the same split that entity_equal uses.
  st_index_t h = rb_hash_start(reinterpret_cast<st_index_t>(id.design));
  h = rb_hash_uint(h, id.number != 0 ? st_index_t(id.number)
                                      : reinterpret_cast<st_index_t>(id.object));
  return ST2FIX(rb_hash_end(h));
}

// #<SCHEMA_IFC2X3::IfcWall #1234 2O2Fr$t4X7Zf8NOew3FLOH "Wall-001">: the
// class, the instance number, the GlobalId and the name where the entity has
// them.
VALUE describe_entity(VALUE self) {
  VALUE out = rb_enc_sprintf(rb_utf8_encoding(), "#<%" PRIsVALUE, rb_class_name(rb_obj_class(self)));
  const uint64_t number = entity_instance_number(get_handle(self));
  // When the number is 0 it is left out, as are an empty GlobalId and an empty name below.
  if (number != 0) rb_str_catf(out, " #%llu", static_cast<unsigned long long>(number));
  const VALUE guid = entity_guid(self);
  if (RSTRING_LEN(guid) > 0) rb_str_catf(out, " %" PRIsVALUE, guid);
  const VALUE name = entity_name(self);
  // The name is quoted through rb_str_inspect, while the GlobalId is appended as it is.
  if (RSTRING_LEN(name) > 0) rb_str_catf(out, " %" PRIsVALUE, rb_str_inspect(name));
  rb_str_cat_cstr(out, ">");
  return out;
}

VALUE entity_inspect(VALUE self) {
  // A non-entity receiver or one with no data gets Ruby's default form, and everything else goes
  // through inspect_safely.
  if (!is_entity_wrapper(self)) return rb_any_to_s(self);
  return inspect_safely(self, describe_entity);
}

}  // namespace

void init_entity_class() {
  VALUE c = define_wrapper_class("Entity", &tessra_cEntity);
  rb_define_method(c, "p21_id", entity_p21_id, 0);
  rb_define_method(c, "oid", entity_oid, 0);
  rb_define_method(c, "guid", entity_guid, 0);
  rb_define_method(c, "attributes", entity_attributes, 0);
  rb_define_method(c, "[]", entity_attribute, 1);
  rb_define_method(c, "type", entity_type, 0);
  rb_define_method(c, "is_touched?", entity_is_touched, 0);
  rb_define_method(c, "name", entity_name, 0);
  rb_define_method(c, "get_inverse", entity_get_inverse, 2);
  rb_define_method(c, "is_subclass_of?", entity_is_subclass_of, 1);
  rb_define_method(c, "design", entity_design, 0);
  // == and eql? share one function and hash follows the same identity, so wrappers of the same
  // entity can act as one Hash key.
  rb_define_method(c, "==", entity_equal, 1);
  rb_define_method(c, "eql?", entity_equal, 1);
  rb_define_method(c, "hash", entity_hash, 0);
  rb_define_method(c, "inspect", entity_inspect, 0);
}
