/*
 * Walks a model-server collection through its IEnumVARIANT and yields each member to the Ruby
 * block as an entity or attribute wrapper. each_member gets the enumerator through DISPID_NEWENUM,
 * then runs walk_members under rb_ensure. The enumerator and the element in hand are released
 * whether the walk ends, the block breaks out, or something raises.
 */
#include "bridge/enumeration.h"

#include "bridge/conversion.h"
#include "entry/wrappers.h"

namespace {

// One walk: the enumerator and the element in hand, both released by the
// ensure clause however the walk ends.
struct Walk {
  IEnumVARIANT* enumerator;
  VARIANT element;
  const DispHandle* collection;
  MemberKind kind;
};

VALUE walk_members(VALUE data) {
  Walk* walk = reinterpret_cast<Walk*>(data);
  for (;;) {
    // The loop reuses one VARIANT, so the previous element is cleared before Next fills it.
    VariantClear(&walk->element);
    // Any status but S_OK, whether the end of the collection or a failure, ends the walk without
    // raising.
    if (walk->enumerator->Next(1, &walk->element, nullptr) != S_OK) break;
    if (walk->element.vt != VT_DISPATCH) {
      VariantClear(&walk->element);
      rb_raise(rb_eRuntimeError, walk->kind == MemberKind::kEntity
                                     ? "Entities includes illegal member"
                                     : "Attributes includes illegal member");
    }
    VALUE member = Qnil;
    // A null object yields nil.
    if (IDispatch* object = walk->element.pdispVal) {
      member = walk->kind == MemberKind::kEntity ? wrap_entity(object, walk->collection)
                                                 : wrap_attribute(object, walk->collection);
    }
    // The element is cleared before yielding, so the block runs without the walk holding it.
    VariantClear(&walk->element);
    rb_yield(member);
  }
  VariantClear(&walk->element);
  return Qnil;
}

VALUE end_walk(VALUE data) {
  Walk* walk = reinterpret_cast<Walk*>(data);
  VariantClear(&walk->element);
  walk->enumerator->Release();
  return Qnil;
}

}  // namespace

IEnumVARIANT* get_enumerator(const DispHandle* collection) {
  DISPPARAMS none{};
  VARIANT result;
  VariantInit(&result);
  // Asked with both method and property-get flags and without exception info.
  HRESULT hr = collection->dispatch->Invoke(DISPID_NEWENUM, IID_NULL, LOCALE_SYSTEM_DEFAULT,
                                            DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &result,
                                            nullptr, nullptr);
  if (hr != S_OK) {
    VariantClear(&result);
    rb_raise(rb_eRuntimeError, "Get IEnum failed (IDispatch::Invoke %d)", int(hr));
  }
  IEnumVARIANT* enumerator = nullptr;
  // IUnknown and IDispatch answers are both queried for IEnumVARIANT. Any other answer leaves hr
  // at S_OK with no enumerator, so the error below reports 0.
  if ((result.vt == VT_UNKNOWN || result.vt == VT_DISPATCH) && result.punkVal) {
    hr = result.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&enumerator));
  }
  VariantClear(&result);
  if (hr != S_OK || !enumerator) {
    if (enumerator) enumerator->Release();
    rb_raise(rb_eRuntimeError, "Get IEnum failed (IDispatch::QueryInterface %d)", int(hr));
  }
  return enumerator;
}

VALUE release_enumerator(VALUE enumerator) {
  reinterpret_cast<IEnumVARIANT*>(enumerator)->Release();
  return Qnil;
}

VALUE each_member(VALUE self, MemberKind kind) {
  const DispHandle* handle = get_handle(self);
  Walk walk;
  // The enumerator is fetched before the walk starts; if that raises, there is nothing yet to
  // release.
  walk.enumerator = get_enumerator(handle);
  VariantInit(&walk.element);
  walk.collection = handle;
  walk.kind = kind;
  rb_ensure(walk_members, reinterpret_cast<VALUE>(&walk), end_walk, reinterpret_cast<VALUE>(&walk));
  // handle comes from self, so self is kept reachable until the walk is over.
  RB_GC_GUARD(self);
  return Qnil;
}

VALUE collection_size(VALUE self, VALUE, VALUE) {
  static const ID count = rb_intern("count");
  // Answers whatever Ruby's count method gives for self; both extra arguments are ignored.
  return rb_funcall(self, count, 0);
}
