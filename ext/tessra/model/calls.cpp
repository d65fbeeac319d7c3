/*
 * Builds the calls that wrapper methods use to reach the server. Each call fetches the receiver's
 * DispHandle with get_handle, fills a VARIANT argument block where there is one, calls
 * get_property or call_member, and either converts the answer here or leaves it for the caller.
 * call_with_one backs the text, 32-bit and 16-bit forms and returns the receiver's handle, so
 * callers can attach it as the parent of any wrapped object in the answer. call_item chooses
 * between a lookup by name and a lookup by index.
 */
#include "model/calls.h"

#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/wrappers.h"

namespace {

// The argument is filled only after the receiver has been fetched: nothing is
// held when get_handle raises.
template <typename Fill>
const DispHandle* call_with_one(VALUE self, const OLECHAR* member, VARIANT* answer, Fill fill) {
  const DispHandle* handle = get_handle(self);
  CallArgs args;
  call_args_init(&args, 1);
  fill(call_arg(&args, 0));
  call_member(handle, member, &args, answer);
  return handle;
}

}  // namespace

VALUE property_string(VALUE self, const OLECHAR* member) {
  VARIANT answer;
  get_property(get_handle(self), member, &answer);
  return answer_to_string(&answer);
}

VALUE property_integer(VALUE self, const OLECHAR* member) {
  VARIANT answer;
  get_property(get_handle(self), member, &answer);
  // The answer is narrowed with answer_to_int32 and then turned into a Ruby Integer.
  return INT2NUM(answer_to_int32(&answer));
}

VALUE property_bool(VALUE self, const OLECHAR* member) {
  VARIANT answer;
  get_property(get_handle(self), member, &answer);
  return answer_to_bool(&answer) ? Qtrue : Qfalse;
}

const DispHandle* call_with_text(VALUE self, const OLECHAR* member, VALUE text, VARIANT* answer) {
  // The length is checked before call_with_one runs, so text that is too long raises before the
  // receiver is fetched or a BSTR is allocated.
  check_bstr_length(text);
  return call_with_one(self, member, answer, [text](VARIANT* arg) {
    arg->vt = VT_BSTR;
    arg->bstrVal = string_to_bstr(text);
  });
}

const DispHandle* call_with_int32(VALUE self, const OLECHAR* member, int32_t value,
                                  VARIANT* answer) {
  return call_with_one(self, member, answer, [value](VARIANT* arg) {
    arg->vt = VT_I4;
    arg->lVal = value;
  });
}

const DispHandle* call_with_int16(VALUE self, const OLECHAR* member, int16_t value,
                                  VARIANT* answer) {
  return call_with_one(self, member, answer, [value](VARIANT* arg) {
    arg->vt = VT_I2;
    arg->iVal = value;
  });
}

const DispHandle* call_item(VALUE self, VALUE key, int32_t (*server_index)(VALUE),
                            VARIANT* answer) {
  // A String key looks up by name. A Fixnum key goes through the caller's index conversion, so
  // Attributes passes it on unchanged and Entities adds one. A Bignum also falls into the
  // TypeError.
  if (RB_TYPE_P(key, T_STRING)) return call_with_text(self, u"Item", key, answer);
  if (!RB_FIXNUM_P(key)) rb_raise(rb_eTypeError, "wrong argument type (expected Entity)");
  return call_with_int32(self, u"Item", server_index(key), answer);
}
