/*
 * Converts reader model values into automation VARIANTs, guided by each attribute's declared type.
 * write_value reduces the declaration to its base type, unwraps typed values, and either converts
 * to that type's form or falls back to as_written, which goes by the token's own kind. Lists go
 * through aggregate when the element type is declared or written_list when it is not, and these
 * pick an entity collection, a typed array or a VARIANT array, with members recursing back into
 * write_value or as_written. Every path reports node kind codes in NodeKinds, and a null out
 * computes only those codes.
 */
#include "value_writer.h"

#include <cstring>

namespace tessra::server {

using reader::Logical;
using reader::TypeInfo;
using reader::TypeKind;
using reader::Value;
using reader::ValueKind;

namespace {

bool is_aggregate_kind(TypeKind k) {
  return k == TypeKind::List || k == TypeKind::Set || k == TypeKind::Bag || k == TypeKind::Array;
}

bool fits_i4(int64_t v) { return v >= INT32_MIN && v <= INT32_MAX; }

// The value inside typed values (IFCLABEL('x') -> 'x').
Value untyped(Value v) {
  // Each step unwraps one level; the bound of 64 stops a self-nested value and returns it still
  // typed.
  for (int i = 0; i < 64 && v.kind() == ValueKind::Typed; ++i) v = v.inner();
  return v;
}

void put_number(int64_t v, VARIANT* out) {
  // Example: 3000000000 exceeds INT32_MAX and goes out as VT_R8 3e9, while 2000000000 stays VT_I4.
  if (fits_i4(v)) {
    out->vt = VT_I4;
    out->lVal = static_cast<LONG>(v);
  } else {
    // Too large for the 32-bit form: delivered as a double, never cut short.
    out->vt = VT_R8;
    out->dblVal = static_cast<double>(v);
  }
}

HRESULT put_text(std::string_view utf8, VARIANT* out) {
  BSTR b = make_bstr(utf8);
  // A null BSTR means allocation failed, and out is left untouched.
  if (!b) return E_OUTOFMEMORY;
  out->vt = VT_BSTR;
  out->bstrVal = b;
  return S_OK;
}

// True when a value of token kind `v` can be delivered as declared kind `k`.
bool fits(Value v, TypeKind k) {
  switch (k) {
    case TypeKind::Integer:
      return v.kind() == ValueKind::Integer;
    case TypeKind::Real:
    case TypeKind::Number:
      return v.kind() == ValueKind::Integer || v.kind() == ValueKind::Real;
    case TypeKind::String:
      return v.kind() == ValueKind::String;
    case TypeKind::Binary:
      return v.kind() == ValueKind::Binary;
    case TypeKind::Enumeration:
      return v.kind() == ValueKind::Enumeration;
    case TypeKind::Boolean:
    case TypeKind::Logical:
      // Boolean and Logical accept any value that reads as a logical, whatever its token kind.
      return v.logical().has_value();
    case TypeKind::Entity:
      return v.kind() == ValueKind::Reference;
    // Any other declared kind counts as a mismatch, so the value goes out as written.
    default:
      return false;
  }
}

// Owns a one-dimensional, zero-based SAFEARRAY until finish hands it to a VARIANT; if it is never
// finished, the destructor destroys it along with any members already stored.
class ArrayBuilder {
 public:
  ArrayBuilder(VARTYPE vt, size_t n) {
    // Counts above 0x7FFFFFFF are refused: the array stays null, ok() is false, and callers answer
    // E_OUTOFMEMORY.
    if (n <= 0x7FFFFFFF) array_ = SafeArrayCreateVector(vt, 0, static_cast<ULONG>(n));
  }
  ~ArrayBuilder() {
    if (array_) SafeArrayDestroy(array_);
  }
  bool ok() const { return array_ != nullptr; }
  template <class T>
  T* data() const {
    return static_cast<T*>(array_->pvData);
  }
  void finish(VARTYPE vt, VARIANT* out) {
    out->vt = static_cast<VARTYPE>(VT_ARRAY | vt);
    out->parray = array_;
    // Clearing the pointer keeps the destructor off the array the VARIANT now owns.
    array_ = nullptr;
  }

