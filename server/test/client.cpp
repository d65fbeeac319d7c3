/*
 * Implements the test client declared in client.h. Arg owns one argument VARIANT. Object holds a
 * counted IDispatch reference, resolves a member name with GetIDsOfNames and then calls Invoke,
 * and hands back a Result that owns the answer VARIANT and the EXCEPINFO text. Typed reads on a
 * Result record a gtest failure when the HRESULT or VARTYPE differs, and return a default value
 * instead. describe turns any answer into compact text for table checks, walking safearrays
 * element by element and entity collections through their enumerators. A global environment
 * initializes OLE before any test runs, which the COM calls in create_server need.
 */
#include "client.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "tessra/server.h"

namespace client {

// Converts in two passes: the first call only measures the UTF-16 length and the second fills the
// string. An empty input returns early, so no zero-length conversion is ever requested. For
// example, the four UTF-8 bytes of an emoji become two UTF-16 units.
std::u16string wide(const std::string& utf8) {
  if (utf8.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::u16string w(static_cast<size_t>(n), u'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), w.data(), n);
  return w;
}

// Converts back to UTF-8 with the same measure-then-fill pattern. Because the length is explicit,
// the text is not cut at the first zero character, and an empty input returns early.
std::string utf8(const OLECHAR* text, size_t length) {
  if (length == 0) return {};
  int n =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), s.data(), n, nullptr, nullptr);
  return s;
}

// A null BSTR gives an empty string. Otherwise the length comes from SysStringLen rather than from
// scanning for a terminator.
static std::string bstr_text(BSTR b) { return b ? utf8(b, SysStringLen(b)) : std::string(); }

// --- Arg ---------------------------------------------------------------------

Arg::Arg() { VariantInit(&v); }
// Delegates to the std::string constructor so that both text forms share one conversion.
Arg::Arg(const char* text) : Arg(std::string(text)) {}
Arg::Arg(const std::string& text) : Arg() {
  std::u16string w = wide(text);
  v.vt = VT_BSTR;
  // The BSTR is allocated with its exact length and is owned by v. The destructor frees it through
  // VariantClear.
  v.bstrVal = SysAllocStringLen(w.data(), static_cast<UINT>(w.size()));
}
Arg::Arg(int32_t value) : Arg() {
  v.vt = VT_I4;
  v.lVal = value;
}
Arg::Arg(double value) : Arg() {
  v.vt = VT_R8;
  v.dblVal = value;
}
Arg::Arg(bool value) : Arg() {
  v.vt = VT_BOOL;
  v.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}
Arg::Arg(std::nullptr_t) : Arg() { v.vt = VT_NULL; }
// This AddRef balances the Release that VariantClear performs in the destructor, so the caller
// keeps its own reference.
Arg::Arg(IDispatch* object) : Arg() {
  v.vt = VT_DISPATCH;
  v.pdispVal = object;
  if (object) object->AddRef();
}
// Builds a VT_I2 argument, which lets tests check that the server accepts short integers where it
// wants an index.
Arg Arg::i2(int16_t value) {
  Arg a;
  a.v.vt = VT_I2;
  a.v.iVal = value;
  return a;
}
// VariantCopy makes a deep copy: strings are duplicated and interfaces are AddRef'd. The Arg and
// the caller's VARIANT can therefore be cleared independently.
Arg Arg::raw(const VARIANT& value) {
  Arg a;
  VariantCopy(&a.v, &value);
  return a;
}
Arg Arg::empty() { return Arg(); }
// Delegating to Arg() first leaves v as a valid empty VARIANT, which VariantCopy needs because it
// clears its destination before copying.
Arg::Arg(const Arg& o) : Arg() { VariantCopy(&v, &o.v); }
Arg::~Arg() { VariantClear(&v); }

// --- Result ------------------------------------------------------------------

Result::Result(Result&& o) noexcept
    : hr(o.hr),
      v(o.v),
      description(std::move(o.description)),
      source(std::move(o.source)),
      scode(o.scode),
      arg_err(o.arg_err) {
  // Resets the source to VT_EMPTY so that its destructor's VariantClear does not free the string
  // or interface that now belongs to this Result.
  VariantInit(&o.v);
}

// The self-check keeps the value from being cleared before it is moved. The old value is cleared
// before the new one is taken, so nothing leaks.
Result& Result::operator=(Result&& o) noexcept {
  if (this != &o) {
    VariantClear(&v);
    hr = o.hr;
    v = o.v;
    VariantInit(&o.v);
    description = std::move(o.description);
    source = std::move(o.source);
    scode = o.scode;
    arg_err = o.arg_err;
  }
  return *this;
}

// Every typed read follows this pattern: it expects S_OK and the exact VARTYPE, and on a mismatch
// it still returns a neutral value so the test can go on.
std::string Result::text() const {
  EXPECT_EQ(hr, S_OK) << description;
  EXPECT_EQ(v.vt, VT_BSTR);
  return v.vt == VT_BSTR ? bstr_text(v.bstrVal) : std::string();
}

int32_t Result::i4() const {
  EXPECT_EQ(hr, S_OK) << description;
  EXPECT_EQ(v.vt, VT_I4);
  return v.vt == VT_I4 ? v.lVal : 0;
}

bool Result::boolean() const {
  EXPECT_EQ(hr, S_OK) << description;
  EXPECT_EQ(v.vt, VT_BOOL);
  return v.vt == VT_BOOL && v.boolVal != 0;
}

double Result::r8() const {
  EXPECT_EQ(hr, S_OK) << description;
  EXPECT_EQ(v.vt, VT_R8);
  return v.vt == VT_R8 ? v.dblVal : 0.0;
}

// share adds a reference because the Result keeps its own, which its destructor releases.
Object Result::object() const {
  EXPECT_EQ(hr, S_OK) << description;
  EXPECT_EQ(v.vt, VT_DISPATCH);
  return v.vt == VT_DISPATCH ? Object::share(v.pdispVal) : Object();
}

// An empty array has upper bound -1, so the loop runs zero times. The starting value hi = -1 also
// keeps the loop empty if the bound query fails.
std::vector<std::string> Result::texts() const {
  std::vector<std::string> out;
  EXPECT_EQ(hr, S_OK) << description;
  EXPECT_EQ(v.vt, VT_ARRAY | VT_BSTR);
  if (v.vt != (VT_ARRAY | VT_BSTR)) return out;
  LONG lo = 0, hi = -1;
  SafeArrayGetLBound(v.parray, 1, &lo);
  SafeArrayGetUBound(v.parray, 1, &hi);
  EXPECT_EQ(lo, 0);
  for (LONG i = lo; i <= hi; ++i) {
    void* p = nullptr;
    SafeArrayPtrOfIndex(v.parray, &i, &p);
    out.push_back(bstr_text(*static_cast<BSTR*>(p)));
  }
  return out;
}

// --- Object ------------------------------------------------------------------

Object Object::adopt(IDispatch* p) {
  // adopt takes over the caller's reference without calling AddRef. It suits pointers that were
  // returned already counted, as from CoCreateInstance.
  Object o;
  o.p_ = p;
  return o;
}
Object Object::share(IDispatch* p) {
  if (p) p->AddRef();
  return adopt(p);
}
Object::Object(const Object& o) : p_(o.p_) {
  if (p_) p_->AddRef();
}
Object::Object(Object&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
// Copy-and-swap: the by-value parameter is copied or moved in, and the old pointer is released
// when o goes out of scope.
Object& Object::operator=(Object o) noexcept {
  std::swap(p_, o.p_);
  return *this;
}
Object::~Object() {
  if (p_) p_->Release();
}

// For a put, the single argument is named DISPID_PROPERTYPUT. EXCEPINFO starts zeroed, so fields
// the server leaves untouched stay null, and SysFreeString ignores a null pointer. Any
// DISP_E_EXCEPTION answer must carry a description.
static Result run(IDispatch* p, DISPID id, WORD flags, std::vector<VARIANT>& args, bool put) {
  Result r;
  DISPID named = DISPID_PROPERTYPUT;
  DISPPARAMS params{args.data(), put ? &named : nullptr, static_cast<UINT>(args.size()),
                    put ? 1u : 0u};
  EXCEPINFO ei;
  std::memset(&ei, 0, sizeof ei);
  r.hr = p->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, flags, &params, &r.v, &ei, &r.arg_err);
  r.description = bstr_text(ei.bstrDescription);
  r.source = bstr_text(ei.bstrSource);
  r.scode = ei.scode;
  SysFreeString(ei.bstrDescription);
  SysFreeString(ei.bstrSource);
  SysFreeString(ei.bstrHelpFile);
  if (r.hr == DISP_E_EXCEPTION) {
    EXPECT_FALSE(r.description.empty());
  }
  return r;
}

// A null object is reported as a test failure with E_POINTER instead of crashing. A failed name
// lookup, such as DISP_E_UNKNOWNNAME, returns without calling Invoke. The flags stay
// DISPATCH_METHOD even for puts; a put differs only by its named argument.
static Result call_named(IDispatch* p, const char* member, std::vector<VARIANT>& args, bool put) {
  Result r;
  if (!p) {
    ADD_FAILURE() << "call of " << member << " on a null object";
    r.hr = E_POINTER;
    return r;
  }
  std::u16string name = wide(member);
  OLECHAR* names[] = {name.data()};
  DISPID id = 0;
  r.hr = p->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id);
  if (r.hr != S_OK) return r;
  return run(p, id, DISPATCH_METHOD, args, put);
}

