#include "bridge/dispatch.h"

#include <ruby/thread.h>

#include "bridge/conversion.h"
#include "bridge/text.h"
#include "entry/wrappers.h"

namespace {

constexpr LCID kLocale = LOCALE_SYSTEM_DEFAULT;

// EXCEPINFO carries the server's description of a failure; nothing here reads
// it, but its strings belong to the caller and are freed.
void clear_excepinfo(EXCEPINFO* info) {
  SysFreeString(info->bstrSource);
  SysFreeString(info->bstrDescription);
  SysFreeString(info->bstrHelpFile);
  *info = EXCEPINFO{};
}

HRESULT lookup_status(IDispatch* dispatch, const OLECHAR* member, DISPID* id) {
  *id = DISPID_UNKNOWN;
  LPOLESTR name = const_cast<LPOLESTR>(member);
  return dispatch->GetIDsOfNames(IID_NULL, &name, 1, kLocale, id);
}

[[noreturn]] void raise_method_missing(const OLECHAR* member) {
  VALUE name = wide_to_string(member);
  rb_exc_raise(rb_exc_new_str(rb_eException, rb_sprintf("method missing (%" PRIsVALUE ")", name)));
}

HRESULT invoke_status(IDispatch* dispatch, DISPID id, WORD flags, DISPPARAMS* args,
                      VARIANT* result) {
  EXCEPINFO info{};
  UINT arg_error = 0;
  const HRESULT hr =
      dispatch->Invoke(id, IID_NULL, kLocale, flags, args, result, &info, &arg_error);
  clear_excepinfo(&info);
  return hr;
}

// State of a call made without Ruby's lock.
struct BlockingCall {
  IDispatch* dispatch;
  DISPID member;
  DISPID cancel;  // DISPID_UNKNOWN when the object cannot cancel
  DISPPARAMS* args;
  VARIANT* result;
  HRESULT status;
  bool ran;
};

void* run_blocking_call(void* data) {
  BlockingCall* call = static_cast<BlockingCall*>(data);
  call->ran = true;
  call->status =
      invoke_status(call->dispatch, call->member, DISPATCH_METHOD, call->args, call->result);
  return nullptr;
}

// Unblocking function: runs on another thread without Ruby's lock, so it only
// talks to the object. It may run more than once.
void cancel_blocking_call(void* data) {
  BlockingCall* call = static_cast<BlockingCall*>(data);
  if (call->cancel == DISPID_UNKNOWN) return;
  DISPPARAMS none{};
  VARIANT result;
  VariantInit(&result);
  invoke_status(call->dispatch, call->cancel, DISPATCH_METHOD, &none, &result);
  VariantClear(&result);
}

VALUE check_interrupts(VALUE) {
  rb_thread_check_ints();
  return Qnil;
}

// Runs Ruby's pending interrupts; answers the tag of a raise they made, 0 if
// none raised.
int pending_interrupt_state() {
  int state = 0;
  rb_protect(check_interrupts, Qnil, &state);
  return state;
}

struct AttributeRead {
  IDispatch* attribute;
  const DispHandle* entity;
  VARIANT* out;
};

VALUE read_value_into(VALUE data) {
  AttributeRead* read = reinterpret_cast<AttributeRead*>(data);
  const DispHandle handle{read->attribute, read->entity->design, read->entity->schema_id};
  get_property(&handle, u"Value", read->out);
  return Qnil;
}

VALUE read_converted(VALUE data) {
  AttributeRead* read = reinterpret_cast<AttributeRead*>(data);
  const DispHandle handle{read->attribute, read->entity->design, read->entity->schema_id};
  return read_attribute_value(&handle);
}

VALUE release_attribute(VALUE data) {
  reinterpret_cast<AttributeRead*>(data)->attribute->Release();
  return Qnil;
}

VALUE clear_variant(VALUE data) {
  VariantClear(reinterpret_cast<VARIANT*>(data));
  return Qnil;
}

}  // namespace

void call_args_init(CallArgs* args, UINT count) {
  for (VARIANT& slot : args->slots) VariantInit(&slot);
  args->named[0] = DISPID_PROPERTYPUT;
  args->params.rgvarg = args->slots;
  args->params.rgdispidNamedArgs = nullptr;
  args->params.cArgs = count <= CallArgs::kMax ? count : CallArgs::kMax;
  args->params.cNamedArgs = 0;
}

VARIANT* call_arg(CallArgs* args, UINT position) {
  return &args->slots[args->params.cArgs - 1 - position];
}

void clear_args(DISPPARAMS* args) {
  if (!args) return;
  for (UINT i = 0; i < args->cArgs; ++i) VariantClear(&args->rgvarg[i]);
}

void raise_call_failed(HRESULT status) {
  const char* name = nullptr;
  switch (status) {
    case DISP_E_UNKNOWNINTERFACE:
      name = "DISP_E_UNKNOWNINTERFACE";
      break;
    case DISP_E_MEMBERNOTFOUND:
      name = "DISP_E_MEMBERNOTFOUND";
      break;
    case DISP_E_PARAMNOTFOUND:
      name = "DISP_E_PARAMNOTFOUND";
      break;
    case DISP_E_TYPEMISMATCH:
      name = "DISP_E_TYPEMISMATCH";
      break;
    case DISP_E_NONAMEDARGS:
      name = "DISP_E_NONAMEDARGS";
      break;
    case DISP_E_BADVARTYPE:
      name = "DISP_E_BADVARTYPE";
      break;
    case DISP_E_EXCEPTION:
      name = "DISP_E_EXCEPTION";
      break;
    case DISP_E_OVERFLOW:
      name = "DISP_E_OVERFLOW";
      break;
    case DISP_E_UNKNOWNLCID:
      name = "DISP_E_UNKNOWNLCID";
      break;
    case DISP_E_BADPARAMCOUNT:
      name = "DISP_E_BADPARAMCOUNT";
      break;
    case DISP_E_PARAMNOTOPTIONAL:
      name = "DISP_E_PARAMNOTOPTIONAL";
      break;
    default:
      break;
  }
  if (name) rb_raise(rb_eException, "method call failed (%s)", name);
  rb_raise(rb_eException, "method call failed (%d)", int(status));
}

