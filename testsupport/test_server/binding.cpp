// The Ruby side of the test server: module TessraTestServer and class
// TessraTestServer::Obj that scripts one object. Configuration values are
// parsed without raising while C++ objects are alive; errors are raised
// once they are gone.
#include <dlfcn.h>
#include <ruby.h>

#include <climits>
#include <cstdlib>
#include <cstring>

#include "scripted.h"

namespace {

// Module and class handles set at load time; mod_reset creates fresh server objects through cObj.
VALUE mServer = Qnil;
VALUE cObj = Qnil;

// When Ruby frees the wrapper, the wrapper's reference to the scripted object is dropped with
// Release.
void obj_free(void* p) { static_cast<ScriptedObject*>(p)->Release(); }
// Reports only the object's own size to Ruby's memory accounting, not memory the object owns.
size_t obj_size(const void*) { return sizeof(ScriptedObject); }

// rb_check_typeddata matches wrappers against this descriptor, so data objects of other types are
// rejected. RUBY_TYPED_FREE_IMMEDIATELY runs obj_free during the GC sweep itself.
const rb_data_type_t obj_type = {
    "TessraTestServer::Obj",
    {nullptr, obj_free, obj_size, nullptr, {nullptr}},
    nullptr,
    nullptr,
    RUBY_TYPED_FREE_IMMEDIATELY,
};

// Raises TypeError when v is not a TessraTestServer::Obj wrapper.
ScriptedObject* object_of(VALUE v) {
  return static_cast<ScriptedObject*>(rb_check_typeddata(v, &obj_type));
}

VALUE wrap_new_object(VALUE klass, const char* label) {
  ScriptedObject* o = new ScriptedObject(label);
  return TypedData_Wrap_Struct(klass, &obj_type, o);
}

// The C++ object is always labelled "obj". A label given to initialize is kept only in @label on
// the Ruby side.
VALUE obj_alloc(VALUE klass) { return wrap_new_object(klass, "obj"); }

// Converts UTF-8 to UTF-16 with two calls: the first measures, the second fills. A non-positive
// length or a failed measurement gives an empty string.
std::u16string to_u16(const char* text, long length) {
  std::u16string out;
  if (length <= 0) return out;
  const int n = MultiByteToWideChar(CP_UTF8, 0, text, int(length), nullptr, 0);
  if (n <= 0) return out;
  out.resize(size_t(n));
  MultiByteToWideChar(CP_UTF8, 0, text, int(length), &out[0], n);
  return out;
}

std::u16string string_u16(VALUE s) { return to_u16(RSTRING_PTR(s), RSTRING_LEN(s)); }

// The empty case returns early, since a zero-length conversion reports failure. Otherwise a string
// of the measured size is allocated and then filled in place; a failed measurement gives an empty
// Ruby string.
VALUE u16_string(const std::u16string& text) {
  if (text.empty()) return rb_utf8_str_new("", 0);
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0, nullptr, nullptr);
  VALUE out = rb_utf8_str_new(nullptr, n > 0 ? n : 0);
  if (n > 0) {
    WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), RSTRING_PTR(out), n, nullptr,
                        nullptr);
  }
  return out;
}

// --- value specs ------------------------------------------------------------

struct TypeName {
  const char* name;
  VARTYPE vt;
};
// Symbols that scripts use for variant types, both as element types of :array specs and as heads
// of tagged scalar specs.
const TypeName kTypes[] = {
    {"empty", VT_EMPTY},     {"null", VT_NULL},
    {"i2", VT_I2},           {"i4", VT_I4},
    {"r4", VT_R4},           {"r8", VT_R8},
    {"cy", VT_CY},           {"date", VT_DATE},
    {"bstr", VT_BSTR},       {"bool", VT_BOOL},
    {"error", VT_ERROR},     {"ui1", VT_UI1},
    {"i1", VT_I1},           {"dispatch", VT_DISPATCH},
    {"unknown", VT_UNKNOWN}, {"variant", VT_VARIANT},
};

// Looks the symbol's name up in kTypes. Returns false for non-symbols and for unknown names; a
// null name from rb_id2name never matches.
bool type_of_symbol(VALUE sym, VARTYPE* vt) {
  if (!SYMBOL_P(sym)) return false;
  const char* name = rb_id2name(SYM2ID(sym));
  for (const TypeName& t : kTypes) {
    if (name && std::strcmp(name, t.name) == 0) {
      *vt = t.vt;
      return true;
    }
  }
  return false;
}

