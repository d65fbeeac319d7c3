// Design: one opened model file. Header fields and queries of the entity
// population; every object it hands out carries its design and schema id.
#include <ruby/encoding.h>

#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"
#include "model/units.h"

namespace {

struct ListAnswer {
  VARIANT* answer;
  const DispHandle* handle;
};

VALUE convert_list(VALUE data) {
  const ListAnswer* list = reinterpret_cast<const ListAnswer*>(data);
  return array_to_ruby(list->answer, tessra::kNodeString, list->handle);
}

// An answer that holds a list of strings as an Array; nil when it is not an
// array. The answer is cleared.
VALUE answer_to_string_list(VARIANT* answer, const DispHandle* handle) {
  ListAnswer list{answer, handle};
  return with_variant_cleared(answer, convert_list, reinterpret_cast<VALUE>(&list));
}

// A header field that holds a list of strings.
VALUE header_list(VALUE self, const OLECHAR* member) {
  const DispHandle* handle = get_handle(self);
  VARIANT answer;
  get_property(handle, member, &answer);
  return answer_to_string_list(&answer, handle);
}

// A query with one text argument whose answer is wrapped by wrap.
VALUE query_by_text(VALUE self, const OLECHAR* member, VALUE text,
                    VALUE (*wrap)(IDispatch*, const DispHandle*)) {
  VARIANT answer;
  const DispHandle* handle = call_with_text(self, member, text, &answer);
  return answer_to_wrapper(&answer, wrap, handle);
}

VALUE design_name(VALUE self) { return property_string(self, u"Name"); }
VALUE design_file_author(VALUE self) { return header_list(self, u"FileAuthor"); }
VALUE design_file_authorization(VALUE self) { return property_string(self, u"FileAuthorisation"); }
VALUE design_file_originating_system(VALUE self) {
  return property_string(self, u"FileOriginatingSystem");
}
VALUE design_file_preprocessor_version(VALUE self) {
  return property_string(self, u"FilePreprocessorVersion");
}
VALUE design_file_time_stamp(VALUE self) { return property_string(self, u"FileTimeStamp"); }
VALUE design_file_implementation_level(VALUE self) {
  return property_string(self, u"FileImplementationLevel");
}
VALUE design_file_description(VALUE self) { return header_list(self, u"FileDescription"); }
VALUE design_file_organization(VALUE self) { return header_list(self, u"FileOrganization"); }
VALUE design_file_directory(VALUE self) { return property_string(self, u"FileDirectory"); }

VALUE design_find_objects(VALUE self, VALUE type_name) {
  type_name = rb_str_to_str(type_name);
  return query_by_text(self, u"FindObjects", type_name, wrap_entities);
}

VALUE design_find_object(VALUE self, VALUE guid) {
  Check_Type(guid, T_STRING);
  return query_by_text(self, u"FindObject", guid, wrap_entity);
}

VALUE design_find_object_by_name(VALUE self, VALUE name) {
  Check_Type(name, T_STRING);
  return query_by_text(self, u"FindObjectByName", name, wrap_entity);
}

VALUE design_entity_type_names(VALUE self, VALUE option) {
  VARIANT answer;
  const DispHandle* handle =
      call_with_int16(self, u"EntityTypeNames", fixnum_low16(option), &answer);
  return answer_to_string_list(&answer, handle);
}

VALUE design_count_entities(VALUE self, VALUE type_name) {
  Check_Type(type_name, T_STRING);
  VARIANT answer;
  call_with_text(self, u"CountEntities", type_name, &answer);
  return INT2NUM(answer_to_int32(&answer));
}

// An instance number argument: an Integer within the 32 bits the server's
// "FindObjectByP21Id" takes (TypeError for other values).
int32_t instance_number_argument(VALUE id) {
  if (!RB_INTEGER_TYPE_P(id)) return fixnum_to_int32(id);  // the usual TypeError
  if (RB_FIXNUM_P(id) && FIX2LONG(id) >= INT32_MIN && FIX2LONG(id) <= INT32_MAX) {
    return int32_t(FIX2LONG(id));
  }
  rb_raise(rb_eRangeError, "instance number %" PRIsVALUE " out of range (%d..%d)", id, INT32_MIN,
           INT32_MAX);
}

VALUE design_find_object_by_p21id(VALUE self, VALUE id) {
  VARIANT answer;
  const DispHandle* handle =
      call_with_int32(self, u"FindObjectByP21Id", instance_number_argument(id), &answer);
  return answer_to_wrapper(&answer, wrap_entity, handle);
}

VALUE design_find_objects_by_value(VALUE self, VALUE type_name, VALUE attribute, VALUE value,
                                   VALUE option) {
  Check_Type(type_name, T_STRING);
  Check_Type(attribute, T_STRING);
  check_bstr_length(type_name);
  check_bstr_length(attribute);
  const int16_t option_value = fixnum_low16(option);
  const DispHandle* handle = get_handle(self);
  CallArgs args;
  call_args_init(&args, 4);
  // The value first: it is the only argument whose conversion can raise,
  // and nothing else is held yet.
  ruby_to_variant(value, call_arg(&args, 2));
  call_arg(&args, 0)->vt = VT_BSTR;
  call_arg(&args, 0)->bstrVal = string_to_bstr(type_name);
  call_arg(&args, 1)->vt = VT_BSTR;
  call_arg(&args, 1)->bstrVal = string_to_bstr(attribute);
  call_arg(&args, 3)->vt = VT_I2;
  call_arg(&args, 3)->iVal = option_value;
  VARIANT answer;
  call_member(handle, u"FindObjectsByValue", &args, &answer);
  return answer_to_wrapper(&answer, wrap_entities, handle);
}

VALUE design_get_si_unit(VALUE self, VALUE unit_type) {
  Check_Type(unit_type, T_STRING);
  const char* name = StringValueCStr(unit_type);
  VALUE unit = find_si_unit(get_handle(self), name);
  RB_GC_GUARD(unit_type);
  return unit;
}

// #<Design "house.ifc" IFC2X3, 512 instances>: the file name the design was
// opened from (its header's name for a Design reached from an entity), the
// schema and the number of instances.
VALUE describe_design(VALUE self) {
  VALUE file = rb_attr_get(self, design_path_id());
  if (NIL_P(file)) file = design_name(self);
  VARIANT answer;
  call_with_text(self, u"CountEntities", rb_str_new_cstr("*"), &answer);
  const int32_t count = answer_to_int32(&answer);
  return rb_enc_sprintf(rb_utf8_encoding(), "#<Design %" PRIsVALUE " %" PRIsVALUE ", %d instances>",
                        rb_str_inspect(file), design_schema_name(self), int(count));
}

VALUE design_inspect(VALUE self) {
  if (!is_wrapper(self) || !RTYPEDDATA_DATA(self)) return rb_any_to_s(self);
  return inspect_safely(self, describe_design);
}

VALUE design_skipped_count(VALUE self) { return property_integer(self, u"SkippedCount"); }

// The first `limit` records the reader left out of the model (default 100),
// each [instance number, byte offset, line, reason]; the instance number is
// 0 when the record's number could not be read.
VALUE design_skipped_records(int argc, VALUE* argv, VALUE self) {
  VALUE limit;
  rb_scan_args(argc, argv, "01", &limit);
  const int32_t count = NIL_P(limit) ? 100 : fixnum_to_int32(limit);
  if (count < 0) rb_raise(rb_eArgError, "limit must be 0 or more");
  VARIANT answer;
  const DispHandle* handle = call_with_int32(self, u"SkippedRecords", count, &answer);
  VALUE texts = answer_to_string_list(&answer, handle);
  VALUE rows = rb_ary_new();
  if (NIL_P(texts)) return rows;
  const long n = RARRAY_LEN(texts) / 4;
  for (long i = 0; i < n; ++i) {
    VALUE row = rb_ary_new_capa(4);
    for (long k = 0; k < 3; ++k) {
      rb_ary_push(row, rb_str_to_inum(rb_ary_entry(texts, i * 4 + k), 10, 1));
    }
    rb_ary_push(row, rb_ary_entry(texts, i * 4 + 3));
    rb_ary_push(rows, row);
  }
  RB_GC_GUARD(texts);
  return rows;
}

}  // namespace