 private:
  SAFEARRAY* array_ = nullptr;
};

}  // namespace

TypeInfo base_type(TypeInfo t) {
  // Defined types chain a few levels at most; the bound guards against a
  // table that loops.
  for (int i = 0; i < 32 && t.valid(); ++i) {
    // Follows underlying types until one has none, and the last valid type is the base, e.g. a
    // defined type over REAL yields the REAL type.
    TypeInfo u = t.underlying();
    if (!u.valid()) break;
    t = u;
  }
  return t;
}

// Real and Number share one code, and all four collection kinds collapse into kNodeAggregate.
int32_t node_code(TypeKind kind) {
  switch (kind) {
    case TypeKind::Integer:
      return kNodeInteger;
    case TypeKind::Real:
    case TypeKind::Number:
      return kNodeReal;
    case TypeKind::Boolean:
      return kNodeBoolean;
    case TypeKind::Logical:
      return kNodeLogical;
    case TypeKind::String:
      return kNodeString;
    case TypeKind::Binary:
      return kNodeBinary;
    case TypeKind::Enumeration:
      return kNodeEnumeration;
    case TypeKind::Select:
      return kNodeSelect;
    case TypeKind::Entity:
      return kNodeEntity;
    case TypeKind::List:
    case TypeKind::Set:
    case TypeKind::Bag:
    case TypeKind::Array:
      return kNodeAggregate;
    case TypeKind::Unknown:
      return kNodeNone;
  }
  return kNodeNone;
}

static int32_t declared_code(TypeInfo base) {
  return base.valid() ? node_code(base.kind()) : kNodeNone;
}

HRESULT ValueWriter::write_value(Value v, TypeInfo declared, bool nested, VARIANT* out,
                                 NodeKinds* kinds) {
  NodeKinds local;
  // Callers that need no kinds pass null, and a local absorbs them.
  if (!kinds) kinds = &local;
  TypeInfo t = base_type(declared);

  if (v.kind() == ValueKind::Typed) {
    // A typed value (IFCLABEL('x')) delivers the value inside it, converted
    // by the type it names.
    NodeKinds inner;
    HRESULT hr = write_value(v.inner(), model_.typed_value_type(v), nested, out, &inner);
    // Under a Select declaration a typed value reports the Select node; agg records the kind
    // inside in either case.
    kinds->node = t.valid() && t.kind() == TypeKind::Select ? kNodeSelect : inner.node;
    kinds->agg = inner.node;
    return hr;
  }
  if (v.is_null()) {
    // A null value builds no VARIANT and reports the declared kind; for a declared collection, agg
    // reports the element's kind.
    kinds->node = declared_code(t);
    kinds->agg = kinds->node;
    if (t.valid() && is_aggregate_kind(t.kind()))
      kinds->agg = declared_code(base_type(t.element()));
    return S_OK;
  }
  if (!t.valid() || t.kind() == TypeKind::Unknown) return as_written(v, nested, out, kinds);

  const TypeKind k = t.kind();
  if (k == TypeKind::Select) {
    NodeKinds held;
    // A Select can hold different member types, so the value goes out as written and agg reports
    // what it held.
    HRESULT hr = as_written(v, nested, out, &held);
    kinds->node = kNodeSelect;
    kinds->agg = held.node;
    return hr;
  }
  if (is_aggregate_kind(k)) {
    // A declared collection holding a non-list token is delivered as written rather than failing.
    if (v.kind() != ValueKind::List) return as_written(v, nested, out, kinds);
    kinds->node = kNodeAggregate;
    return aggregate(v, t.element(), nested, out, &kinds->agg);
  }
  // A token that does not match its declaration, e.g. a string where INTEGER is declared, goes out
  // as written and reports its own kind.
  if (!fits(v, k)) return as_written(v, nested, out, kinds);
  kinds->node = kinds->agg = node_code(k);
  // A null out asks only for the kinds, which are already set.
  if (!out) return S_OK;
  switch (k) {
    case TypeKind::Integer:
      put_number(v.integer(), out);
      return S_OK;
    case TypeKind::Real:
    case TypeKind::Number:
      out->vt = VT_R8;
      out->dblVal = v.real();
      return S_OK;
    case TypeKind::String:
      return put_text(v.text(), out);
    case TypeKind::Binary:
    case TypeKind::Enumeration:
      return put_text(v.raw(), out);
    case TypeKind::Boolean:
    case TypeKind::Logical: {
      Logical l = *v.logical();
      // An unknown logical has no boolean form, so it is delivered as VT_NULL.
      if (l == Logical::Unknown) {
        out->vt = VT_NULL;
      } else {
        out->vt = VT_BOOL;
        out->boolVal = l == Logical::True ? VARIANT_TRUE : VARIANT_FALSE;
      }
      return S_OK;
    }
    case TypeKind::Entity:
      out->vt = VT_DISPATCH;
      out->pdispVal = new_entity(design_, model_.resolve(v));
      return S_OK;
    default:
      return as_written(v, nested, out, kinds);
  }
}

HRESULT ValueWriter::as_written(Value v, bool nested, VARIANT* out, NodeKinds* kinds) {
  switch (v.kind()) {
    // Absent values build no VARIANT and report kNodeNone; out keeps whatever the caller set.
    case ValueKind::Missing:
    case ValueKind::Unset:
    case ValueKind::Derived:
      kinds->node = kinds->agg = kNodeNone;
      return S_OK;
    case ValueKind::Integer:
      kinds->node = kinds->agg = kNodeInteger;
      if (out) put_number(v.integer(), out);
      return S_OK;
    case ValueKind::Real:
      kinds->node = kinds->agg = kNodeReal;
      if (out) {
        out->vt = VT_R8;
        out->dblVal = v.real();
      }
      return S_OK;
    case ValueKind::String:
      kinds->node = kinds->agg = kNodeString;
      return out ? put_text(v.text(), out) : S_OK;
    case ValueKind::Binary:
      kinds->node = kinds->agg = kNodeBinary;
      return out ? put_text(v.raw(), out) : S_OK;
    case ValueKind::Enumeration:
      // An enumeration that reads as a logical is reported as boolean, or as logical when unknown;
      // any other enumeration goes out as its raw text.
      if (auto l = v.logical()) {
        kinds->node = kinds->agg = *l == Logical::Unknown ? kNodeLogical : kNodeBoolean;
        if (out) {
          if (*l == Logical::Unknown) {
            out->vt = VT_NULL;
          } else {
            out->vt = VT_BOOL;
            out->boolVal = *l == Logical::True ? VARIANT_TRUE : VARIANT_FALSE;
          }
        }
        return S_OK;
      }
      kinds->node = kinds->agg = kNodeEnumeration;
      return out ? put_text(v.raw(), out) : S_OK;
    case ValueKind::Reference:
      kinds->node = kinds->agg = kNodeEntity;
      if (out) {
        out->vt = VT_DISPATCH;
        out->pdispVal = new_entity(design_, model_.resolve(v));
      }
      return S_OK;
    case ValueKind::Typed:
      // With an empty TypeInfo, write_value converts the inner value by the type the typed value
      // names.
      return write_value(v, TypeInfo(), nested, out, kinds);
    case ValueKind::List:
      kinds->node = kNodeAggregate;
      return written_list(v, nested, out, &kinds->agg);
  }
  return S_OK;
}

HRESULT ValueWriter::aggregate(Value list, TypeInfo element, bool nested, VARIANT* out,
                               int32_t* member_code) {
  TypeInfo e = base_type(element);
  if (!e.valid() || e.kind() == TypeKind::Unknown)
    return written_list(list, nested, out, member_code);
  const TypeKind k = e.kind();
  *member_code = node_code(k);
  // Entity elements become an entity collection only when every member is a reference or unset;
  // any other member forces a VARIANT array.
  if (k == TypeKind::Entity) {
    bool all = true;
    for (Value m = list.first(); !m.is_missing(); m = m.next_sibling()) {
      if (m.kind() != ValueKind::Reference && m.kind() != ValueKind::Unset) {
        all = false;
        break;
      }
    }
    if (all) return out ? references(list, nested, out) : S_OK;
    return out ? variant_array(list, element, false, out) : S_OK;
  }
  // Select, nested collection and Logical elements can differ or be unknown from member to member,
  // so each member gets its own VARIANT.
  if (k == TypeKind::Select || is_aggregate_kind(k) || k == TypeKind::Logical) {
    return out ? variant_array(list, element, false, out) : S_OK;
  }
  bool all = true;
  for (Value m = list.first(); !m.is_missing(); m = m.next_sibling()) {
    // fits has already proved that a Boolean member has a logical value; an unknown member has no
    // VT_BOOL form and forces a VARIANT array.
    if (!fits(m, k) || (k == TypeKind::Boolean && *m.logical() == Logical::Unknown)) {
      all = false;
      break;
    }
  }
  // member_code comes from the declared element, so a kinds-only call stops here.
  if (!out) return S_OK;
  return all ? simple_array(list, k, out) : variant_array(list, element, false, out);
}

HRESULT ValueWriter::written_list(Value list, bool nested, VARIANT* out, int32_t* member_code) {
  // Members that all share one kind are delivered as that kind would be
  // when declared: references as an entity collection, numbers, texts and
  // booleans as typed arrays. Mixed members give an array of VARIANTs.
  int32_t common = -1;
  bool numbers = true;
  for (Value m = list.first(); !m.is_missing(); m = m.next_sibling()) {
    NodeKinds mk;
    as_written(m, true, nullptr, &mk);
    ValueKind k = untyped(m).kind();
    if (k != ValueKind::Integer && k != ValueKind::Real) numbers = false;
    // The first member sets common, and any later member of another kind turns it into kNodeNone
    // for good; e.g. [1, 2.5] gives Integer then Real, so kNodeNone, which the line below turns
    // into kNodeReal.
    common = common == -1 || common == mk.node ? mk.node : kNodeNone;
  }
  if (numbers && common == kNodeNone) common = kNodeReal;  // integers mixed with reals
  *member_code = common == -1 ? kNodeNone : common;
  if (!out) return S_OK;
  switch (common) {
    case kNodeEntity:
      return references(list, nested, out);
    case kNodeInteger:
      return simple_array(list, TypeKind::Integer, out);
    case kNodeReal:
      return simple_array(list, TypeKind::Real, out);
    case kNodeString:
      return simple_array(list, TypeKind::String, out);
    case kNodeBinary:
      return simple_array(list, TypeKind::Binary, out);
    case kNodeEnumeration:
      return simple_array(list, TypeKind::Enumeration, out);
    case kNodeBoolean:
      return simple_array(list, TypeKind::Boolean, out);
    // Mixed kinds, unknown logicals and nested lists land here, with each member delivered as
    // written.
    default:
      return variant_array(list, TypeInfo(), true, out);
  }
}

HRESULT ValueWriter::references(Value list, bool nested, VARIANT* out) {
  const size_t n = list.size();
  // At top level the references form an entity collection object; nested inside another array,
  // they form a SAFEARRAY of entity objects.
  if (!nested) {
    std::vector<InstanceIndex> members;
    members.reserve(n);
    for (Value m = list.first(); !m.is_missing(); m = m.next_sibling())
      members.push_back(model_.resolve(m));
    out->vt = VT_DISPATCH;
    out->pdispVal = new_entity_collection(design_, std::move(members));
    return out->pdispVal ? S_OK : E_OUTOFMEMORY;
  }
  ArrayBuilder array(VT_DISPATCH, n);
  if (!array.ok()) return E_OUTOFMEMORY;
  IDispatch** slots = array.data<IDispatch*>();
  size_t i = 0;
  // The i < n bound keeps writes inside the array sized from list.size().
  for (Value m = list.first(); !m.is_missing() && i < n; m = m.next_sibling())
    slots[i++] = new_entity(design_, model_.resolve(m));
  array.finish(VT_DISPATCH, out);
  return S_OK;
}

HRESULT ValueWriter::variant_array(Value list, TypeInfo element, bool as_written_members,
                                   VARIANT* out) {
  const size_t n = list.size();
  ArrayBuilder array(VT_VARIANT, n);
  if (!array.ok()) return E_OUTOFMEMORY;
  VARIANT* slots = array.data<VARIANT>();
  size_t i = 0;
  for (Value m = list.first(); !m.is_missing() && i < n; m = m.next_sibling(), ++i) {
    NodeKinds mk;
    HRESULT hr = as_written_members ? as_written(m, true, &slots[i], &mk)
                                    : write_value(m, element, true, &slots[i], &mk);
    // On a failed member, the builder's destructor destroys the partial array along with the
    // members already written.
    if (FAILED(hr)) return hr;
  }
  array.finish(VT_VARIANT, out);
  return S_OK;
}

HRESULT ValueWriter::simple_array(Value list, TypeKind kind, VARIANT* out) {
  const size_t n = list.size();
  VARTYPE vt;
  switch (kind) {
    case TypeKind::Integer: {
      vt = VT_I4;
      for (Value m = list.first(); !m.is_missing(); m = m.next_sibling())
        if (!fits_i4(untyped(m).integer())) vt = VT_R8;  // see put_number
      break;
    }
    case TypeKind::Real:
    case TypeKind::Number:
      vt = VT_R8;
      break;
    case TypeKind::Boolean:
      vt = VT_BOOL;
      break;
    default:
      vt = VT_BSTR;
      break;
  }
  ArrayBuilder array(vt, n);
  if (!array.ok()) return E_OUTOFMEMORY;
  size_t i = 0;
  for (Value member = list.first(); !member.is_missing() && i < n;
       member = member.next_sibling(), ++i) {
    Value m = untyped(member);
    switch (vt) {
      case VT_I4:
        array.data<LONG>()[i] = static_cast<LONG>(m.integer());
        break;
      case VT_R8:
        array.data<double>()[i] = m.real();
        break;
      case VT_BOOL:
        array.data<VARIANT_BOOL>()[i] =
            *m.logical() == Logical::True ? VARIANT_TRUE : VARIANT_FALSE;
        break;
      default: {
        // String members deliver their text, and binary and enumeration members deliver their raw
        // form.
        BSTR b = kind == TypeKind::String ? make_bstr(m.text()) : make_bstr(m.raw());
        if (!b) return E_OUTOFMEMORY;
        array.data<BSTR>()[i] = b;
      }
    }
  }
  array.finish(vt, out);
  return S_OK;
}

// Null gives 0, a list gives its member count clamped to INT32_MAX, and any other value gives 1;
// only one typed level is unwrapped.
int32_t ValueWriter::size(Value v) {
  if (v.kind() == ValueKind::Typed) v = v.inner();
  if (v.is_null()) return 0;
  if (v.kind() == ValueKind::List) {
    size_t n = v.size();
    return n > INT32_MAX ? INT32_MAX : static_cast<int32_t>(n);
  }
  return 1;
}

std::string_view ValueWriter::type_name(Value v, TypeInfo declared) const {
  switch (v.kind()) {
    case ValueKind::Missing:
    case ValueKind::Unset:
    case ValueKind::Derived:
      return {};
    case ValueKind::Typed: {
      TypeInfo t = model_.typed_value_type(v);
      // A typed value gives the name of the type it names, or the keyword it was written with when
      // the model has no such type.
      return t.valid() ? t.name() : v.type_keyword();
    }
    case ValueKind::Reference: {
      InstanceIndex i = model_.resolve(v);
      // An unresolved reference has no type name.
      return i == kNoInstance ? std::string_view() : model_.type_name(i);
    }
    default:
      break;
  }
  // Other values take the declared type's name, except under Select; an unnamed declaration gives
  // an empty name.
  if (declared.valid() && declared.is_named() && declared.kind() != TypeKind::Select)
    return declared.name();
  return {};
}

}  // namespace tessra::server
