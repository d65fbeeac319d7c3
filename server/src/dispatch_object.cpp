/*
 * Implements the IDispatch plumbing every object kind shares. Invoke checks the DISPPARAMS, wraps
 * them in a Call and passes control to the subclass's invoke. The member code reads its arguments
 * through Call and writes one answer into the caller's result VARIANT. GetIDsOfNames resolves a
 * name by binary search in the kind's sorted MemberTable, ignoring case. Reference counts and a
 * process-wide count of live objects are kept in atomics. make_bstr and make_bstr16 turn text into
 * BSTRs for answers and for exception info.
 */
#include "dispatch_object.h"

#include <cstring>
#include <new>

namespace tessra::server {

namespace {

// Raised by each DispatchObject constructor and lowered by its destructor. Relaxed ordering is
// enough because the count is only read as a tally and guards no other data.
std::atomic<long> g_live_objects{0};

// Integer VARTYPEs written as their standard numeric values, which Call::integer accepts alongside
// the VT_ constants.
constexpr VARTYPE kVtUI2 = 18, kVtUI4 = 19, kVtI8 = 20, kVtUI8 = 21, kVtInt = 22, kVtUInt = 23;

}  // namespace

long live_objects() { return g_live_objects.load(std::memory_order_relaxed); }

// Walks both strings in step and lowers ASCII letters on both sides, so "count" and L"COUNT"
// compare equal. The first differing code unit decides the sign. A name that ends first sorts
// first, because its terminating 0 is below any character.
int compare_member_name(const char* name, const OLECHAR* wide) {
  for (;; ++name, ++wide) {
    char16_t a = static_cast<unsigned char>(ascii_lower(*name));
    char16_t b = *wide;
    if (b >= u'A' && b <= u'Z') b = static_cast<char16_t>(b + 32);
    if (a != b) return a < b ? -1 : 1;
    if (a == 0) return 0;
  }
}

DISPID MemberTable::find(const OLECHAR* name) const {
  // A null name matches no member.
  if (name == nullptr) return DISPID_UNKNOWN;
  // The search finds every member only if the table is sorted by member_names_ascending; the
  // static_asserts beside each table check this at build time.
  size_t lo = 0, hi = count_;
  while (lo < hi) {
    size_t mid = lo + (hi - lo) / 2;
    int c = compare_member_name(members_[mid].name, name);
    if (c == 0) return members_[mid].id;
    // A negative result means the table entry sorts before the wanted name, so the search
    // continues in the upper half.
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return DISPID_UNKNOWN;
}

// ---------------------------------------------------------------------------
// Call
// ---------------------------------------------------------------------------

HRESULT Call::expect(UINT min, UINT max) const {
  // Refusing a put here, before counting, makes every member that calls expect reject property
  // puts as if the member were missing.
  if (put_) return DISP_E_MEMBERNOTFOUND;
  UINT n = argc();
  // argc excludes named arguments, so the value of a put is never counted as positional.
  return n < min || n > max ? DISP_E_BADPARAMCOUNT : S_OK;
}

// Follows VT_BYREF|VT_VARIANT chains down to a plain value. A null pvarVal stops at the reference
// itself, which then fails every type test.
static const VARIANT& deref(const VARIANT& v) {
  const VARIANT* p = &v;
  while (p->vt == (VT_BYREF | VT_VARIANT) && p->pvarVal != nullptr) p = p->pvarVal;
  return *p;
}

// DISPPARAMS stores arguments in reverse order, and slot maps positional i to rgvarg[cArgs-1-i].
// With three arguments, argument 0 is rgvarg[2]. A put's named value sits at rgvarg[0], so the
// positional arguments still map correctly.
const VARIANT& Call::arg(UINT i) const { return deref(params_->rgvarg[slot(i)]); }

bool Call::present(UINT i) const {
  // The count is checked first, so arg is never asked for a slot past the array.
  if (i >= argc()) return false;
  const VARIANT& v = arg(i);
  if (v.vt == VT_EMPTY) return false;
  // Automation callers mark a skipped optional argument as VT_ERROR with DISP_E_PARAMNOTFOUND.
  return !(v.vt == VT_ERROR && v.scode == DISP_E_PARAMNOTFOUND);
}

// The value of a put is its single named argument, stored first in rgvarg.
const VARIANT& Call::put_value() const { return deref(params_->rgvarg[0]); }

HRESULT Call::type_mismatch(UINT i) {
  // puArgErr receives the rgvarg index, as IDispatch defines it, not the positional number.
  if (arg_err_) *arg_err_ = slot(i);
  return DISP_E_TYPEMISMATCH;
}

// `position` is already an rgvarg index. The returned view borrows the caller's BSTR, so it is
// valid only while the call lasts.
HRESULT Call::text_of(const VARIANT& v, UINT position, std::u16string_view* out) {
  BSTR b;
  if (v.vt == VT_BSTR) {
    b = v.bstrVal;
  } else if (v.vt == (VT_BYREF | VT_BSTR) && v.pbstrVal != nullptr) {
    b = *v.pbstrVal;
  } else {
    if (arg_err_) *arg_err_ = position;
    return DISP_E_TYPEMISMATCH;
  }
  *out = b ? std::u16string_view(b, SysStringLen(b)) : std::u16string_view();
  return S_OK;
}

HRESULT Call::text(UINT i, std::u16string_view* out) { return text_of(arg(i), slot(i), out); }

HRESULT Call::sole_text(std::u16string_view* out) {
  HRESULT hr = expect(1, 1);
  return FAILED(hr) ? hr : text(0, out);
}

HRESULT Call::sole_integer(int32_t* out) {
  HRESULT hr = expect(1, 1);
  return FAILED(hr) ? hr : integer(0, out);
}

HRESULT Call::integer(UINT i, int32_t* out) {
  const VARIANT& v = arg(i);
  // A reference is read through v.byref. A plain value is read from the union at llVal, where
  // every integer member of VARIANT starts. Each kind is widened to int64 and then range-checked.
  // For example, a VT_UI4 holding 3000000000 keeps that value and is refused with DISP_E_OVERFLOW.
  bool byref = (v.vt & VT_BYREF) != 0;
  if (byref && v.byref == nullptr) return type_mismatch(i);
  const void* p = byref ? v.byref : static_cast<const void*>(&v.llVal);
  int64_t value;
  switch (v.vt & ~VT_BYREF) {
    case VT_I1:
      value = *static_cast<const int8_t*>(p);
      break;
    case VT_UI1:
      value = *static_cast<const uint8_t*>(p);
      break;
    case VT_I2:
      value = *static_cast<const int16_t*>(p);
      break;
    case kVtUI2:
      value = *static_cast<const uint16_t*>(p);
      break;
    case VT_I4:
    case kVtInt:
      value = *static_cast<const int32_t*>(p);
      break;
    case kVtUI4:
    case kVtUInt:
      value = *static_cast<const uint32_t*>(p);
      break;
    case kVtI8:
      value = *static_cast<const int64_t*>(p);
      break;
    case kVtUI8: {
      uint64_t u = *static_cast<const uint64_t*>(p);
      // An unsigned 64-bit value is checked before the conversion, because large values would turn
      // negative as int64 and slip past the range check below.
      if (u > static_cast<uint64_t>(INT32_MAX)) return DISP_E_OVERFLOW;
      value = static_cast<int64_t>(u);
      break;
    }
    default:
      return type_mismatch(i);
  }
  if (value < INT32_MIN || value > INT32_MAX) {
    if (arg_err_) *arg_err_ = slot(i);
    return DISP_E_OVERFLOW;
  }
  *out = static_cast<int32_t>(value);
  return S_OK;
}

// The result stays VT_EMPTY, as Invoke initialised it before the member ran.
HRESULT Call::answer_empty() { return S_OK; }

HRESULT Call::answer_null() {
  // result_ is null when the caller asked for no answer.
  if (result_) result_->vt = VT_NULL;
  return S_OK;
}

HRESULT Call::answer_i4(int32_t v) {
  if (result_) {
    result_->vt = VT_I4;
    result_->lVal = v;
  }
  return S_OK;
}

HRESULT Call::answer_bool(bool v) {
  if (result_) {
    result_->vt = VT_BOOL;
    result_->boolVal = v ? VARIANT_TRUE : VARIANT_FALSE;
  }
  return S_OK;
}

// No BSTR is made when the caller wants no result.
HRESULT Call::answer_text(std::string_view utf8) {
  return result_ ? answer_bstr(make_bstr(utf8)) : S_OK;
}

HRESULT Call::answer_text16(std::u16string_view text) {
  return result_ ? answer_bstr(make_bstr16(text)) : S_OK;
}

HRESULT Call::answer_bstr(BSTR b) {
  // Reached only with a non-null result_, because both callers test it before making the BSTR.
  if (!b) return E_OUTOFMEMORY;
  result_->vt = VT_BSTR;
  result_->bstrVal = b;
  return S_OK;
}

HRESULT Call::answer_object(IDispatch* owned) {
  // The answer owns the reference, so with no result VARIANT the reference is released here. A
  // null object is answered as VT_DISPATCH with a null pointer.
  if (!result_) {
    if (owned) owned->Release();
    return S_OK;
  }
  result_->vt = VT_DISPATCH;
  result_->pdispVal = owned;
  return S_OK;
}

HRESULT Call::answer(VARIANT* owned) {
  if (!result_) {
    // With no result wanted, the VARIANT's contents are freed here.
    VariantClear(owned);
    return S_OK;
  }
  *result_ = *owned;
  VariantInit(owned);
  return S_OK;
}

HRESULT Call::fail(std::string_view description, SCODE scode) {
  if (excep_) {
    // Zeroed first so fields this code leaves unset read as empty. A BSTR that fails to allocate
    // leaves its field null. DISP_E_EXCEPTION tells the caller to read the EXCEPINFO.
    std::memset(excep_, 0, sizeof *excep_);
    excep_->bstrSource = make_bstr("Tessra.R300");
    excep_->bstrDescription = make_bstr(description);
    excep_->scode = scode;
  }
  return DISP_E_EXCEPTION;
}

// ---------------------------------------------------------------------------
// DispatchObject
// ---------------------------------------------------------------------------

DispatchObject::DispatchObject(const MemberTable& members) : members_(members) {
  g_live_objects.fetch_add(1, std::memory_order_relaxed);
}

DispatchObject::~DispatchObject() { g_live_objects.fetch_sub(1, std::memory_order_relaxed); }

// Both IIDs yield the same pointer, and a reference is taken for the caller as COM requires.
HRESULT DispatchObject::QueryInterface(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch) {
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

ULONG DispatchObject::AddRef() { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }

ULONG DispatchObject::Release() {
  // acq_rel makes writes made by other threads visible before the last holder deletes the object.
  // `left` is the count after this release.
  ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) delete this;
  return left;
}

HRESULT DispatchObject::GetTypeInfoCount(UINT* pctinfo) {
  // No type library is offered, so clients resolve members through GetIDsOfNames.
  if (pctinfo == nullptr) return E_POINTER;
  *pctinfo = 0;
  return S_OK;
}

HRESULT DispatchObject::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
  if (ppTInfo) *ppTInfo = nullptr;
  return E_NOTIMPL;
}

HRESULT DispatchObject::GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID,
                                      DISPID* rgDispId) {
  // IDispatch requires IID_NULL here.
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if (cNames == 0) return S_OK;
  if (rgszNames == nullptr || rgDispId == nullptr) return E_POINTER;
  // No member takes named parameters, so names after the first are unknown.
  for (UINT i = 1; i < cNames; ++i) rgDispId[i] = DISPID_UNKNOWN;
  rgDispId[0] = members_.find(rgszNames[0]);
  // For example, the names {"Item", "x"} give rgDispId[0] the id of Item and rgDispId[1]
  // DISPID_UNKNOWN, and the call still fails with DISP_E_UNKNOWNNAME.
  return rgDispId[0] == DISPID_UNKNOWN || cNames > 1 ? DISP_E_UNKNOWNNAME : S_OK;
}

