// Attribute: one attribute of an entity, with its value, declared type, node
// types, null state and select types.
#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/wrappers.h"
#include "model/model.h"

namespace {

VALUE get_string(VALUE self, const OLECHAR* member) {
  VARIANT answer;
  get_property(get_handle(self), member, &answer);
  return answer_to_string(&answer);
}

VALUE get_integer(VALUE self, const OLECHAR* member) {
  VARIANT answer;
  get_property(get_handle(self), member, &answer);
  return INT2NUM(answer_to_int32(&answer));
}

VALUE attribute_count(VALUE self) { return get_integer(self, u"Size"); }
VALUE attribute_get_value(VALUE self) { return read_attribute_value(get_handle(self)); }
VALUE attribute_name(VALUE self) { return get_string(self, u"Name"); }
VALUE attribute_type(VALUE self) { return get_string(self, u"Type"); }
VALUE attribute_value_type(VALUE self) { return get_integer(self, u"NodeType"); }
VALUE attribute_value_type_agg(VALUE self) { return get_integer(self, u"AggNodeType"); }

VALUE attribute_is_null(VALUE self) {
  VARIANT answer;
  get_property(get_handle(self), u"IsNull", &answer);
  return answer_to_bool(&answer) ? Qtrue : Qfalse;
}

VALUE attribute_select_type(VALUE self) { return get_string(self, u"GetSelectType"); }

// The select type of aggregate member index (from 0; the server counts from 1).
VALUE attribute_select_type_agg(VALUE self, VALUE index) {
  Check_Type(index, T_FIXNUM);
  const long position = FIX2LONG(index);
  if (position < INT32_MIN - 1L || position >= INT32_MAX) {
    rb_raise(rb_eRangeError, "index %ld out of range", position);
  }
  const DispHandle* handle = get_handle(self);
  CallArgs args;
  call_args_init(&args, 1);
  call_arg(&args, 0)->vt = VT_I4;
  call_arg(&args, 0)->lVal = LONG(position + 1);
  VARIANT answer;
  call_member(handle, u"GetSelectItemType", &args, &answer);
  return answer_to_string(&answer);
}

}  // namespace

void init_attribute_class() {
  VALUE c = rb_define_class("Attribute", rb_cObject);
  tessra_cAttribute = c;
  rb_gc_register_mark_object(c);  // kept in a C global: never moved
  rb_define_alloc_func(c, allocate_unwrapped);
  rb_define_method(c, "count", attribute_count, 0);
  rb_define_method(c, "value", attribute_get_value, 0);
  rb_define_method(c, "name", attribute_name, 0);
  rb_define_method(c, "type", attribute_type, 0);
  rb_define_method(c, "get_value_type", attribute_value_type, 0);
  rb_define_method(c, "get_value_type_agg", attribute_value_type_agg, 0);
  rb_define_method(c, "is_null?", attribute_is_null, 0);
  rb_define_method(c, "get_select_type", attribute_select_type, 0);
  rb_define_method(c, "get_select_type_agg", attribute_select_type_agg, 1);
}
