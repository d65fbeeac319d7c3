/*
 * Invokes members of model-server objects by name through IDispatch and turns failing statuses
 * into Ruby exceptions. Each call looks the name up, invokes it with DISPATCH_METHOD, and on
 * failure clears the arguments and the result before raising. invoke_member_blocking makes the
 * same invoke with Ruby's lock released and calls an optional cancel member when Ruby interrupts
 * the thread. The attribute helpers chain "Attributes", "Item" and "Value" calls and release each
 * object in between, under rb_ensure where a Ruby raise can intervene.
 */
#include "bridge/dispatch.h"

#include <ruby/thread.h>

#include "bridge/conversion.h"
#include "bridge/errors.h"
#include "bridge/text.h"
#include "entry/wrappers.h"

namespace {

constexpr LCID kLocale = LOCALE_SYSTEM_DEFAULT;

HRESULT lookup_status(IDispatch* dispatch, const OLECHAR* member, DISPID* id) {
  *id = DISPID_UNKNOWN;
  LPOLESTR name = const_cast<LPOLESTR>(member);
  return dispatch->GetIDsOfNames(IID_NULL, &name, 1, kLocale, id);
}

// Invokes a member. The server's EXCEPINFO lands in info, whose strings the
// caller frees (raise_call_failed does).
HRESULT invoke_status(IDispatch* dispatch, DISPID id, WORD flags, DISPPARAMS* args,
                      VARIANT* result, EXCEPINFO* info) {
  *info = EXCEPINFO{};
  UINT arg_error = 0;
  return dispatch->Invoke(id, IID_NULL, kLocale, flags, args, result, info, &arg_error);
}

// State of a call made without Ruby's lock.
struct BlockingCall {
  IDispatch* dispatch;
  DISPID member;
  DISPID cancel;  // DISPID_UNKNOWN when the object cannot cancel
  DISPPARAMS* args;
  VARIANT* result;
  EXCEPINFO info;
  HRESULT status;
  // The call sets ran itself, so after rb_nogvl it tells whether the member was invoked or Ruby
  // returned early for a pending interrupt.
  bool ran;
};

void* run_blocking_call(void* data) {
  // Runs without Ruby's lock, so it touches only the object and the call record, never Ruby
  // values.
  BlockingCall* call = static_cast<BlockingCall*>(data);
  call->ran = true;
  call->status = invoke_status(call->dispatch, call->member, DISPATCH_METHOD, call->args,
                               call->result, &call->info);
  return nullptr;
}

// Unblocking function: runs on another thread without Ruby's lock, so it only
// talks to the object. It may run more than once.
void cancel_blocking_call(void* data) {
  BlockingCall* call = static_cast<BlockingCall*>(data);
  // Without a cancel member the interrupt has no effect until the running call returns by itself.
  if (call->cancel == DISPID_UNKNOWN) return;
  DISPPARAMS none{};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO info;
  // The cancel member's status, result and exception text are all dropped; only the running call's
  // outcome counts.
  invoke_status(call->dispatch, call->cancel, DISPATCH_METHOD, &none, &result, &info);
  clear_excepinfo(&info);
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
  // rb_protect catches the raise so the caller can clear its VARIANTs first and re-raise with
  // rb_jump_tag.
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
  // The attribute's handle carries the entity's design and schema id, so objects in its value
  // resolve in the same schema.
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
  // Ensure clause of both attribute reads; it releases the reference that find_attribute returned.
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
  // The property-put name is used only when a caller points rgdispidNamedArgs at it, as
  // put_property does; a count above kMax is cut to kMax.
  args->named[0] = DISPID_PROPERTYPUT;
  args->params.rgvarg = args->slots;
  args->params.rgdispidNamedArgs = nullptr;
  args->params.cArgs = count <= CallArgs::kMax ? count : CallArgs::kMax;
  args->params.cNamedArgs = 0;
}

VARIANT* call_arg(CallArgs* args, UINT position) {
  // Positions run in reverse: with 3 arguments, position 0 is slots[2] and position 2 is slots[0].
  // position must be below cArgs.
  return &args->slots[args->params.cArgs - 1 - position];
}

void clear_args(DISPPARAMS* args) {
  if (!args) return;
  for (UINT i = 0; i < args->cArgs; ++i) VariantClear(&args->rgvarg[i]);
}

int invoke_member(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                  VARIANT* result) {
  DISPID id;
  // A failed lookup clears the arguments but never touches result.
  if (const HRESULT hr = lookup_status(handle->dispatch, member, &id); hr != S_OK) {
    clear_args(args);
    raise_method_missing(member, hr);
  }
  // result is initialised only once the member is known, so clearing it on failure sees a valid
  // VARIANT.
  VariantInit(result);
  EXCEPINFO info;
  const HRESULT hr = invoke_status(handle->dispatch, id, DISPATCH_METHOD, args, result, &info);
  if (hr != S_OK) {
    clear_args(args);
    VariantClear(result);
    raise_call_failed(hr, &info);
  }
  clear_excepinfo(&info);
  return 0;
}

int call_member(const DispHandle* handle, const OLECHAR* member, CallArgs* args, VARIANT* result) {
  // invoke_member clears the arguments itself before raising, so this clear runs only after
  // success.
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
  // The single argument is marked as the named property-put argument.
  args.params.rgdispidNamedArgs = args.named;
  args.params.cNamedArgs = 1;
  VARIANT result;
  call_member(handle, member, &args, &result);
  VariantClear(&result);
}

int invoke_member_blocking(const DispHandle* handle, const OLECHAR* member, DISPPARAMS* args,
                           VARIANT* result, const OLECHAR* cancel_member) {
  // A cancel name that does not resolve leaves cancel unknown: the call still runs but cannot be
  // cut short.
  BlockingCall call{handle->dispatch, DISPID_UNKNOWN, DISPID_UNKNOWN, args, result,
                    EXCEPINFO{},       S_OK,           false};
  if (const HRESULT hr = lookup_status(handle->dispatch, member, &call.member); hr != S_OK) {
    clear_args(args);
    raise_method_missing(member, hr);
  }
  DISPID cancel;
  if (cancel_member && lookup_status(handle->dispatch, cancel_member, &cancel) == S_OK) {
    call.cancel = cancel;
  }
  VariantInit(result);
  // Enters rb_nogvl again until the member has actually been invoked once.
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
  // The arguments are cleared as soon as the call has run, before anything can raise.
  clear_args(args);
  // An interrupt that came during the call, such as the one that triggered the cancel, is raised
  // ahead of the call's own status, after the result and exception info are cleared.
  if (const int state = pending_interrupt_state()) {
    VariantClear(result);
    clear_excepinfo(&call.info);
    rb_jump_tag(state);
  }
  if (call.status != S_OK) {
    VariantClear(result);
    raise_call_failed(call.status, &call.info);
  }
  clear_excepinfo(&call.info);
  return 0;
}

IDispatch* find_attribute(const DispHandle* entity, const char* name) {
  VARIANT collection;
  get_property(entity, u"Attributes", &collection);
  if (collection.vt != VT_DISPATCH) {
    VariantClear(&collection);
    raise_illegal_return();
  }
  // The VARIANT is not cleared afterwards; every path below releases the collection itself.
  IDispatch* attributes = collection.pdispVal;  // the reference moves here
  if (!attributes) return nullptr;

  DISPID item;
  if (const HRESULT hr = lookup_status(attributes, u"Item", &item); hr != S_OK) {
    attributes->Release();
    raise_method_missing(u"Item", hr);
  }
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BSTR;
  arg.bstrVal = to_bstr(name);
  DISPPARAMS params{&arg, nullptr, 1, 0};
  VARIANT result;
  VariantInit(&result);
  EXCEPINFO info;
  const HRESULT hr = invoke_status(attributes, item, DISPATCH_METHOD, &params, &result, &info);
  // The argument and the collection are freed before the status is checked, so both go on every
  // path, failures included.
  VariantClear(&arg);
  attributes->Release();
  if (hr != S_OK) {
    VariantClear(&result);
    // This lookup reports every status as a number, DISP_E_EXCEPTION included.
    raise_call_failed(hr, &info, StatusForm::kNumeric);
  }
  clear_excepinfo(&info);
  // The reference in the Item answer passes to the caller; any other answer, a null object
  // included, is cleared and gives null.
  if (result.vt == VT_DISPATCH && result.pdispVal) return result.pdispVal;
  VariantClear(&result);
  return nullptr;
}

int get_attribute_variant(const DispHandle* entity, const char* name, VARIANT* out) {
  IDispatch* attribute = find_attribute(entity, name);
  if (!attribute) return -1;
  AttributeRead read{attribute, entity, out};
  // The attribute is released even when reading its "Value" raises.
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
  // handle comes from entity and is used by the reads above, so entity is kept reachable until
  // here.
  RB_GC_GUARD(entity);
  return value;
}

VALUE with_variant_cleared(VARIANT* owned, VALUE (*body)(VALUE), VALUE data) {
  return rb_ensure(body, data, clear_variant, reinterpret_cast<VALUE>(owned));
}
