/*
 * Implements the readers declared in model_access.h: turns model-server VARIANTs and SAFEARRAYs
 * into numbers, lists of doubles, components and member walks. Each model-server and Ruby call
 * goes through protect, so a Ruby exit leaves as RubyJump and unwinds the holders on the frame.
 * OwnedEnumerator and ArrayLock release the enumerator and unlock the array on every path, thrown
 * ones included. The code's own errors are thrown as GeometryError with the message formatted into
 * its fixed buffer.
 */
#include "geometry/model_access.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

#include "bridge/conversion.h"
#include "bridge/enumeration.h"
#include "bridge/text.h"

namespace tessra::geometry {

namespace {

// An enumerator released when it goes.
class OwnedEnumerator {
 public:
  // Takes over one reference, which may be null; copying is deleted so it is released exactly
  // once.
  explicit OwnedEnumerator(IEnumVARIANT* e) : e_(e) {}
  ~OwnedEnumerator() {
    if (e_) e_->Release();
  }
  OwnedEnumerator(const OwnedEnumerator&) = delete;
  OwnedEnumerator& operator=(const OwnedEnumerator&) = delete;
  IEnumVARIANT* get() const { return e_; }

 private:
  IEnumVARIANT* e_;
};

// A SAFEARRAY locked while this lives.
class ArrayLock {
 public:
  // Keeps the array only if the lock succeeded, so the destructor unlocks only what was locked;
  // locked() tells the caller to give up otherwise.
  explicit ArrayLock(SAFEARRAY* a) : a_(a && SafeArrayLock(a) == S_OK ? a : nullptr) {}
  ~ArrayLock() {
    if (a_) SafeArrayUnlock(a_);
  }
  ArrayLock(const ArrayLock&) = delete;
  ArrayLock& operator=(const ArrayLock&) = delete;
  bool locked() const { return a_ != nullptr; }