Result Object::call(const char* member, std::initializer_list<Arg> args) const {
  // DISPPARAMS holds the arguments last-first; the VARIANTs stay owned by
  // the Args.
  std::vector<VARIANT> reversed;
  // For example, call("X", {a, b}) passes {b, a}. The VARIANTs are shallow copies, which is sound
  // because the initializer_list lives until the call returns.
  for (auto it = args.end(); it != args.begin();) reversed.push_back((--it)->v);
  return call_named(p_, member, reversed, false);
}

// The value is passed as the only argument, shallow-copied just as in call.
Result Object::put(const char* member, const Arg& value) const {
  std::vector<VARIANT> one{value.v};
  return call_named(p_, member, one, true);
}

// Skips name lookup and uses the given DISPID and flags directly, as with DISPID_NEWENUM.
Result Object::invoke(DISPID id, WORD flags, std::initializer_list<Arg> args) const {
  std::vector<VARIANT> reversed;
  for (auto it = args.end(); it != args.begin();) reversed.push_back((--it)->v);
  return run(p_, id, flags, reversed, false);
}

std::string Object::text(const char* member, std::initializer_list<Arg> args) const {
  return call(member, args).text();
}
int32_t Object::i4(const char* member, std::initializer_list<Arg> args) const {
  return call(member, args).i4();
}
bool Object::boolean(const char* member, std::initializer_list<Arg> args) const {
  return call(member, args).boolean();
}
Object Object::object(const char* member, std::initializer_list<Arg> args) const {
  return call(member, args).object();
}

