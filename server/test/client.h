// Test client for model-server objects: calls members by name through
// IDispatch::GetIDsOfNames and Invoke exactly as the Ruby extension does
// (DISPATCH_METHOD, arguments in reverse order, DISPID_PROPERTYPUT for puts)
// and owns the VARIANTs of answers.
#ifndef TESSRA_SERVER_TEST_CLIENT_H
#define TESSRA_SERVER_TEST_CLIENT_H

#include <initializer_list>
#include <string>
#include <vector>

#include "tessra/automation.h"

namespace client {

std::u16string wide(const std::string& utf8);
std::string utf8(const OLECHAR* text, size_t length);

// One argument VARIANT, owned.
class Arg {
 public:
  Arg(const char* text);
  Arg(const std::string& text);
  Arg(int32_t value);
  Arg(double value);
  Arg(bool value);
  Arg(std::nullptr_t);     // VT_NULL
  Arg(IDispatch* object);  // VT_DISPATCH, AddRef'd
  static Arg i2(int16_t v);
  static Arg raw(const VARIANT& v);  // copied with VariantCopy
  static Arg empty();
  Arg(const Arg& o);
  Arg& operator=(const Arg&) = delete;
  ~Arg();
  VARIANT v;

 private:
  Arg();
};

class Object;

// The answer of one call.
class Result {
 public:
  Result() { VariantInit(&v); }
  Result(const Result&) = delete;
  Result(Result&& o) noexcept;
  Result& operator=(Result&& o) noexcept;
  ~Result() { VariantClear(&v); }

  HRESULT hr = S_OK;
  VARIANT v;
  std::string description;  // EXCEPINFO description of DISP_E_EXCEPTION
  std::string source;
  SCODE scode = 0;  // EXCEPINFO status of DISP_E_EXCEPTION
  UINT arg_err = ~0u;

  bool ok() const { return hr == S_OK; }
  // Typed reads; each checks the VARTYPE with a gtest failure.
  std::string text() const;
  int32_t i4() const;
  bool boolean() const;
  double r8() const;
  Object object() const;  // VT_DISPATCH (may be null)
  bool is_null_object() const { return v.vt == VT_DISPATCH && v.pdispVal == nullptr; }
  std::vector<std::string> texts() const;  // VT_ARRAY|VT_BSTR
};

// A counted reference to a server object.
class Object {
 public:
  Object() = default;
  static Object adopt(IDispatch* p);
  static Object share(IDispatch* p);
  Object(const Object& o);
  Object(Object&& o) noexcept;
  Object& operator=(Object o) noexcept;
  ~Object();

  IDispatch* get() const { return p_; }
  explicit operator bool() const { return p_ != nullptr; }

  Result call(const char* member, std::initializer_list<Arg> args = {}) const;
  Result get(const char* member) const { return call(member); }
  Result put(const char* member, const Arg& value) const;
  // Invoke with a raw DISPID and flags.
  Result invoke(DISPID id, WORD flags, std::initializer_list<Arg> args = {}) const;

  // Shortcuts that expect success.
  std::string text(const char* member, std::initializer_list<Arg> args = {}) const;
  int32_t i4(const char* member, std::initializer_list<Arg> args = {}) const;
  bool boolean(const char* member, std::initializer_list<Arg> args = {}) const;
  Object object(const char* member, std::initializer_list<Arg> args = {}) const;

  // Members of a collection walked through its enumerator.
  std::vector<Object> enumerate() const;
  // Instance numbers of an entity collection, through its enumerator.
  std::vector<int32_t> ids() const;

 private:
  IDispatch* p_ = nullptr;
};

// A new server object, created through the class registry by ProgID.
Object create_server();

// Opens a file of the test data folder with "OpenDesign" and expects success.
Object open_test_design(const std::string& file);
std::string test_data(const std::string& file);

// Compact text of a VARIANT for table-driven checks: empty, null, i4:42,
// r8:2.5, 'text', true, false, nothing (null object), #70 (an entity),
// {#20,#110} (an entity collection), r8[0,0,0], variant[#10,'a'], ...
std::string describe(const VARIANT& v);

// The attribute object "Attributes"."Item"(name) of an entity.
Object attribute(const Object& entity, const char* name);

}  // namespace client

#endif  // TESSRA_SERVER_TEST_CLIENT_H
