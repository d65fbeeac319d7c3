// Entities: a collection of entities (a type query, an inverse query or an
// aggregate attribute). Members come out wrapped in their schema class.
#include "bridge/conversion.h"
#include "bridge/enumeration.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"

namespace {

VALUE entities_each(VALUE self) {
  get_handle(self);  // a plain object made from Ruby refuses even this
  RETURN_SIZED_ENUMERATOR(self, 0, nullptr, collection_size);
  return each_member(self, MemberKind::kEntity);
}

VALUE entities_count(VALUE self) { return property_integer(self, u"Count"); }

// By name, or by index from 0 (the server counts from 1).
VALUE entities_get_entity(VALUE self, VALUE key) {
  VARIANT answer;
  const DispHandle* handle = call_item(self, key, fixnum_to_one_based, &answer);
  return answer_to_wrapper(&answer, wrap_entity, handle);
}

VALUE entities_find_objects(VALUE self, VALUE type_name) {
  Check_Type(type_name, T_STRING);
  VARIANT answer;
  const DispHandle* handle = call_with_text(self, u"FindObjects", type_name, &answer);
  return answer_to_wrapper(&answer, wrap_entities, handle);
}

}  // namespace

void init_entities_class() {
  VALUE c = define_wrapper_class("Entities", &tessra_cEntities);
  rb_define_method(c, "each", entities_each, 0);
  rb_define_method(c, "count", entities_count, 0);
  rb_define_method(c, "get_entity", entities_get_entity, 1);
  rb_define_alias(c, "[]", "get_entity");
  rb_define_method(c, "find_objects", entities_find_objects, 1);
}