HRESULT DispatchObject::Invoke(DISPID dispIdMember, REFIID riid, LCID, WORD wFlags,
                               DISPPARAMS* pDispParams, VARIANT* pVarResult, EXCEPINFO* pExcepInfo,
                               UINT* puArgErr) {
  if (riid != IID_NULL) return DISP_E_UNKNOWNINTERFACE;
  if ((wFlags & (DISPATCH_METHOD | DISPATCH_PROPERTYGET | DISPATCH_PROPERTYPUT |
                 DISPATCH_PROPERTYPUTREF)) == 0)
    return E_INVALIDARG;
  // Cleared up front, so every member sees an empty result VARIANT, as invoke's contract states.
  if (pVarResult) VariantInit(pVarResult);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  if (pDispParams == nullptr) pDispParams = &none;
  // The counts and pointers are checked for consistency before any access to rgvarg or
  // rgdispidNamedArgs.
  if (pDispParams->cNamedArgs > pDispParams->cArgs ||
      (pDispParams->cArgs > 0 && pDispParams->rgvarg == nullptr) ||
      (pDispParams->cNamedArgs > 0 && pDispParams->rgdispidNamedArgs == nullptr))
    return E_INVALIDARG;
  // The only named argument any member understands is the value of a
  // property put.
  bool put = false;
  // `obj.Prop = v` arrives with one named argument, DISPID_PROPERTYPUT. A put flag without that
  // named argument carries no value and is refused.
  if (pDispParams->cNamedArgs == 1 && pDispParams->rgdispidNamedArgs[0] == DISPID_PROPERTYPUT) {
    put = true;
  } else if (pDispParams->cNamedArgs > 0) {
    return DISP_E_NONAMEDARGS;
  } else if (wFlags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
    return DISP_E_PARAMNOTFOUND;
  }
  Call call(pDispParams, put, pVarResult, pExcepInfo, puArgErr);
  HRESULT hr;
  // Exceptions must not cross the COM boundary: allocation failure becomes E_OUTOFMEMORY and
  // anything else becomes E_UNEXPECTED.
  try {
    hr = invoke(dispIdMember, call);
  } catch (const std::bad_alloc&) {
    hr = E_OUTOFMEMORY;
  } catch (...) {
    hr = E_UNEXPECTED;
  }
  // A failed call leaves no half-built result for the caller to free.
  if (FAILED(hr) && pVarResult) VariantClear(pVarResult);
  return hr;
}

