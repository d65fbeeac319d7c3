// Attributes: the attribute collection of one entity.
#include "bridge/conversion.h"
#include "bridge/enumeration.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"

namespace {

VALUE attributes_each(VALUE self) {
  get_handle(self);  // a plain object made from Ruby refuses even this
  RETURN_SIZED_ENUMERATOR(self, 0, nullptr, collection_size);
  return each_member(self, MemberKind::kAttribute);
}

VALUE attributes_count(VALUE self) { return property_integer(self, u"Count"); }

// By name, or by the server's own index (passed on unchanged).
VALUE attributes_get_attribute(VALUE self, VALUE key) {
  VARIANT answer;
  const DispHandle* handle = call_item(self, key, fixnum_to_int32, &answer);
  return answer_to_wrapper(&answer, wrap_attribute, handle);
}

}  // namespace

void init_attributes_class() {
  VALUE c = define_wrapper_class("Attributes", &tessra_cAttributes);
  rb_define_method(c, "each", attributes_each, 0);
  rb_define_method(c, "count", attributes_count, 0);
  rb_define_method(c, "get_attribute", attributes_get_attribute, 1);
  rb_define_alias(c, "[]", "get_attribute");
}