ID design_path_id() {
  // No "@": an instance variable that scripts cannot see.
  static const ID id = rb_intern("tessra_path");
  return id;
}

VALUE design_schema_name(VALUE self) { return property_string(self, u"SchemaName"); }

void init_design_class() {
  VALUE c = define_wrapper_class("Design", &tessra_cDesign);
  rb_define_method(c, "name", design_name, 0);
  rb_define_method(c, "file_author", design_file_author, 0);
  rb_define_method(c, "file_authorization", design_file_authorization, 0);
  rb_define_method(c, "file_originating_system", design_file_originating_system, 0);
  rb_define_method(c, "file_preprocessor_version", design_file_preprocessor_version, 0);
  rb_define_method(c, "file_time_stamp", design_file_time_stamp, 0);
  rb_define_method(c, "file_implementation_level", design_file_implementation_level, 0);
  rb_define_method(c, "file_description", design_file_description, 0);
  rb_define_method(c, "file_organization", design_file_organization, 0);
  rb_define_method(c, "schema_name", design_schema_name, 0);
  rb_define_method(c, "file_directory", design_file_directory, 0);
  rb_define_method(c, "find_objects", design_find_objects, 1);
  rb_define_method(c, "find_object", design_find_object, 1);
  rb_define_method(c, "entity_type_names", design_entity_type_names, 1);
  rb_define_method(c, "count_entities", design_count_entities, 1);
  rb_define_method(c, "find_object_by_p21id", design_find_object_by_p21id, 1);
  rb_define_method(c, "find_object_by_name", design_find_object_by_name, 1);
  rb_define_method(c, "find_objects_by_value", design_find_objects_by_value, 4);
  rb_define_method(c, "get_si_unit", design_get_si_unit, 1);
  rb_define_method(c, "inspect", design_inspect, 0);
  rb_define_method(c, "skipped_count", design_skipped_count, 0);
  rb_define_method(c, "skipped_records", design_skipped_records, -1);
}
