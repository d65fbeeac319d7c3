// Tessra: the server object. Creating one enters OLE on the calling thread
// and creates the model server; its methods open models and offer the
// server's codec, identifier and time services.
#include <ruby/vm.h>

#include <cctype>
#include <cstring>

#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/schema_table.h"
#include "entry/wrappers.h"
#include "model/calls.h"
#include "model/model.h"

namespace {

// Registered as a VM exit hook so that OLE is uninitialized when the Ruby VM ends.
void uninitialize_ole(ruby_vm_t*) { OleUninitialize(); }

// A method with one String argument whose answer is a string.
VALUE text_to_text(VALUE self, const OLECHAR* member, VALUE text) {
  // The argument is type-checked before call_with_text fetches the receiver.
  Check_Type(text, T_STRING);
  VARIANT answer;
  call_with_text(self, member, text, &answer);
  return answer_to_string(&answer);
}

VALUE put_string(VALUE self, const OLECHAR* member, VALUE text) {
  Check_Type(text, T_STRING);
  // The setter returns the string it was given.
  put_property(get_handle(self), member, text);
  return text;
}

// TESSRA_VERSION comes from the file VERSION through the build.
VALUE tessra_s_version(VALUE) { return rb_utf8_str_new_cstr(TESSRA_VERSION); }

VALUE tessra_initialize(int argc, VALUE* argv, VALUE self) {
  DispHandle* handle = get_handle(self);
  // schema_id is set before anything here can raise.
  handle->schema_id = -1;
  HRESULT hr = OleInitialize(nullptr);
  // S_FALSE, which means OLE was already initialized on this thread, is accepted alongside S_OK;
  // any other code raises.
  if (hr != S_OK && hr != S_FALSE) {
    rb_raise(rb_eException, "cannot initialize ole (OleInitialize:%d)", int(hr));
  }
  ruby_vm_at_exit(uninitialize_ole);

  CLSID clsid;
  // The ProgID lookup fails when the component is not registered on the machine.
  hr = CLSIDFromProgID(u"Tessra.R300", &clsid);
  if (hr != S_OK) {
    rb_raise(rb_eException, "Tessra component not registered(CLSIDFromProgID:%d)", int(hr));
  }
  // A second initialize on the same object replaces its server object.
  if (handle->dispatch) {
    IDispatch* previous = handle->dispatch;
    // The field is cleared before Release, so if CoCreateInstance fails below, the handle never
    // points at a released object.
    handle->dispatch = nullptr;
    previous->Release();
  }
  void* created = nullptr;
  // Both an in-process server and a local server are allowed.
  hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER, IID_IDispatch,
                        &created);
  if (hr != S_OK || !created) {
    // A pointer returned together with a failing code is released before raising.
    if (created) static_cast<IDispatch*>(created)->Release();
    rb_raise(rb_eException, "cannot load Tessra component(CoCreateInstance:%d)", int(hr));
  }
  handle->dispatch = static_cast<IDispatch*>(created);
  return Qnil;
}

VALUE tessra_base85_string(VALUE self) { return property_string(self, u"Base85String"); }
VALUE tessra_set_base85_string(VALUE self, VALUE text) {
  return put_string(self, u"Base85String", text);
}
VALUE tessra_base64_string(VALUE self) { return property_string(self, u"Base64String"); }
VALUE tessra_set_base64_string(VALUE self, VALUE text) {
  return put_string(self, u"Base64String", text);
}

// The schema id of a schema name, 0 when it is none of the five or when its
// schema module is not registered (IFC4 before `require "tessra/ifc4"`).
int32_t schema_id_of(VALUE schema_name) {
  static const struct {
    const char* name;
    int32_t id;
  } schemas[] = {
      {"ifc2x3", kSchemaIfc2x3},
      {"ifc2x2_final", kSchemaIfc2x2},
      {"ifc2x_final", kSchemaIfc2x},
      {"ifc20_longform", kSchemaIfc20},
      {"ifc4", kSchemaIfc4},
  };
  // The match works on a lowercased copy so the caller's string is left unchanged; for example,
  // "IFC2X3" becomes "ifc2x3". Lengths must match too, so "ifc2x3_tc1" matches nothing.
  VALUE lower = rb_str_dup(schema_name);
  char* bytes = RSTRING_PTR(lower);
  const long length = RSTRING_LEN(lower);
  for (long i = 0; i < length; ++i) {
    bytes[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(bytes[i])));
  }
  for (const auto& s : schemas) {
    if (long(std::strlen(s.name)) == length && std::memcmp(s.name, bytes, size_t(length)) == 0) {
      // A known name whose schema module is not registered also yields kSchemaUnknown.
      return NIL_P(schema_module(s.id)) ? kSchemaUnknown : s.id;
    }
  }
  return kSchemaUnknown;
}