// ---------------------------------------------------------------------------
// Text
// ---------------------------------------------------------------------------

BSTR make_bstr(std::string_view utf8) {
  size_t n = utf8.size();
  // The length cap keeps n within the int and UINT conversions below. A null result means only an
  // overlong text or a failed allocation; a failed conversion yields an empty BSTR instead.
  if (n > 0x3FFFFFFF) return nullptr;
  bool ascii = true;
  for (char c : utf8) {
    if (static_cast<unsigned char>(c) >= 0x80) {
      ascii = false;
      break;
    }
  }
  if (ascii) {
    // Pure ASCII maps byte for byte to UTF-16, so the code copies it directly. SysAllocStringLen
    // with null data allocates n units plus a terminator, and the loop fills them.
    BSTR b = SysAllocStringLen(nullptr, static_cast<UINT>(n));
    if (!b) return nullptr;
    for (size_t i = 0; i < n; ++i) b[i] = static_cast<unsigned char>(utf8[i]);
    return b;
  }
  int len = static_cast<int>(n);
  // First call measures the UTF-16 length; the second converts into a BSTR of exactly that size.
  int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), len, nullptr, 0);
  if (wide <= 0) return SysAllocStringLen(u"", 0);
  BSTR b = SysAllocStringLen(nullptr, static_cast<UINT>(wide));
  if (!b) return nullptr;
  int got = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), len, b, wide);
  if (got != wide) {
    SysFreeString(b);
    return SysAllocStringLen(u"", 0);
  }
  return b;
}

BSTR make_bstr16(std::u16string_view text) {
  // Copies the UTF-16 text unchanged, under the same length cap as make_bstr.
  if (text.size() > 0x3FFFFFFF) return nullptr;
  return SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

}  // namespace tessra::server
