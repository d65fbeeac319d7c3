// Attributes: the attribute collection of one entity.
#include "bridge/conversion.h"
#include "bridge/enumeration.h"
#include "bridge/text.h"
#include "entry/wrappers.h"
#include "model/model.h"

namespace {

VALUE attributes_each(VALUE self) { return each_member(self, MemberKind::kAttribute); }

VALUE attributes_count(VALUE self) {
  VARIANT answer;
  get_property(get_handle(self), u"Count", &answer);
  return INT2NUM(answer_to_int32(&answer));
}

// By name, or by the server's own index (passed on unchanged).
VALUE attributes_get_attribute(VALUE self, VALUE key) {
  int32_t index = 0;
  if (RB_TYPE_P(key, T_STRING)) {
    check_bstr_length(key);
  } else if (RB_FIXNUM_P(key)) {
    index = fixnum_to_int32(key);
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
  return answer_to_wrapper(&answer, wrap_attribute, handle);
}

}  // namespace

void init_attributes_class() {
  VALUE c = rb_define_class("Attributes", rb_cObject);
  tessra_cAttributes = c;
  rb_gc_register_mark_object(c);  // kept in a C global: never moved
  rb_define_alloc_func(c, allocate_unwrapped);
  rb_define_method(c, "each", attributes_each, 0);
  rb_define_method(c, "count", attributes_count, 0);
  rb_define_method(c, "get_attribute", attributes_get_attribute, 1);
  rb_define_alias(c, "[]", "get_attribute");
}
