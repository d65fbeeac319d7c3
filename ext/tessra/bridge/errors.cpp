/*
 * Maps failed model-server calls, unusable answers and failed value conversions to Ruby
 * exceptions. raise_call_failed first copies the source and description out of an EXCEPINFO under
 * rb_protect, then frees its strings, and only then raises a CallError carrying @hresult, @source
 * and @description. init_error_classes must run before any raise or inspect_safely call, because
 * both read call_error_class. inspect_safely uses the same rb_protect pattern to turn these
 * failures into Ruby's default object text.
 */
#include "bridge/errors.h"

#include "bridge/text.h"

namespace {

// Qnil until init_error_classes sets it. raise_call_error and inspect_safely both depend on it.
VALUE call_error_class = Qnil;

// The DISP_E name of a status, null for statuses shown as numbers.
const char* status_name(HRESULT status) {
  // Only these eleven statuses have a name. Any other status gives null, and the message falls
  // back to the decimal form.
  switch (status) {
    case DISP_E_UNKNOWNINTERFACE:
      return "DISP_E_UNKNOWNINTERFACE";
    case DISP_E_MEMBERNOTFOUND:
      return "DISP_E_MEMBERNOTFOUND";
    case DISP_E_PARAMNOTFOUND:
      return "DISP_E_PARAMNOTFOUND";
    case DISP_E_TYPEMISMATCH:
      return "DISP_E_TYPEMISMATCH";
    case DISP_E_NONAMEDARGS:
      return "DISP_E_NONAMEDARGS";
    case DISP_E_BADVARTYPE:
      return "DISP_E_BADVARTYPE";
    case DISP_E_EXCEPTION:
      return "DISP_E_EXCEPTION";
    case DISP_E_OVERFLOW:
      return "DISP_E_OVERFLOW";
    case DISP_E_UNKNOWNLCID:
      return "DISP_E_UNKNOWNLCID";
    case DISP_E_BADPARAMCOUNT:
      return "DISP_E_BADPARAMCOUNT";
    case DISP_E_PARAMNOTOPTIONAL:
      return "DISP_E_PARAMNOTOPTIONAL";
    default:
      return nullptr;
  }
}

// The source and description of an EXCEPINFO as Strings (nil where empty).
struct Reason {
  // Borrowed from the caller of raise_call_failed. The Reason is passed through rb_protect as a
  // VALUE so that copy_reason can fill in the two Strings.
  EXCEPINFO* info;
  VALUE source;
  VALUE description;
};

VALUE text_or_nil(BSTR text) {
  // A null BSTR and a zero-length BSTR both give nil, never an empty String.
  if (!text || SysStringLen(text) == 0) return Qnil;
  return bstr_to_string(text);
}

// Building the Strings can raise, so this runs only under rb_protect. That lets the caller free
// the EXCEPINFO before the exception goes on.
VALUE copy_reason(VALUE data) {
  Reason* reason = reinterpret_cast<Reason*>(data);
  reason->source = text_or_nil(reason->info->bstrSource);
  reason->description = text_or_nil(reason->info->bstrDescription);
  return Qnil;
}

[[noreturn]] void raise_call_error(VALUE message, HRESULT status, VALUE source,
                                   VALUE description) {
  // The message becomes the exception's message. Source and description may be nil.
  const VALUE error = rb_exc_new_str(call_error_class, message);
  // The status as the unsigned 32-bit number HRESULTs are written in.
  rb_ivar_set(error, rb_intern("@hresult"), UINT2NUM(static_cast<uint32_t>(status)));
  rb_ivar_set(error, rb_intern("@source"), source);
  rb_ivar_set(error, rb_intern("@description"), description);
  rb_exc_raise(error);
}

}  // namespace

void init_error_classes(VALUE tessra_class) {
  call_error_class = rb_define_class_under(tessra_class, "CallError", rb_eException);
  // The class lives in a C global, so it is marked permanently and the GC never collects it.
  rb_gc_register_mark_object(call_error_class);
  // Readers only (read 1, write 0): scripts can inspect the three values but not assign them.
  rb_define_attr(call_error_class, "hresult", 1, 0);
  rb_define_attr(call_error_class, "source", 1, 0);
  rb_define_attr(call_error_class, "description", 1, 0);
}

VALUE inspect_safely(VALUE self, VALUE (*describe)(VALUE)) {
  int state = 0;
  const VALUE text = rb_protect(describe, self, &state);
  if (!state) return text;
  const VALUE error = rb_errinfo();
  // Swallowed: CallError, which subclasses Exception directly and needs its own test; any
  // StandardError; and an exception whose class is exactly Exception, as raised by
  // raise_illegal_return and raise_conversion_failed. Anything else, such as Interrupt or
  // SystemExit, is re-raised with its tag.
  if (!RTEST(rb_obj_is_kind_of(error, call_error_class)) &&
      !RTEST(rb_obj_is_kind_of(error, rb_eStandardError)) &&
      rb_obj_class(error) != rb_eException) {
    rb_jump_tag(state);
  }
  // Clears the swallowed exception so it does not linger as $!.
  rb_set_errinfo(Qnil);
  return rb_any_to_s(self);
}

void clear_excepinfo(EXCEPINFO* info) {
  if (!info) return;
  SysFreeString(info->bstrSource);
  SysFreeString(info->bstrDescription);
  SysFreeString(info->bstrHelpFile);
  *info = EXCEPINFO{};
}

void raise_call_failed(HRESULT status, EXCEPINFO* info, StatusForm form) {
  Reason reason{info, Qnil, Qnil};
  if (info) {
    // A deferred fill-in must run before the strings are read, or source and description could
    // still be empty.
    if (info->pfnDeferredFillIn) info->pfnDeferredFillIn(info);
    // The strings are freed whether or not copying them succeeds.
    int state = 0;
    rb_protect(copy_reason, reinterpret_cast<VALUE>(&reason), &state);
    // Runs before the rethrow at the next line, so the strings are freed even when copying them
    // raised.
    clear_excepinfo(info);
    if (state) rb_jump_tag(state);
  }
  // kNumeric skips the name lookup, so even a status with a DISP_E name is shown as a number.
  const char* name = form == StatusForm::kNamed ? status_name(status) : nullptr;
  const VALUE message = name ? rb_sprintf("method call failed (%s)", name)
                             : rb_sprintf("method call failed (%d)", int(status));
  raise_call_error(message, status, reason.source, reason.description);
}

void raise_method_missing(const OLECHAR* member, HRESULT status) {
  const VALUE name = wide_to_string(member);
  raise_call_error(rb_sprintf("method missing (%" PRIsVALUE ")", name), status, Qnil, Qnil);
}

void raise_illegal_return() { rb_raise(rb_eException, "internal error (illegal return value)"); }

void raise_conversion_failed(ConversionFailure failure, long detail) {
  // Each case raises. The raise after the switch is reached only for a value outside the
  // enumeration.
  switch (failure) {
    case ConversionFailure::kUnsupportedType:
      // The VARIANT type is printed in hexadecimal, while the node type in kUnsupportedInstance is
      // printed in decimal.
      rb_raise(rb_eException, "unsupported data type in Attribute::value (%x)", unsigned(detail));
    case ConversionFailure::kUnknownArrayType:
      rb_raise(rb_eException, "unknown type in array (%x)", unsigned(detail));
    case ConversionFailure::kUnsupportedInstance:
      rb_raise(rb_eException, "unsupported instance type in Attribute::value (%d)", int(detail));
  }
  rb_raise(rb_eException, "internal error (illegal return value)");
}