// Requests _NewEnum with method and property-get flags, queries for IEnumVARIANT, and fetches one
// item at a time until Next returns anything other than S_OK. Each item is shared before
// VariantClear releases the item's own reference.
std::vector<Object> Object::enumerate() const {
  std::vector<Object> out;
  Result r = invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  EXPECT_EQ(r.hr, S_OK);
  EXPECT_EQ(r.v.vt, VT_UNKNOWN);
  if (r.v.vt != VT_UNKNOWN) return out;
  IEnumVARIANT* e = nullptr;
  EXPECT_EQ(r.v.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
  if (!e) return out;
  for (;;) {
    VARIANT item;
    VariantInit(&item);
    if (e->Next(1, &item, nullptr) != S_OK) break;
    EXPECT_EQ(item.vt, VT_DISPATCH);
    if (item.vt == VT_DISPATCH) out.push_back(Object::share(item.pdispVal));
    VariantClear(&item);
  }
  e->Release();
  return out;
}

std::vector<int32_t> Object::ids() const {
  std::vector<int32_t> out;
  // A null member, such as a dangling reference, contributes 0.
  for (const Object& o : enumerate()) out.push_back(o ? o.i4("P21ID") : 0);
  return out;
}

// Registering first lets the ProgID resolve. Both in-process and local servers are accepted. If
// creation fails, p stays null and the returned Object is empty.
Object create_server() {
  EXPECT_EQ(TessraServerRegister(), S_OK);
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(u"Tessra.R300", &clsid), S_OK);
  IDispatch* p = nullptr;
  EXPECT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                             IID_IDispatch, reinterpret_cast<void**>(&p)),
            S_OK);
  return Object::adopt(p);
}

}  // namespace client

namespace client {

std::string test_data(const std::string& file) {
  return std::string(SERVER_TEST_DATA) + "/" + file;
}

// Each call creates a new server, so test designs never share one. r.object() also expects a
// VT_DISPATCH answer.
Object open_test_design(const std::string& file) {
  Object server = create_server();
  Result r = server.call("OpenDesign", {test_data(file)});
  EXPECT_EQ(r.hr, S_OK) << file << ": " << r.description;
  return r.object();
}

// Returns an empty Object when the entity has no "Attributes" collection.
Object attribute(const Object& entity, const char* name) {
  Object attributes = entity.object("Attributes");
  return attributes ? attributes.object("Item", {name}) : Object();
}

// Probes whether a name resolves without invoking anything.
static bool has_member(IDispatch* p, const char16_t* name) {
  std::u16string n = name;
  OLECHAR* names[] = {n.data()};
  DISPID id;
  return p->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id) == S_OK;
}