// Accepts Fixnums only, so Bignums and Floats are refused and the caller reports a value that does
// not fit.
bool integer_of(VALUE v, int64_t* out) {
  if (!FIXNUM_P(v)) return false;
  *out = FIX2LONG(v);
  return true;
}

// Accepts a Float, or a Fixnum converted to double.
bool real_of(VALUE v, double* out) {
  if (RB_FLOAT_TYPE_P(v)) {
    *out = RFLOAT_VALUE(v);
    return true;
  }
  if (FIXNUM_P(v)) {
    *out = double(FIX2LONG(v));
    return true;
  }
  return false;
}

SpecPtr parse_spec(VALUE v, std::string* error);

// A plain Ruby value as a scalar of type vt (array elements and tagged specs).
SpecPtr parse_scalar(VARTYPE vt, VALUE v, std::string* error) {
  auto spec = std::make_shared<Spec>();
  spec->vt = vt;
  switch (vt) {
    case VT_EMPTY:
    case VT_NULL:
      return spec;
    case VT_I2:
    case VT_I4:
    case VT_CY:
    case VT_ERROR:
    case VT_UI1:
    case VT_I1:
      // Of the integer types, only VT_I4 gets a range check here: [:i4, 2147483648] is refused.
      if (!integer_of(v, &spec->integer)) break;
      if (vt == VT_I4 && (spec->integer < INT32_MIN || spec->integer > INT32_MAX)) {
        *error = "VT_I4 value out of range";
        return nullptr;
      }
      return spec;
    case VT_R4:
    case VT_R8:
    case VT_DATE:
      if (!real_of(v, &spec->real)) break;
      return spec;
    case VT_BOOL:
      // Follows Ruby truthiness: every value except nil and false becomes 1.
      spec->integer = RTEST(v) ? 1 : 0;
      return spec;
    case VT_BSTR:
      // nil marks a null BSTR, which is kept apart from an empty string.
      if (NIL_P(v)) {
        spec->null_text = true;
        return spec;
      }
      if (!RB_TYPE_P(v, T_STRING)) break;
      spec->text = string_u16(v);
      return spec;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (NIL_P(v)) return spec;
      if (!rb_typeddata_is_kind_of(v, &obj_type)) break;
      // nil gives an object-less spec. Otherwise the value must be an Obj wrapper, and the spec
      // takes its own AddRef on the wrapped object.
      spec->object = static_cast<ScriptedObject*>(RTYPEDDATA_DATA(v));
      spec->object->AddRef();
      return spec;
    case VT_VARIANT:
      // Each element of a variant array is parsed as a full spec, so it may be any spec, tagged or
      // nested.
      return parse_spec(v, error);
    default:
      break;
  }
  *error = "value does not fit its type";
  return nullptr;
}

// Parses [:array, type, lower_bound, elements]; the type may not be :empty or :null. For example,
// [:array, :i4, 1, [10, 20]] gives two VT_I4 elements with lower bound 1. The first element that
// does not fit aborts with its error.
SpecPtr parse_array(VALUE tagged, bool by_ref, std::string* error) {
  VARTYPE vt;
  int64_t lower;
  if (RARRAY_LEN(tagged) != 4 || !type_of_symbol(RARRAY_AREF(tagged, 1), &vt) ||
      !integer_of(RARRAY_AREF(tagged, 2), &lower) || !RB_TYPE_P(RARRAY_AREF(tagged, 3), T_ARRAY) ||
      vt == VT_EMPTY || vt == VT_NULL) {
    *error = "array spec is [:array, type, lower_bound, elements]";
    return nullptr;
  }
  auto spec = std::make_shared<Spec>();
  spec->kind = by_ref ? Spec::Kind::kArrayRef : Spec::Kind::kArray;
  spec->vt = vt;
  spec->lower = LONG(lower);
  VALUE elements = RARRAY_AREF(tagged, 3);
  for (long i = 0; i < RARRAY_LEN(elements); ++i) {
    SpecPtr e = parse_scalar(vt, RARRAY_AREF(elements, i), error);
    if (!e) return nullptr;
    spec->elements.push_back(std::move(e));
  }
  return spec;
}