 private:
  SAFEARRAY* a_;
};

// The one-dimensional array a value holds, and its element type; null when
// it holds none.
SAFEARRAY* array_of(const VARIANT& value, VARTYPE* element) {
  // target_of follows a VARIANT reference; a by-reference array is read through pparray, and an
  // array without dimensions counts as none.
  const VARIANT* v = target_of(value);
  if (!v || !(v->vt & VT_ARRAY)) return nullptr;
  *element = VARTYPE(v->vt & VT_TYPEMASK);
  SAFEARRAY* a = (v->vt & VT_BYREF) ? (v->pparray ? *v->pparray : nullptr) : v->parray;
  if (!a || a->cDims < 1) return nullptr;
  return a;
}

// The number of elements of dimension 1 and its lower bound; false when the
// bounds cannot be read.
bool bounds_of(SAFEARRAY* a, LONG* lower, std::size_t* count) {
  // Computed in 64 bits so that hi - lo + 1 cannot overflow LONG; bounds 1..3 give 3 elements, and
  // 0..-1 (an empty array) gives 0.
  LONG lo = 0, hi = -1;
  if (SafeArrayGetLBound(a, 1, &lo) != S_OK || SafeArrayGetUBound(a, 1, &hi) != S_OK) return false;
  *lower = lo;
  *count = hi < lo ? 0 : std::size_t(std::int64_t(hi) - lo + 1);
  return true;
}

// The element types match the ones read_doubles lets through; a VARIANT element that holds no
// number reads as 0.
double element_number(VARTYPE element, const void* p) {
  switch (element) {
    case VT_R8:
      return *static_cast<const double*>(p);
    case VT_R4:
      return *static_cast<const float*>(p);
    case VT_I4:
      return *static_cast<const LONG*>(p);
    case VT_I2:
      return *static_cast<const SHORT*>(p);
    case VT_VARIANT:
      return number_of(*static_cast<const VARIANT*>(p)).value_or(0.0);
    default:
      return 0.0;
  }
}

// Raises the RuntimeError of a nesting or budget status, naming the entity.
[[noreturn]] void raise_nesting(NestingStatus status, std::uint64_t id, const DispHandle& entity) {
  // The type name is cut to 79 bytes, and the message to what fits the 200-byte buffer.
  char type[80];
  type_name_of(entity, type, sizeof type);
  const std::string message = nesting_message(status, id, type);
  GeometryError error;
  error.kind = GeometryError::Kind::kRuntimeError;
  snprintf(error.message, sizeof error.message, "%s", message.c_str());
  throw error;
}

}  // namespace

void throw_error(GeometryError::Kind kind, const char* format, ...) {
  GeometryError error;
  error.kind = kind;
  va_list args;
  va_start(args, format);
  // vsnprintf cuts the message to 199 bytes plus its terminator.
  vsnprintf(error.message, sizeof error.message, format, args);
  va_end(args);
  throw error;
}

std::optional<double> number_of(const VARIANT& value) {
  const VARIANT* v = target_of(value);
  if (!v) return std::nullopt;
  // Only these four exact types count; VT_I8, strings and the rest give nullopt.
  switch (v->vt) {
    case VT_R8:
      return v->dblVal;
    case VT_R4:
      return v->fltVal;
    case VT_I4:
      return v->lVal;
    case VT_I2:
      return v->iVal;
    default:
      return std::nullopt;
  }
}

bool truth_of(const VARIANT& value) {
  const VARIANT* v = target_of(value);
  // An unreadable or empty value counts as true.
  return !(v && v->vt == VT_BOOL && v->boolVal == 0);
}

bool read_attribute(const DispHandle& entity, const char* name, Variant& out) {
  out.clear();
  int found = -1;
  // get_attribute_variant answers 0 when found; a Ruby exit inside it leaves as RubyJump, not as
  // false.
  protect([&] { found = get_attribute_variant(&entity, name, out.get()); });
  return found == 0;
}

IDispatch* read_object(const DispHandle& entity, const char* name, Variant& holder) {
  if (!read_attribute(entity, name, holder)) return nullptr;
  // The pointer is borrowed from holder and is good only while holder keeps its value.
  return object_of(*holder);
}

std::optional<double> read_number(const DispHandle& entity, const char* name) {
  Variant value;
  if (!read_attribute(entity, name, value)) return std::nullopt;
  return number_of(*value);
}

ID type_of(const DispHandle& entity) {
  Variant type;
  ID id = 0;
  protect([&] {
    get_property(&entity, u"Type", type.get());
    id = bstr_to_id(type->vt == VT_BSTR ? type->bstrVal : nullptr);
  });
  return id;
}

std::uint64_t instance_number(const DispHandle& entity) {
  std::uint64_t n = 0;
  protect([&] { n = entity_instance_number(&entity); });
  return n;
}

void type_name_of(const DispHandle& entity, char* out, std::size_t size) {
  out[0] = '\0';
  Variant type;
  VALUE text = Qnil;
  protect([&] {
    get_property(&entity, u"Type", type.get());
    text = bstr_to_string(type->vt == VT_BSTR ? type->bstrVal : nullptr);
  });
  // The copy is bounded by the Ruby string's length and cut to size - 1; RB_GC_GUARD keeps text
  // alive until its bytes have been copied.
  snprintf(out, size, "%.*s", int(RSTRING_LEN(text)), RSTRING_PTR(text));
  RB_GC_GUARD(text);
}

void enter_guarded(NestingGuard& guard, const DispHandle& entity) {
  // The number is read once, so the guard tracks the same id the error message names.
  const std::uint64_t id = instance_number(entity);
  const NestingStatus status = guard.enter(id);
  if (status != NestingStatus::kOk) raise_nesting(status, id, entity);
}

void check_nesting(NestingStatus status, const DispHandle& entity) {
  if (status != NestingStatus::kOk) raise_nesting(status, instance_number(entity), entity);
}

bool read_doubles(const VARIANT& value, std::vector<double>& out) {
  out.clear();
  VARTYPE element = VT_EMPTY;
  SAFEARRAY* a = array_of(value, &element);
  if (!a) return false;
  switch (element) {
    case VT_R8:
    case VT_R4:
    case VT_I4:
    case VT_I2:
    case VT_VARIANT:
      break;
    default:
      return false;
  }
  // cbElements must cover the element type so that reading an element through its pointer stays
  // inside it.
  if (a->cbElements < safearray_element_size(element)) return false;
  LONG lower = 0;
  std::size_t count = 0;
  if (!bounds_of(a, &lower, &count)) return false;
  ArrayLock lock(a);
  if (!lock.locked()) return false;
  out.reserve(count);
  // Bounds 1..3 of VT_I4 holding 2, 4, 6 give {2.0, 4.0, 6.0}; an element that cannot be reached
  // ends the list early and still answers true.
  for (std::size_t i = 0; i < count; ++i) {
    LONG index = LONG(lower + std::int64_t(i));
    void* p = nullptr;
    if (SafeArrayPtrOfIndex(a, &index, &p) != S_OK || !p) break;
    out.push_back(element_number(element, p));
  }
  return true;
}

std::optional<Components> read_components(const DispHandle& entity, const char* name) {
  Variant list;
  if (!read_attribute(entity, name, list)) return std::nullopt;
  std::vector<double> values;
  if (!read_doubles(*list, values)) return std::nullopt;
  return components_from(values.data(), values.size());
}

Point read_point(const DispHandle& entity, const char* name) {
  Variant list;
  Point point;
  // read_doubles clears the point first, so a failed read leaves it empty.
  if (read_attribute(entity, name, list)) read_doubles(*list, point);
  return point;
}

void walk_members(const DispHandle& parent, const VARIANT& aggregate, MemberVisitor visitor,
                  void* context) {
  // Any object value is taken as an entity collection and enumerated; each member's holder is
  // cleared after its visit, so the interface a visitor gets is good only during that call.
  if (IDispatch* collection = object_of(aggregate)) {
    const DispHandle handle = handle_for(collection, parent);
    IEnumVARIANT* raw = nullptr;
    protect([&] { raw = get_enumerator(&handle); });
    OwnedEnumerator enumerator(raw);
    for (std::size_t index = 0;; ++index) {
      Variant member;
      if (enumerator.get()->Next(1, member.get(), nullptr) != S_OK) break;
      const VARIANT* v = target_of(*member);
      visitor(context, Member{object_of(*member), v && v->vt == VT_DISPATCH, index, v});
    }
    return;
  }
  VARTYPE element = VT_EMPTY;
  SAFEARRAY* a = array_of(aggregate, &element);
  // Only arrays of object references or VARIANTs are walked, and the whole walk runs under one
  // lock; indices passed on count from 0 whatever the lower bound.
  if (!a || (element != VT_DISPATCH && element != VT_VARIANT) ||
      a->cbElements < safearray_element_size(element)) {
    return;
  }
  LONG lower = 0;
  std::size_t count = 0;
  if (!bounds_of(a, &lower, &count)) return;
  ArrayLock lock(a);
  if (!lock.locked()) return;
  for (std::size_t i = 0; i < count; ++i) {
    LONG index = LONG(lower + std::int64_t(i));
    void* p = nullptr;
    if (SafeArrayPtrOfIndex(a, &index, &p) != S_OK || !p) break;
    if (element == VT_DISPATCH) {
      // Elements of an object-reference array are borrowed from the array and have no VARIANT of
      // their own.
      visitor(context, Member{*static_cast<IDispatch**>(p), true, i, nullptr});
    } else {
      const VARIANT* v = target_of(*static_cast<VARIANT*>(p));
      visitor(context, Member{v ? object_of(*v) : nullptr, v && v->vt == VT_DISPATCH, i, v});
    }
  }
}

void get_used_in(const DispHandle& entity, const char* type, const char* attribute, Variant& out) {
  out.clear();
  protect([&] {
    CallArgs args;
    // The two BSTR arguments are built inside protect so that a Ruby exit during the call leaves
    // as RubyJump.
    call_args_init(&args, 2);
    call_arg(&args, 0)->vt = VT_BSTR;
    call_arg(&args, 0)->bstrVal = to_bstr(type);
    call_arg(&args, 1)->vt = VT_BSTR;
    call_arg(&args, 1)->bstrVal = to_bstr(attribute);
    call_member(&entity, u"GetUsedIn", &args, out.get());
  });
}

VALUE call_ruby(VALUE receiver, ID method, int argc, const VALUE* argv) {
  return protect_value([&] { return rb_funcallv(receiver, method, argc, argv); });
}

bool responds_to(VALUE object, ID method) {
  bool answer = false;
  protect([&] { answer = rb_respond_to(object, method) != 0; });
  return answer;
}

// wrap_entity runs the wrapper's initialize, which may raise.
VALUE wrap_protected(IDispatch* entity, const DispHandle& parent) {
  return protect_value([&] { return wrap_entity(entity, &parent); });
}

}  // namespace tessra::geometry
