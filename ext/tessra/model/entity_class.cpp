// Entity: one entity instance, and the base class of every schema class.
#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"

namespace {

VALUE entity_p21_id(VALUE self) { return property_integer(self, u"P21ID"); }
VALUE entity_oid(VALUE self) { return property_string(self, u"OID"); }
VALUE entity_guid(VALUE self) { return property_string(self, u"GUID"); }
VALUE entity_type(VALUE self) { return property_string(self, u"Type"); }
VALUE entity_name(VALUE self) { return property_string(self, u"Name"); }

VALUE entity_attributes(VALUE self) {
  const DispHandle* handle = get_handle(self);
  VARIANT answer;
  get_property(handle, u"Attributes", &answer);
  return answer_to_wrapper(&answer, wrap_attributes, handle);
}

// The Attribute object of that name (not its value), nil when the entity's
// type has no such attribute.
VALUE entity_attribute(VALUE self, VALUE name) {
  Check_Type(name, T_STRING);
  const char* text = StringValueCStr(name);
  const DispHandle* handle = get_handle(self);
  VARIANT answer;
  VariantInit(&answer);
  answer.vt = VT_DISPATCH;
  answer.pdispVal = find_attribute(handle, text);  // the reference moves into answer
  return answer_to_wrapper(&answer, wrap_attribute, handle);
}

VALUE entity_is_touched(VALUE self) { return property_bool(self, u"IsTouched"); }

VALUE entity_get_inverse(VALUE self, VALUE type_name, VALUE attribute) {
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
  return wrap_design(handle->design, handle->schema_id);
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
}