// A plain value gets a type from its Ruby class: nil is VT_EMPTY, a Fixnum VT_I4 (so one beyond
// int32 is refused), a Float VT_R8, a String BSTR, true or false BOOL, an Obj DISPATCH. Other
// values must be arrays headed by a symbol.
SpecPtr parse_spec(VALUE v, std::string* error) {
  if (NIL_P(v)) return parse_scalar(VT_EMPTY, v, error);
  if (FIXNUM_P(v)) return parse_scalar(VT_I4, v, error);
  if (RB_FLOAT_TYPE_P(v)) return parse_scalar(VT_R8, v, error);
  if (RB_TYPE_P(v, T_STRING)) return parse_scalar(VT_BSTR, v, error);
  if (v == Qtrue || v == Qfalse) return parse_scalar(VT_BOOL, v, error);
  if (rb_typeddata_is_kind_of(v, &obj_type)) return parse_scalar(VT_DISPATCH, v, error);
  if (!RB_TYPE_P(v, T_ARRAY) || RARRAY_LEN(v) < 1 || !SYMBOL_P(RARRAY_AREF(v, 0))) {
    *error = "unknown value spec";
    return nullptr;
  }
  const char* tag = rb_id2name(SYM2ID(RARRAY_AREF(v, 0)));
  if (!tag) tag = "";
  if (std::strcmp(tag, "array") == 0) return parse_array(v, false, error);
  if (std::strcmp(tag, "array_ref") == 0) return parse_array(v, true, error);
  if (std::strcmp(tag, "variant_ref") == 0 || std::strcmp(tag, "variant_ptr") == 0) {
    if (RARRAY_LEN(v) != 2) {
      *error = "variant_ref spec is [:variant_ref, spec]";
      return nullptr;
    }
    SpecPtr inner = parse_spec(RARRAY_AREF(v, 1), error);
    if (!inner) return nullptr;
    auto spec = std::make_shared<Spec>();
    // "variant_" is eight characters, so index 8 holds 'r' for variant_ref and 'p' for
    // variant_ptr.
    spec->kind = tag[8] == 'r' ? Spec::Kind::kVariantRef : Spec::Kind::kVariantPtr;
    spec->inner = std::move(inner);
    return spec;
  }
  if (std::strcmp(tag, "raw") == 0) {
    // [:raw, vt] or [:raw, vt, payload] lets a script produce any VARTYPE number, including ones
    // kTypes lacks. The payload defaults to 0 and is stored as the integer.
    int64_t vt, payload = 0;
    if (RARRAY_LEN(v) < 2 || !integer_of(RARRAY_AREF(v, 1), &vt) ||
        (RARRAY_LEN(v) == 3 && !integer_of(RARRAY_AREF(v, 2), &payload))) {
      *error = "raw spec is [:raw, vt, payload]";
      return nullptr;
    }
    auto spec = std::make_shared<Spec>();
    spec->vt = VARTYPE(vt);
    spec->integer = payload;
    return spec;
  }
  VARTYPE vt;
  // All other heads must be type symbols other than :variant. With no value, nil is used: [:bstr]
  // is a null BSTR, while [:i4] is refused.
  if (!type_of_symbol(RARRAY_AREF(v, 0), &vt) || vt == VT_VARIANT) {
    *error = "unknown value spec tag";
    return nullptr;
  }
  if (RARRAY_LEN(v) > 2) {
    *error = "scalar spec is [:type, value]";
    return nullptr;
  }
  return parse_scalar(vt, RARRAY_LEN(v) == 2 ? RARRAY_AREF(v, 1) : Qnil, error);
}

// Runs configure(spec) with the parsed spec, raising ArgumentError after the
// C++ objects are gone when the spec is malformed.
template <typename Configure>
void with_spec(VALUE value, Configure configure) {
  // The message is copied into a Ruby string because the std::string holding it dies with the
  // inner block, before rb_raise jumps out.
  VALUE message = Qnil;
  {
    std::string error;
    SpecPtr spec = parse_spec(value, &error);
    if (spec) {
      configure(std::move(spec));
    } else {
      message = rb_str_new(error.data(), long(error.size()));
    }
  }
  if (!NIL_P(message)) rb_raise(rb_eArgError, "%s", StringValueCStr(message));
}