// A null object is described as "nothing". An object with an OID member is described by that OID
// text. An object with both Count and FindObjects is enumerated and each member described in turn,
// so a dangling member shows as in "{#110,nothing}". Anything else is "object".
static std::string describe_object(IDispatch* p) {
  if (!p) return "nothing";
  Object o = Object::share(p);
  if (has_member(p, u"OID")) return o.text("OID");
  if (has_member(p, u"Count") && has_member(p, u"FindObjects")) {
    std::string s = "{";
    bool first = true;
    Result r = o.invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
    IEnumVARIANT* e = nullptr;
    if (r.v.vt == VT_UNKNOWN)
      r.v.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e));
    // The loop runs only when an enumerator was obtained.
    for (VARIANT item; e;) {
      VariantInit(&item);
      if (e->Next(1, &item, nullptr) != S_OK) break;
      s += (first ? "" : ",") + describe(item);
      first = false;
      VariantClear(&item);
    }
    if (e) e->Release();
    return s + "}";
  }
  return "object";
}

// Numeric elements are rebuilt as a VARIANT, described, and then lose their three-character
// prefix, so "r8:0" becomes "0". VT_VARIANT elements keep their prefixes, as in
// "variant[r8:0,#110]".
static std::string describe_element(VARTYPE vt, const void* p) {
  VARIANT v;
  VariantInit(&v);
  switch (vt) {
    case VT_I4:
      v.vt = VT_I4;
      v.lVal = *static_cast<const LONG*>(p);
      break;
    case VT_R8:
      v.vt = VT_R8;
      v.dblVal = *static_cast<const double*>(p);
      break;
    case VT_BOOL:
      return *static_cast<const VARIANT_BOOL*>(p) ? "true" : "false";
    case VT_BSTR:
      return "'" + bstr_text(*static_cast<const BSTR*>(p)) + "'";
    case VT_DISPATCH:
      return describe_object(*static_cast<IDispatch* const*>(p));
    case VT_VARIANT:
      return describe(*static_cast<const VARIANT*>(p));
    default:
      return "?";
  }
  return describe(v).substr(3);  // drop the "i4:" style prefix inside arrays
}

std::string describe(const VARIANT& v) {
  std::ostringstream s;
  if (v.vt & VT_ARRAY) {
    VARTYPE et = static_cast<VARTYPE>(v.vt & ~VT_ARRAY);
    // The array name is found by indexing with the standard VARTYPE value of the element: 3 is i4,
    // 5 is r8, 8 is bstr, 9 is dispatch, 11 is bool and 12 is variant.
    const char* names[] = {"", "",     "",         "i4", "",     "r8",     "",
                           "", "bstr", "dispatch", "",   "bool", "variant"};
    s << (et < 13 ? names[et] : "?") << "[";
    LONG lo = 0, hi = -1;
    SafeArrayGetLBound(v.parray, 1, &lo);
    SafeArrayGetUBound(v.parray, 1, &hi);
    // A nonzero lower bound is printed, as in "r8[lbound 1:...]". Rows that expect "r8[0,0,0]"
    // therefore also check that the array starts at index 0.
    if (lo != 0) s << "lbound " << lo << ":";
    for (LONG i = lo; i <= hi; ++i) {
      void* p = nullptr;
      SafeArrayPtrOfIndex(v.parray, &i, &p);
      s << (i > lo ? "," : "") << describe_element(et, p);
    }
    s << "]";
    return s.str();
  }
  switch (v.vt) {
    case VT_EMPTY:
      return "empty";
    case VT_NULL:
      return "null";
    case VT_I4:
      s << "i4:" << v.lVal;
      return s.str();
    case VT_R8:
      s << "r8:" << v.dblVal;
      return s.str();
    case VT_BSTR:
      return "'" + bstr_text(v.bstrVal) + "'";
    case VT_BOOL:
      return v.boolVal ? "true" : "false";
    case VT_DISPATCH:
      return describe_object(v.pdispVal);
    // Any other VARTYPE is shown as "vt" followed by its number.
    default:
      s << "vt" << v.vt;
      return s.str();
  }
}

}  // namespace client

namespace {

// Every test thread of this suite runs inside OLE, as the extension's does.
class OleEnvironment : public testing::Environment {
 public:
  // If OleInitialize fails, the assertion stops the setup.
  void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
  void TearDown() override { OleUninitialize(); }
};

// gtest takes ownership of the environment. Registering it during static initialization puts it in
// place before RUN_ALL_TESTS.
testing::Environment* const kOle = testing::AddGlobalTestEnvironment(new OleEnvironment);

}  // namespace
