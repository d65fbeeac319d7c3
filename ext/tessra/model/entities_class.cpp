// Entities: a collection of entities (a type query, an inverse query or an
// aggregate attribute). Members come out wrapped in their schema class.
#include "bridge/conversion.h"
#include "bridge/enumeration.h"
#include "bridge/text.h"
#include "entry/wrappers.h"
#include "model/model.h"

namespace {

VALUE entities_each(VALUE self) { return each_member(self, MemberKind::kEntity); }

VALUE entities_count(VALUE self) {
  VARIANT answer;
  get_property(get_handle(self), u"Count", &answer);
  return INT2NUM(answer_to_int32(&answer));
}

// By name, or by index from 0 (the server counts from 1).
VALUE entities_get_entity(VALUE self, VALUE key) {
  int32_t index = 0;
  if (RB_TYPE_P(key, T_STRING)) {
    check_bstr_length(key);
  } else if (RB_FIXNUM_P(key)) {
    const long position = FIX2LONG(key);
    if (position < INT32_MIN - 1L || position >= INT32_MAX) {
      rb_raise(rb_eRangeError, "index %ld out of range", position);
    }
    index = int32_t(position + 1);
  } else {
    rb_raise(rb_eTypeError, "wrong argument type (expected Entity)");
  }
  const DispHandle* handle = get_handle(self);
  CallArgs args;
  call_args_init(&args, 1);
  VARIANT* arg = call_arg(&args, 0);
  if (RB_TYPE_P(key, T_STRING)) {
    arg->vt = VT_BSTR;
    arg->bstrVal = string_to_bstr(key);
  } else {
    arg->vt = VT_I4;
    arg->lVal = index;
  }
  VARIANT answer;
  call_member(handle, u"Item", &args, &answer);
  return answer_to_wrapper(&answer, wrap_entity, handle);
}

VALUE entities_find_objects(VALUE self, VALUE type_name) {
  Check_Type(type_name, T_STRING);
  check_bstr_length(type_name);
  const DispHandle* handle = get_handle(self);
  CallArgs args;
  call_args_init(&args, 1);
  call_arg(&args, 0)->vt = VT_BSTR;
  call_arg(&args, 0)->bstrVal = string_to_bstr(type_name);
  VARIANT answer;
  call_member(handle, u"FindObjects", &args, &answer);
  return answer_to_wrapper(&answer, wrap_entities, handle);
}

}  // namespace

void init_entities_class() {
  VALUE c = rb_define_class("Entities", rb_cObject);
  tessra_cEntities = c;
  rb_gc_register_mark_object(c);  // kept in a C global: never moved
  rb_define_alloc_func(c, allocate_unwrapped);
  rb_define_method(c, "each", entities_each, 0);
  rb_define_method(c, "count", entities_count, 0);
  rb_define_method(c, "get_entity", entities_get_entity, 1);
  rb_define_alias(c, "[]", "get_entity");
  rb_define_method(c, "find_objects", entities_find_objects, 1);
}