// Keeps the low 32 bits, so 0x80020009 (2147614729) and -2147352567 give the same HRESULT.
HRESULT status_of(VALUE v) { return HRESULT(NUM2LL(v) & 0xFFFFFFFF); }

// --- TessraTestServer::Obj ----------------------------------------------------

VALUE obj_initialize(int argc, VALUE* argv, VALUE self) {
  VALUE label;
  // The label is optional. StringValue raises TypeError for a non-string; a copy is stored so
  // later changes to the caller's string do not show.
  rb_scan_args(argc, argv, "01", &label);
  if (!NIL_P(label)) {
    StringValue(label);
    rb_ivar_set(self, rb_intern("@label"), rb_str_dup(label));
  }
  return self;
}

VALUE obj_label(VALUE self) {
  VALUE label = rb_ivar_get(self, rb_intern("@label"));
  // With no label, "obj" is returned.
  return NIL_P(label) ? rb_str_new_cstr("obj") : label;
}

VALUE obj_id(VALUE self) { return LL2NUM(object_of(self)->id()); }

VALUE obj_answer(int argc, VALUE* argv, VALUE self) {
  VALUE member, value, status;
  rb_scan_args(argc, argv, "21", &member, &value, &status);
  StringValue(member);
  // With no status given, the answer succeeds with S_OK.
  const HRESULT hr = NIL_P(status) ? S_OK : status_of(status);
  ScriptedObject* o = object_of(self);
  with_spec(value, [&](SpecPtr spec) { o->answer(string_u16(member), std::move(spec), hr); });
  return self;
}

VALUE obj_answer_by_arg(int argc, VALUE* argv, VALUE self) {
  VALUE member, table, fallback, status;
  // Arguments are member, table, fallback and an optional status. The table is anything whose to_a
  // gives [key, spec] pairs.
  rb_scan_args(argc, argv, "22", &member, &table, &fallback, &status);
  StringValue(member);
  VALUE pairs = rb_funcall(table, rb_intern("to_a"), 0);
  Check_Type(pairs, T_ARRAY);
  // Keys are checked and may raise here, before any C++ object exists in this call.
  for (long i = 0; i < RARRAY_LEN(pairs); ++i) {
    VALUE pair = RARRAY_AREF(pairs, i);
    Check_Type(pair, T_ARRAY);
    VALUE key = RARRAY_AREF(pair, 0);
    if (!RB_TYPE_P(key, T_STRING) && !FIXNUM_P(key)) {
      rb_raise(rb_eTypeError, "answer_by_arg keys are Strings or Integers");
    }
  }
  const HRESULT hr = NIL_P(status) ? S_OK : status_of(status);
  ScriptedObject* o = object_of(self);
  VALUE message = Qnil;
  {
    std::string error;
    std::vector<std::pair<ArgKey, SpecPtr>> entries;
    SpecPtr fallback_spec = parse_spec(fallback, &error);
    // The fallback is parsed first; if it fails, no entry is parsed. Parsing stops at the first
    // bad entry, and then nothing is installed.
    for (long i = 0; fallback_spec && i < RARRAY_LEN(pairs); ++i) {
      VALUE pair = RARRAY_AREF(pairs, i);
      ArgKey key;
      VALUE k = RARRAY_AREF(pair, 0);
      if (RB_TYPE_P(k, T_STRING)) {
        key.is_text = true;
        key.text = string_u16(k);
      } else {
        key.number = FIX2LONG(k);
      }
      SpecPtr spec = parse_spec(RARRAY_AREF(pair, 1), &error);
      if (!spec) break;
      entries.emplace_back(std::move(key), std::move(spec));
    }
    if (error.empty()) {
      o->answer_by_arg(string_u16(member), std::move(entries), std::move(fallback_spec), hr);
    } else {
      message = rb_str_new(error.data(), long(error.size()));
    }
  }
  if (!NIL_P(message)) rb_raise(rb_eArgError, "%s", StringValueCStr(message));
  return self;
}

VALUE obj_fail(VALUE self, VALUE member, VALUE status) {
  StringValue(member);
  // The status is required here; NUM2LL raises for nil.
  const HRESULT hr = status_of(status);
  object_of(self)->fail(string_u16(member), hr);
  return self;
}

