// The plumbing every object of the model server shares: reference counting,
// member lookup by name, argument checks and the answers of IDispatch::Invoke.
#ifndef TESSRA_SERVER_DISPATCH_OBJECT_H
#define TESSRA_SERVER_DISPATCH_OBJECT_H

#include <atomic>
#include <cstddef>
#include <string_view>

#include "tessra/automation.h"

namespace tessra::server {

// One member of an object kind: its name and the DISPID it answers to.
struct Member {
  const char* name;
  DISPID id;
};

// Compares an ASCII member name with a wide name, ignoring ASCII letter case:
// negative, 0 or positive.
int compare_member_name(const char* name, const OLECHAR* wide);

constexpr char ascii_lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

constexpr bool member_names_ascending(const char* a, const char* b) {
  for (;; ++a, ++b) {
    char x = ascii_lower(*a), y = ascii_lower(*b);
    if (x != y) return x < y;
    if (x == 0) return false;
  }
}

// The sorted member table of one object kind. Names are looked up without
// regard to case by binary search; the table is static and never copied.
class MemberTable {
 public:
  template <size_t N>
  constexpr explicit MemberTable(const Member (&members)[N]) : members_(members), count_(N) {}
  // DISPID_UNKNOWN when the object kind has no such member.
  DISPID find(const OLECHAR* name) const;
  // True when every name sorts strictly after the one before it.
  constexpr bool sorted() const {
    for (size_t i = 1; i < count_; ++i)
      if (!member_names_ascending(members_[i - 1].name, members_[i].name)) return false;
    return true;
  }
  size_t size() const { return count_; }
  const Member& operator[](size_t i) const { return members_[i]; }

 private:
  const Member* members_;
  size_t count_;
};

// One Invoke call as a member implementation sees it: positional arguments
// counted from 0 in the order the caller wrote them, the value of a property
// put, and the answer.
class Call {
 public:
  Call(DISPPARAMS* params, bool put, VARIANT* result, EXCEPINFO* excep, UINT* arg_err)
      : params_(params), put_(put), result_(result), excep_(excep), arg_err_(arg_err) {}

  bool is_put() const { return put_; }
  UINT argc() const { return params_ ? params_->cArgs - params_->cNamedArgs : 0; }

  // DISP_E_BADPARAMCOUNT unless the positional count lies in [min, max];
  // a property put is refused with DISP_E_MEMBERNOTFOUND.
  HRESULT expect(UINT min, UINT max) const;
  // A plain read: no arguments, no put.
  HRESULT expect_get() const { return expect(0, 0); }

  // Positional argument i, reached through VT_BYREF|VT_VARIANT references.
  const VARIANT& arg(UINT i) const;
  // False for an absent optional argument: beyond the count, VT_EMPTY, or
  // VT_ERROR carrying DISP_E_PARAMNOTFOUND.
  bool present(UINT i) const;
  // The value of a property put.
  const VARIANT& put_value() const;

  // Text of argument i (VT_BSTR, a null BSTR reads as ""); DISP_E_TYPEMISMATCH
  // for any other type.
  HRESULT text(UINT i, std::u16string_view* out);
  HRESULT text_of(const VARIANT& v, UINT position, std::u16string_view* out);
  // A 32-bit integer from any integer VARTYPE within range; DISP_E_TYPEMISMATCH
  // for another type, DISP_E_OVERFLOW for a value outside the range.
  HRESULT integer(UINT i, int32_t* out);
  // The argument of a member that takes exactly one: expect(1, 1), then its
  // text or its integer as above.
  HRESULT sole_text(std::u16string_view* out);
  HRESULT sole_integer(int32_t* out);

  // Answers. Each one replaces the result VARIANT (which the caller gave
  // empty); objects handed in are owned by the answer, or released when the
  // caller asked for no result.
  HRESULT answer_empty();
  HRESULT answer_null();
  HRESULT answer_i4(int32_t v);
  HRESULT answer_bool(bool v);
  HRESULT answer_text(std::string_view utf8);
  HRESULT answer_text16(std::u16string_view text);
  HRESULT answer_object(IDispatch* owned);
  // Takes over a VARIANT built elsewhere (cleared when no result is wanted).
  HRESULT answer(VARIANT* owned);
  VARIANT* result() const { return result_; }

  // DISP_E_EXCEPTION with the description (and the status code `scode`)
  // placed in the caller's EXCEPINFO.
  HRESULT fail(std::string_view description, SCODE scode = E_FAIL);
  // DISP_E_TYPEMISMATCH, reporting positional argument i as the culprit.
  HRESULT type_mismatch(UINT i);

 private:
  UINT slot(UINT i) const { return params_->cArgs - 1 - i; }
  // Answers b, a BSTR just made for the result; E_OUTOFMEMORY when it is null.
  HRESULT answer_bstr(BSTR b);

  DISPPARAMS* params_;
  bool put_;
  VARIANT* result_;
  EXCEPINFO* excep_;
  UINT* arg_err_;
};

// Number of model-server objects alive in this process (for leak checks).
long live_objects();

// Base of every object kind: IUnknown and IDispatch over a member table.
// Objects start with one reference, owned by whoever created them.
class DispatchObject : public IDispatch {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* pctinfo) override;
  HRESULT GetTypeInfo(UINT iTInfo, LCID lcid, ITypeInfo** ppTInfo) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                        DISPID* rgDispId) override;
  HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                 VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

 protected:
  explicit DispatchObject(const MemberTable& members);
  virtual ~DispatchObject();
  // Runs member `id`; DISP_E_MEMBERNOTFOUND for an id the kind does not
  // have. The result VARIANT is empty on entry.
  virtual HRESULT invoke(DISPID id, Call& call) = 0;

 private:
  const MemberTable& members_;
  std::atomic<ULONG> refs_{1};
};

// Text to a new BSTR (UTF-8 in); never null for valid input.
BSTR make_bstr(std::string_view utf8);
BSTR make_bstr16(std::u16string_view text);

// Keeps one counted reference and releases it on destruction.
template <class T>
class Ref {
 public:
  Ref() = default;
  // Adopts a reference the caller owns.
  static Ref adopt(T* p) {
    Ref r;
    r.p_ = p;
    return r;
  }
  // Takes a new reference.
  static Ref share(T* p) {
    if (p) p->AddRef();
    return adopt(p);
  }
  Ref(const Ref& o) : p_(o.p_) {
    if (p_) p_->AddRef();
  }
  Ref(Ref&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
  Ref& operator=(Ref o) noexcept {
    T* t = p_;
    p_ = o.p_;
    o.p_ = t;
    return *this;
  }
  ~Ref() {
    if (p_) p_->Release();
  }
  T* get() const { return p_; }
  T* operator->() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }
  // Hands the reference over to the caller.
  T* detach() {
    T* t = p_;
    p_ = nullptr;
    return t;
  }

 private:
  T* p_ = nullptr;
};

}  // namespace tessra::server

#endif  // TESSRA_SERVER_DISPATCH_OBJECT_H
