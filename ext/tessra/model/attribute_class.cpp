// Attribute: one attribute of an entity, with its value, declared type, node
// types, null state and select types.
#include "bridge/conversion.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"

namespace {

// Each of these reads one server property with no argument and converts the answer; for example,
// count reads "Size" and get_value_type reads "NodeType".
VALUE attribute_count(VALUE self) { return property_integer(self, u"Size"); }
// The value goes through read_attribute_value rather than a single property read.
VALUE attribute_get_value(VALUE self) { return read_attribute_value(get_handle(self)); }
VALUE attribute_name(VALUE self) { return property_string(self, u"Name"); }
VALUE attribute_type(VALUE self) { return property_string(self, u"Type"); }
VALUE attribute_value_type(VALUE self) { return property_integer(self, u"NodeType"); }
VALUE attribute_value_type_agg(VALUE self) { return property_integer(self, u"AggNodeType"); }
VALUE attribute_is_null(VALUE self) { return property_bool(self, u"IsNull"); }
VALUE attribute_select_type(VALUE self) { return property_string(self, u"GetSelectType"); }

// The select type of aggregate member index (from 0; the server counts from 1).
VALUE attribute_select_type_agg(VALUE self, VALUE index) {
  VARIANT answer;
  // fixnum_to_one_based runs before call_with_int32 fetches the receiver, so a bad index is the
  // error reported even when the receiver is also bad; index 2 reaches the server as 3.
  call_with_int32(self, u"GetSelectItemType", fixnum_to_one_based(index), &answer);
  return answer_to_string(&answer);
}

}  // namespace

// The Ruby names differ from the server members they read, so a change on either side must keep
// this mapping: count maps to "Size", is_null? to "IsNull" and get_select_type_agg to
// "GetSelectItemType".
void init_attribute_class() {
  VALUE c = define_wrapper_class("Attribute", &tessra_cAttribute);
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