VALUE obj_remove(VALUE self, VALUE member) {
  StringValue(member);
  object_of(self)->remove(string_u16(member));
  return self;
}

VALUE obj_set_names_status(VALUE self, VALUE status) {
  const HRESULT hr = NIL_P(status) ? S_OK : status_of(status);
  // nil clears the override; any other value turns it on with that status. The setter returns its
  // argument, as Ruby setters do.
  object_of(self)->set_names_status(!NIL_P(status), hr);
  return status;
}

VALUE obj_enumerate(int argc, VALUE* argv, VALUE self) {
  VALUE values, end_status;
  rb_scan_args(argc, argv, "11", &values, &end_status);
  Check_Type(values, T_ARRAY);
  // With no end status, the enumeration ends with S_FALSE. Any bad spec installs nothing.
  const HRESULT hr = NIL_P(end_status) ? S_FALSE : status_of(end_status);
  ScriptedObject* o = object_of(self);
  VALUE message = Qnil;
  {
    std::string error;
    std::vector<SpecPtr> specs;
    for (long i = 0; i < RARRAY_LEN(values); ++i) {
      SpecPtr spec = parse_spec(RARRAY_AREF(values, i), &error);
      if (!spec) break;
      specs.push_back(std::move(spec));
    }
    if (error.empty()) {
      o->enumerate(std::move(specs), hr);
    } else {
      message = rb_str_new(error.data(), long(error.size()));
    }
  }
  if (!NIL_P(message)) rb_raise(rb_eArgError, "%s", StringValueCStr(message));
  return self;
}

VALUE obj_newenum_answer(int argc, VALUE* argv, VALUE self) {
  VALUE value, status;
  rb_scan_args(argc, argv, "11", &value, &status);
  const HRESULT hr = NIL_P(status) ? S_OK : status_of(status);
  ScriptedObject* o = object_of(self);
  // Scripts the answer given for DISPID_NEWENUM, much as answer does for a named member.
  with_spec(value, [&](SpecPtr spec) { o->newenum_answer(std::move(spec), hr); });
  return self;
}

VALUE obj_newenum_fail(VALUE self, VALUE status) {
  const HRESULT hr = status_of(status);
  object_of(self)->newenum_fail(hr);
  return self;
}

VALUE obj_block(int argc, VALUE* argv, VALUE self) {
  VALUE member, status, value;
  rb_scan_args(argc, argv, "12", &member, &status, &value);
  StringValue(member);
  // Both status and value are optional; the status defaults to E_ABORT.
  const HRESULT hr = NIL_P(status) ? E_ABORT : status_of(status);
  ScriptedObject* o = object_of(self);
  with_spec(value, [&](SpecPtr spec) {
    o->block(string_u16(member), hr,
             spec->vt == VT_EMPTY && spec->kind == Spec::Kind::kScalar ? nullptr : std::move(spec));
  });
  return self;
}

VALUE obj_unblock(VALUE self) {
  object_of(self)->unblock();
  return self;
}

// These readers return the object's counters and state as they are at the moment of the call.
VALUE obj_blocked(VALUE self) { return object_of(self)->blocked() ? Qtrue : Qfalse; }
VALUE obj_cancel_count(VALUE self) { return LONG2NUM(object_of(self)->cancel_count()); }
VALUE obj_addref_count(VALUE self) { return LONG2NUM(object_of(self)->addref_count()); }
VALUE obj_release_count(VALUE self) { return LONG2NUM(object_of(self)->release_count()); }
VALUE obj_refcount(VALUE self) { return LONG2NUM(object_of(self)->refcount()); }
VALUE obj_enumerators_made(VALUE self) { return LONG2NUM(object_of(self)->enumerators_made()); }

