// How the geometry readers talk to the model server and to Ruby.
//
// The readers are C++ with owning objects on their frames (point lists,
// VARIANTs, enumerators). A Ruby raise is a longjmp and would skip their
// destructors, so every call that may raise (the bridge's model-server calls,
// anything that runs Ruby code) goes through protect(): it runs the call under
// rb_protect and turns a Ruby non-local exit into the C++ exception RubyJump.
// The method boundary (ruby_boundary in ruby_layer.h) catches it after every destructor has
// run and resumes the exit with rb_jump_tag. Errors the geometry code raises
// itself travel as GeometryError and are raised at the boundary too.
#ifndef TESSRA_GEOMETRY_MODEL_ACCESS_H
#define TESSRA_GEOMETRY_MODEL_ACCESS_H

// Standard headers first: ruby.h redefines printf-style names.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <ruby.h>

#include "bridge/conversion.h"
#include "bridge/dispatch.h"
#include "tessra/geometry/curve.h"
#include "tessra/geometry/nesting_guard.h"
#include "tessra/geometry/vec3f.h"

namespace tessra::geometry {

// A Ruby non-local exit (raise, break, throw) caught by rb_protect, to be
// resumed once the C++ frames are unwound.
struct RubyJump {
  int state;
};

// An error of the geometry code itself, raised at the method boundary. The
// message lives in a fixed buffer so that raising needs no C++ object.
struct GeometryError {
  enum class Kind { kRuntimeError, kException, kTypeError, kArgumentError };
  Kind kind;
  char message[200];
};
[[noreturn]] void throw_error(GeometryError::Kind kind, const char* format, ...)
    __attribute__((format(printf, 2, 3)));

// Runs f() under rb_protect; a Ruby non-local exit becomes RubyJump. f must
// not throw C++ exceptions or allocate C++ objects that outlive it.
template <class F>
void protect(F&& f) {
  int state = 0;
  rb_protect(
      [](VALUE data) -> VALUE {
        (*reinterpret_cast<std::remove_reference_t<F>*>(data))();
        return Qnil;
      },
      reinterpret_cast<VALUE>(&f), &state);
  if (state) throw RubyJump{state};
}
// The same for a call that answers a Ruby value.
template <class F>
VALUE protect_value(F&& f) {
  VALUE result = Qnil;
  protect([&] { result = f(); });
  return result;
}

// An owned VARIANT, cleared when it goes.
class Variant {
 public:
  Variant() { VariantInit(&v_); }
  ~Variant() { VariantClear(&v_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;
  VARIANT* get() { return &v_; }
  const VARIANT& operator*() const { return v_; }
  const VARIANT* operator->() const { return &v_; }
  void clear() { VariantClear(&v_); }
  // Exchanges the values (and so the ownership) of two holders.
  void swap(Variant& other) {
    const VARIANT t = v_;
    v_ = other.v_;
    other.v_ = t;
  }

 private:
  VARIANT v_;
};

// A DispHandle for an object reached through another: no reference of its
// own, valid while the VARIANT that holds the interface lives.
inline DispHandle handle_for(IDispatch* object, const DispHandle& parent) {
  return DispHandle{object, parent.design, parent.schema_id};
}
inline DispHandle plain_handle(IDispatch* object) { return DispHandle{object, nullptr, -1}; }

// The number a value holds (VT_R8, VT_R4, VT_I4, VT_I2, also behind a
// VARIANT reference); nullopt for anything else.
std::optional<double> number_of(const VARIANT& value);
// A boolean value: false only for VT_BOOL 0; true for everything else.
bool truth_of(const VARIANT& value);

// Reads attribute `name` of the entity into `out` (cleared first). False when
// the entity has no such attribute; `out` is then VT_EMPTY.
bool read_attribute(const DispHandle& entity, const char* name, Variant& out);
// The object an attribute refers to, kept alive by `holder`; null when the
// attribute is missing or holds no object.
IDispatch* read_object(const DispHandle& entity, const char* name, Variant& holder);
// A numeric attribute, or nullopt.
std::optional<double> read_number(const DispHandle& entity, const char* name);

// The entity's "Type" as an interned name.
ID type_of(const DispHandle& entity);
// The entity's instance number in full (from its "OID", beyond 32 bits too);
// its "P21ID" when the OID is not of the form "#<number>"; 0 without one.
std::uint64_t instance_number(const DispHandle& entity);
// The entity's "Type" text (for messages), at most size - 1 bytes.
void type_name_of(const DispHandle& entity, char* out, std::size_t size);

// Raises (as GeometryError) the RuntimeError of a status other than kOk,
// naming the entity.
void check_nesting(NestingStatus status, const DispHandle& entity);
// Steps a walk into `entity` under the guard; raises a RuntimeError naming
// the entity when it closes a cycle or nests too deep.
void enter_guarded(NestingGuard& guard, const DispHandle& entity);

// The doubles of a value holding an array (of doubles, floats, integers or
// VARIANTs holding numbers); a non-numeric element counts as 0. False when
// the value holds no array or the array cannot be read.
bool read_doubles(const VARIANT& value, std::vector<double>& out);
// A numeric list attribute ("Coordinates", "DirectionRatios") as at most
// three single-precision components; nullopt when the attribute is missing
// or holds no readable list.
std::optional<Components> read_components(const DispHandle& entity, const char* name);
// A numeric list attribute as a Point of every value, unchanged doubles; an
// empty Point when the list cannot be read.
Point read_point(const DispHandle& entity, const char* name);

// One member of an aggregate: its interface (null for a null reference and
// for a member that is not an object), whether it is an object reference at
// all, and its position.
struct Member {
  IDispatch* object;
  bool is_object;
  std::size_t index;
  const VARIANT* value;  // the member's VARIANT; null in an array of object references
};

// Walks an aggregate of objects: an entity collection (through its
// enumerator) or an array of object references or VARIANTs; `visit` gets
// each Member. The enumerator and each member are released on every path.
// Any other value is an empty aggregate.
using MemberVisitor = void (*)(void* context, const Member& member);
void walk_members(const DispHandle& parent, const VARIANT& aggregate, MemberVisitor visitor,
                  void* context);

template <class Visit>
void for_each_member(const DispHandle& parent, const VARIANT& aggregate, Visit&& visit) {
  walk_members(
      parent, aggregate,
      [](void* context, const Member& member) {
        (*static_cast<std::remove_reference_t<Visit>*>(context))(member);
      },
      &visit);
}

// The entity's inverse references: "GetUsedIn"(type, attribute) into `out`.
void get_used_in(const DispHandle& entity, const char* type, const char* attribute, Variant& out);

// Calls a Ruby method on a receiver (rb_funcall with an argument list) under
// rb_protect.
VALUE call_ruby(VALUE receiver, ID method, int argc, const VALUE* argv);
// Whether a Ruby object responds to a method (under rb_protect).
bool responds_to(VALUE object, ID method);
// wrap_entity under rb_protect (it runs the wrapper's initialize).
VALUE wrap_protected(IDispatch* entity, const DispHandle& parent);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_MODEL_ACCESS_H