void raise_illegal_return() { rb_raise(rb_eException, "internal error (illegal return value)"); }

DISPID lookup_member(IDispatch* dispatch, const OLECHAR* member) {
  DISPID id;
  if (lookup_status(dispatch, member, &id) != S_OK) raise_method_missing(member);
  return id;
}

int invoke_member(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                  VARIANT* result) {
  DISPID id;
  if (lookup_status(handle->dispatch, member, &id) != S_OK) {
    clear_args(args);
    raise_method_missing(member);
  }
  VariantInit(result);
  const HRESULT hr = invoke_status(handle->dispatch, id, DISPATCH_METHOD, args, result);
  if (hr != S_OK) {
    clear_args(args);
    VariantClear(result);
    raise_call_failed(hr);
  }
  return 0;
}

int call_member(const DispHandle* handle, const OLECHAR* member, CallArgs* args, VARIANT* result) {
  invoke_member(handle, member, &args->params, result);
  clear_args(&args->params);
  return 0;
}

int get_property(const DispHandle* handle, const OLECHAR* member, VARIANT* result) {
  DISPPARAMS none{};
  return invoke_member(handle, member, &none, result);
}

void put_property(const DispHandle* handle, const OLECHAR* member, VALUE value) {
  CallArgs args;
  call_args_init(&args, 1);
  ruby_to_variant(value, call_arg(&args, 0));
  args.params.rgdispidNamedArgs = args.named;
  args.params.cNamedArgs = 1;
  VARIANT result;
  call_member(handle, member, &args, &result);
  VariantClear(&result);
}

int invoke_member_blocking(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                           VARIANT* result, const OLECHAR* cancel_member) {
  BlockingCall call{handle->dispatch, DISPID_UNKNOWN, DISPID_UNKNOWN, args, result, S_OK, false};
  if (lookup_status(handle->dispatch, member, &call.member) != S_OK) {
    clear_args(args);
    raise_method_missing(member);
  }
  DISPID cancel;
  if (cancel_member && lookup_status(handle->dispatch, cancel_member, &cancel) == S_OK) {
    call.cancel = cancel;
  }
  VariantInit(result);
  while (!call.ran) {
    // RB_NOGVL_INTR_FAIL: Ruby does not raise on the way out; pending
    // interrupts are raised below, once nothing is held any more.
    rb_nogvl(run_blocking_call, &call, cancel_blocking_call, &call, RB_NOGVL_INTR_FAIL);
    if (call.ran) break;
    // Interrupted before the call started: let Ruby handle the interrupt
    // (it may raise), then try again.
    if (const int state = pending_interrupt_state()) {
      clear_args(args);
      rb_jump_tag(state);
    }
  }
  clear_args(args);
  if (const int state = pending_interrupt_state()) {
    VariantClear(result);
    rb_jump_tag(state);
  }
  if (call.status != S_OK) {
    VariantClear(result);
    raise_call_failed(call.status);
  }
  return 0;
}

IDispatch* find_attribute(const DispHandle* entity, const char* name) {
  VARIANT collection;
  get_property(entity, u"Attributes", &collection);
  if (collection.vt != VT_DISPATCH) {
    VariantClear(&collection);
    raise_illegal_return();
  }
  IDispatch* attributes = collection.pdispVal;  // the reference moves here
  if (!attributes) return nullptr;

  DISPID item;
  if (lookup_status(attributes, u"Item", &item) != S_OK) {
    attributes->Release();
    raise_method_missing(u"Item");
  }
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BSTR;
  arg.bstrVal = to_bstr(name);
  DISPPARAMS params{&arg, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  const HRESULT hr = attributes->Invoke(item, IID_NULL, kLocale, DISPATCH_METHOD, &params, &result,
                                        nullptr, nullptr);
  VariantClear(&arg);
  attributes->Release();
  if (hr != S_OK) {
    VariantClear(&result);
    rb_raise(rb_eException, "method call failed (%d)", int(hr));
  }
  if (result.vt == VT_DISPATCH && result.pdispVal) return result.pdispVal;
  VariantClear(&result);
  return nullptr;
}

int get_attribute_variant(const DispHandle* entity, const char* name, VARIANT* out) {
  IDispatch* attribute = find_attribute(entity, name);
  if (!attribute) return -1;
  AttributeRead read{attribute, entity, out};
  rb_ensure(read_value_into, reinterpret_cast<VALUE>(&read), release_attribute,
            reinterpret_cast<VALUE>(&read));
  return 0;
}

VALUE attribute_value(VALUE entity, const char* name) {
  const DispHandle* handle = get_handle(entity);
  IDispatch* attribute = find_attribute(handle, name);
  if (!attribute) return Qnil;
  AttributeRead read{attribute, handle, nullptr};
  VALUE value = rb_ensure(read_converted, reinterpret_cast<VALUE>(&read), release_attribute,
                          reinterpret_cast<VALUE>(&read));
  RB_GC_GUARD(entity);
  return value;
}

VALUE with_variant_cleared(VARIANT* owned, VALUE (*body)(VALUE), VALUE data) {
  return rb_ensure(body, data, clear_variant, reinterpret_cast<VALUE>(owned));
}