// Each recorded argument becomes [vt, value]. Text becomes [vt, text or nil for a null string,
// length]. An object is reported by the integer the record holds, and foreign objects, arrays and
// by-reference arguments by symbols only.
VALUE arg_to_ruby(const ArgRecord& a) {
  VALUE value = Qnil;
  switch (a.kind) {
    case ArgRecord::Kind::kNil:
      break;
    case ArgRecord::Kind::kInteger:
      value = LL2NUM(a.integer);
      break;
    case ArgRecord::Kind::kReal:
      value = DBL2NUM(a.real);
      break;
    case ArgRecord::Kind::kText:
      return rb_ary_new_from_args(
          3, INT2FIX(a.vt),
          a.null_text ? Qnil : rb_utf8_str_new(a.text.data(), long(a.text.size())),
          UINT2NUM(a.length));
    case ArgRecord::Kind::kObject:
      value = LL2NUM(a.integer);
      break;
    case ArgRecord::Kind::kForeign:
      value = ID2SYM(rb_intern("foreign"));
      break;
    case ArgRecord::Kind::kArray:
      value = ID2SYM(rb_intern("array"));
      break;
    case ArgRecord::Kind::kByRef:
      value = ID2SYM(rb_intern("byref"));
      break;
  }
  return rb_ary_new_from_args(2, INT2FIX(a.vt), value);
}

// Works on a copy of the call records and builds one hash per call. The member is nil when the
// record is not marked known.
VALUE obj_calls(VALUE self) {
  const std::vector<CallRecord> calls = object_of(self)->calls();
  VALUE out = rb_ary_new();
  for (const CallRecord& c : calls) {
    VALUE h = rb_hash_new();
    rb_hash_aset(h, ID2SYM(rb_intern("member")), c.known ? u16_string(c.member) : Qnil);
    rb_hash_aset(h, ID2SYM(rb_intern("dispid")), INT2NUM(c.dispid));
    rb_hash_aset(h, ID2SYM(rb_intern("flags")), INT2FIX(c.flags));
    rb_hash_aset(h, ID2SYM(rb_intern("lcid")), UINT2NUM(c.lcid));
    VALUE args = rb_ary_new();
    for (const ArgRecord& a : c.args) rb_ary_push(args, arg_to_ruby(a));
    rb_hash_aset(h, ID2SYM(rb_intern("args")), args);
    VALUE named = rb_ary_new();
    for (DISPID d : c.named) rb_ary_push(named, INT2NUM(d));
    rb_hash_aset(h, ID2SYM(rb_intern("named")), named);
    rb_ary_push(out, h);
  }
  return out;
}

VALUE obj_lookups(VALUE self) {
  // Each recorded name is converted to a UTF-8 Ruby string, in recorded order.
  const std::vector<std::u16string> names = object_of(self)->lookups();
  VALUE out = rb_ary_new();
  for (const auto& n : names) rb_ary_push(out, u16_string(n));
  return out;
}

VALUE obj_members(VALUE self) {
  const std::vector<std::u16string> names = object_of(self)->member_names();
  VALUE out = rb_ary_new();
  for (const auto& n : names) rb_ary_push(out, u16_string(n));
  return out;
}

VALUE obj_clear_calls(VALUE self) {
  object_of(self)->clear_calls();
  return self;
}

// --- module functions ---------------------------------------------------------

VALUE server_object = Qnil;  // the Ruby wrapper of the current server object

VALUE mod_library_path(VALUE) {
  Dl_info info;
  // dladdr on a function of this library gives the path of the shared object that holds it.
  // realpath resolves that path, the raw name is used if resolving fails, and nil is returned when
  // dladdr fails.
  if (!dladdr(reinterpret_cast<void*>(&obj_free), &info) || !info.dli_fname) return Qnil;
  char* resolved = realpath(info.dli_fname, nullptr);
  VALUE out = rb_str_new_cstr(resolved ? resolved : info.dli_fname);
  std::free(resolved);
  return out;
}

VALUE mod_server(VALUE) { return server_object; }

// Hands the C++ object to the server side and keeps its wrapper in server_object, which the GC
// registration keeps alive, along with the reference the wrapper holds. nil clears the server.
VALUE mod_set_server(VALUE, VALUE obj) {
  ScriptedObject* o = NIL_P(obj) ? nullptr : object_of(obj);
  test_server::set_server(o);
  server_object = obj;
  return obj;
}

VALUE mod_set_create_status(VALUE, VALUE status) {
  // nil clears the override; any other value sets it with that status.
  test_server::set_create_status(!NIL_P(status), NIL_P(status) ? S_OK : status_of(status));
  return status;
}