VALUE tessra_open_design(int argc, VALUE* argv, VALUE self) {
  VALUE file_name, option;
  const int given = rb_scan_args(argc, argv, "11", &file_name, &option);
  // A Pathname or anything else that names a file through to_path.
  static const ID to_path = rb_intern("to_path");
  // A String is used as it is, and anything else that answers to_path is converted; the result
  // must then be a String.
  if (!RB_TYPE_P(file_name, T_STRING) && rb_respond_to(file_name, to_path)) {
    file_name = rb_funcall(file_name, to_path, 0);
  }
  Check_Type(file_name, T_STRING);
  // StringValueCStr raises on an embedded zero byte, and its return value is not needed.
  StringValueCStr(file_name);  // a file name cannot hold a zero byte
  check_bstr_length(file_name);
  int32_t option_value = 0;
  // The option is converted before the receiver is fetched.
  if (given == 2) option_value = fixnum_to_int32(option);
  const DispHandle* handle = get_handle(self);

  CallArgs args;
  // The argument count equals the number of Ruby arguments, so the server receives one or two
  // arguments and an omitted option is not sent.
  call_args_init(&args, UINT(given));
  VARIANT* name_arg = call_arg(&args, 0);
  name_arg->vt = VT_BSTR;
  // The file name is converted with the UTF-8 code page.
  name_arg->bstrVal = string_to_bstr(file_name, CP_UTF8);
  if (given == 2) {
    call_arg(&args, 1)->vt = VT_I4;
    call_arg(&args, 1)->lVal = option_value;
  }
  VARIANT answer;
  // Opening a large model takes a while: other Ruby threads run meanwhile,
  // and an interrupt cancels the open through the server's "CancelOpen".
  invoke_member_blocking(handle, u"OpenDesign", &args.params, &answer, u"CancelOpen");
  // An answer that is not an object is cleared before raising.
  if (answer.vt != VT_DISPATCH) {
    VariantClear(&answer);
    raise_illegal_return();
  }
  // The design is first wrapped with an unknown schema, because finding its schema id needs the
  // design's own "SchemaName".
  VALUE design = answer_to_wrapper(
      &answer, [](IDispatch* d, const DispHandle*) { return wrap_design(d, kSchemaUnknown); },
      handle);
  const int32_t schema_id = schema_id_of(design_schema_name(design));
  get_handle(design)->schema_id = schema_id;
  // The frozen file name goes into the hidden instance variable that describe_design uses for the
  // file name it shows.
  rb_ivar_set(design, design_path_id(), rb_str_new_frozen(file_name));
  // An unrecognized or unregistered schema makes the method answer nil and drop the opened design.
  return schema_id == kSchemaUnknown ? Qnil : design;
}

VALUE tessra_gen_guid(VALUE self) { return property_string(self, u"GenGUID"); }
VALUE tessra_encode_base85(VALUE self, VALUE text) {
  return text_to_text(self, u"EncodeBase85", text);
}
VALUE tessra_decode_base85(VALUE self, VALUE text) {
  return text_to_text(self, u"DecodeBase85", text);
}
VALUE tessra_encode_base64(VALUE self, VALUE text) {
  return text_to_text(self, u"EncodeBase64", text);
}
VALUE tessra_decode_base64(VALUE self, VALUE text) {
  return text_to_text(self, u"DecodeBase64", text);
}

VALUE tessra_get_utc_second(VALUE self) { return property_integer(self, u"GetUTCSecond"); }

VALUE tessra_get_time(VALUE self) { return property_string(self, u"GetTime"); }
VALUE tessra_get_gm_time(VALUE self) { return property_string(self, u"GetGMTime"); }

VALUE tessra_utc_to_ascii(VALUE self, VALUE seconds) {
  VARIANT answer;
  // integer_to_int32 converts the seconds before the receiver is fetched.
  call_with_int32(self, u"CnvUTCToAsc", integer_to_int32(seconds), &answer);
  return answer_to_string(&answer);
}

}  // namespace

void init_tessra_class() {
  VALUE c = define_wrapper_class("Tessra", &tessra_cTessra);
  // new is replaced by tessra_s_new, while initialize takes any number of arguments and ignores
  // them.
  rb_define_singleton_method(c, "new", tessra_s_new, -1);
  rb_define_singleton_method(c, "version", tessra_s_version, 0);
  rb_define_method(c, "initialize", tessra_initialize, -1);
  rb_define_method(c, "base85_string", tessra_base85_string, 0);
  rb_define_method(c, "base85_string=", tessra_set_base85_string, 1);
  rb_define_method(c, "base64_string", tessra_base64_string, 0);
  rb_define_method(c, "base64_string=", tessra_set_base64_string, 1);
  rb_define_method(c, "open_design", tessra_open_design, -1);
  rb_define_method(c, "gen_guid", tessra_gen_guid, 0);
  rb_define_method(c, "encode_base85", tessra_encode_base85, 1);
  rb_define_method(c, "decode_base85", tessra_decode_base85, 1);
  rb_define_method(c, "encode_base64", tessra_encode_base64, 1);
  rb_define_method(c, "decode_base64", tessra_decode_base64, 1);
  rb_define_method(c, "get_utc_second", tessra_get_utc_second, 0);
  rb_define_method(c, "get_time", tessra_get_time, 0);
  rb_define_method(c, "get_gm_time", tessra_get_gm_time, 0);
  rb_define_method(c, "utc_to_ascii", tessra_utc_to_ascii, 1);
}