VALUE mod_set_class_object_status(VALUE, VALUE status) {
  test_server::set_class_object_status(!NIL_P(status), NIL_P(status) ? S_OK : status_of(status));
  return status;
}

VALUE mod_instances_created(VALUE) { return LONG2NUM(test_server::instances_created()); }
VALUE mod_live_objects(VALUE) { return LONG2NUM(test_server::live_objects()); }
VALUE mod_live_enumerators(VALUE) { return LONG2NUM(test_server::live_enumerators()); }

// Zeroes the counters and installs a fresh Obj labelled "server". Once replaced, the previous
// wrapper is no longer held by server_object.
VALUE mod_reset(VALUE self) {
  test_server::reset_counters();
  VALUE fresh = rb_funcall(cObj, rb_intern("new"), 1, rb_str_new_cstr("server"));
  return mod_set_server(self, fresh);
}

void define_constants() {
  static const struct {
    const char* name;
    long long value;
  } constants[] = {
      {"S_OK", S_OK},
      {"S_FALSE", S_FALSE},
      {"E_NOTIMPL", E_NOTIMPL},
      {"E_NOINTERFACE", E_NOINTERFACE},
      {"E_POINTER", E_POINTER},
      {"E_ABORT", E_ABORT},
      {"E_FAIL", E_FAIL},
      {"E_UNEXPECTED", E_UNEXPECTED},
      {"E_OUTOFMEMORY", E_OUTOFMEMORY},
      {"E_INVALIDARG", E_INVALIDARG},
      {"DISP_E_UNKNOWNINTERFACE", DISP_E_UNKNOWNINTERFACE},
      {"DISP_E_MEMBERNOTFOUND", DISP_E_MEMBERNOTFOUND},
      {"DISP_E_PARAMNOTFOUND", DISP_E_PARAMNOTFOUND},
      {"DISP_E_TYPEMISMATCH", DISP_E_TYPEMISMATCH},
      {"DISP_E_UNKNOWNNAME", DISP_E_UNKNOWNNAME},
      {"DISP_E_NONAMEDARGS", DISP_E_NONAMEDARGS},
      {"DISP_E_BADVARTYPE", DISP_E_BADVARTYPE},
      {"DISP_E_EXCEPTION", DISP_E_EXCEPTION},
      {"DISP_E_OVERFLOW", DISP_E_OVERFLOW},
      {"DISP_E_BADINDEX", DISP_E_BADINDEX},
      {"DISP_E_UNKNOWNLCID", DISP_E_UNKNOWNLCID},
      {"DISP_E_ARRAYISLOCKED", DISP_E_ARRAYISLOCKED},
      {"DISP_E_BADPARAMCOUNT", DISP_E_BADPARAMCOUNT},
      {"DISP_E_PARAMNOTOPTIONAL", DISP_E_PARAMNOTOPTIONAL},
      {"CO_E_CLASSSTRING", CO_E_CLASSSTRING},
      {"REGDB_E_CLASSNOTREG", REGDB_E_CLASSNOTREG},
      {"VT_EMPTY", VT_EMPTY},
      {"VT_NULL", VT_NULL},
      {"VT_I2", VT_I2},
      {"VT_I4", VT_I4},
      {"VT_R4", VT_R4},
      {"VT_R8", VT_R8},
      {"VT_CY", VT_CY},
      {"VT_DATE", VT_DATE},
      {"VT_BSTR", VT_BSTR},
      {"VT_DISPATCH", VT_DISPATCH},
      {"VT_ERROR", VT_ERROR},
      {"VT_BOOL", VT_BOOL},
      {"VT_VARIANT", VT_VARIANT},
      {"VT_UNKNOWN", VT_UNKNOWN},
      {"VT_I1", VT_I1},
      {"VT_UI1", VT_UI1},
      {"VT_ARRAY", VT_ARRAY},
      {"VT_BYREF", VT_BYREF},
      {"DISPID_PROPERTYPUT", DISPID_PROPERTYPUT},
      {"DISPID_NEWENUM", DISPID_NEWENUM},
      {"DISPATCH_METHOD", DISPATCH_METHOD},
      {"DISPATCH_PROPERTYGET", DISPATCH_PROPERTYGET},
  };
  // Scripts pass these back as statuses, and status_of masks them to 32 bits.
  for (const auto& c : constants) rb_define_const(mServer, c.name, LL2NUM(c.value));
}

// install/uninstall edit the registry variable through Ruby's ENV.
const char kInstallCode[] = R"(
module TessraTestServer
  VARIABLE = "TESSRA_INPROC_SERVERS"

  def self.entries
    (ENV[VARIABLE] || "").split(";").reject(&:empty?)
  end

  def self.uninstall(progid = "Tessra.R300")
    rest = entries.reject { |e| e.split("=", 2).first.casecmp?(progid) }
    rest.empty? ? ENV.delete(VARIABLE) : ENV[VARIABLE] = rest.join(";")
    nil
  end

  def self.install(progid = "Tessra.R300")
    uninstall(progid)
    ENV[VARIABLE] = (["#{progid}=#{library_path}"] + entries).join(";")
    nil
  end

  def self.installed?(progid = "Tessra.R300")
    entries.include?("#{progid}=#{library_path}")
  end
end
)";

}  // namespace

extern "C" {
// Default visibility keeps the entry point exported, so Ruby's loader can find
// Init_tessra_test_server.
__attribute__((visibility("default"))) void Init_tessra_test_server(void);
}

void Init_tessra_test_server(void) {
  mServer = rb_define_module("TessraTestServer");
  cObj = rb_define_class_under(mServer, "Obj", rb_cObject);
  rb_define_alloc_func(cObj, obj_alloc);
  rb_define_method(cObj, "initialize", obj_initialize, -1);
  rb_define_method(cObj, "label", obj_label, 0);
  rb_define_method(cObj, "id", obj_id, 0);
  rb_define_method(cObj, "answer", obj_answer, -1);
  rb_define_method(cObj, "answer_by_arg", obj_answer_by_arg, -1);
  rb_define_method(cObj, "fail", obj_fail, 2);
  rb_define_method(cObj, "remove", obj_remove, 1);
  rb_define_method(cObj, "names_status=", obj_set_names_status, 1);
  rb_define_method(cObj, "enumerate", obj_enumerate, -1);
  rb_define_method(cObj, "newenum_answer", obj_newenum_answer, -1);
  rb_define_method(cObj, "newenum_fail", obj_newenum_fail, 1);
  rb_define_method(cObj, "block", obj_block, -1);
  rb_define_method(cObj, "unblock", obj_unblock, 0);
  rb_define_method(cObj, "blocked?", obj_blocked, 0);
  rb_define_method(cObj, "cancel_count", obj_cancel_count, 0);
  rb_define_method(cObj, "addref_count", obj_addref_count, 0);
  rb_define_method(cObj, "release_count", obj_release_count, 0);
  rb_define_method(cObj, "refcount", obj_refcount, 0);
  rb_define_method(cObj, "enumerators_made", obj_enumerators_made, 0);
  rb_define_method(cObj, "calls", obj_calls, 0);
  rb_define_method(cObj, "lookups", obj_lookups, 0);
  rb_define_method(cObj, "members", obj_members, 0);
  rb_define_method(cObj, "clear_calls", obj_clear_calls, 0);

  define_constants();
  // Registered before mod_reset stores a wrapper here; otherwise a wrapper held only by this C
  // global could be collected.
  rb_gc_register_address(&server_object);
  rb_define_module_function(mServer, "library_path", mod_library_path, 0);
  rb_define_module_function(mServer, "server", mod_server, 0);
  rb_define_module_function(mServer, "server=", mod_set_server, 1);
  rb_define_module_function(mServer, "create_status=", mod_set_create_status, 1);
  rb_define_module_function(mServer, "class_object_status=", mod_set_class_object_status, 1);
  rb_define_module_function(mServer, "instances_created", mod_instances_created, 0);
  rb_define_module_function(mServer, "live_objects", mod_live_objects, 0);
  rb_define_module_function(mServer, "live_enumerators", mod_live_enumerators, 0);
  rb_define_module_function(mServer, "reset", mod_reset, 0);
  // The Ruby code reopens the module to add install, uninstall and installed?. These call
  // library_path, which is defined above.
  rb_eval_string(kInstallCode);
  // Runs last because it calls Obj.new, which needs the class, its allocator and initialize to be
  // in place.
  mod_reset(mServer);
}
