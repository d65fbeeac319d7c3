/*
 * Tests OLE initialization and the class registry. OleInitialize keeps a count per thread. ProgIDs
 * resolve to CLSIDs, ignoring case, either through process registrations made with
 * CoRegisterClassByProgID or through entries in the TESSRA_INPROC_SERVERS environment variable.
 * CoCreateInstance then calls the registered function or gets a factory from the named library.
 * The Registry fixture initializes OLE and clears both the variable and the counter registration
 * around each test, so no test leaks state into the next. One static CountingDispatch stands in
 * for registered objects, and its count returning to 1 shows each test released what it took.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>

#include "counting_dispatch.h"
#include "tessra/automation.h"

namespace {

// Fixed CLSID for the process registration; environment entries get derived CLSIDs, which the
// tests expect to differ from it.
constexpr CLSID kCounterClsid = {0x12345678, 0x1111, 0x2222, {1, 2, 3, 4, 5, 6, 7, 8}};
// Shared by every test; its count starts at 1 for the global's own reference, so each test ends by
// expecting 1 again.
CountingDispatch counter;

// Hands out the shared counter itself, with QueryInterface adding the reference the caller
// receives.
HRESULT create_counter(REFIID riid, void** ppv) { return counter.QueryInterface(riid, ppv); }
// Always fails, so the tests can check that a creation function's HRESULT reaches the
// CoCreateInstance caller unchanged.
HRESULT create_nothing(REFIID, void** ppv) {
  *ppv = nullptr;
  return E_OUTOFMEMORY;
}

TEST(OleInitialize, CountsPerThread) {
  EXPECT_EQ(OleInitializeCount(), 0u);
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  EXPECT_EQ(OleInitialize(nullptr), S_FALSE);
  EXPECT_EQ(OleInitializeCount(), 2u);

  ULONG other_start = 99, other_after = 99;
  HRESULT other_first = E_FAIL;
  // The lambda captures by reference, so join must finish before the results are read; the new
  // thread starts at 0 and must not change this thread's count of 2.
  std::thread([&] {
    other_start = OleInitializeCount();
    other_first = OleInitialize(nullptr);
    other_after = OleInitializeCount();
    OleUninitialize();
  }).join();
  EXPECT_EQ(other_start, 0u);
  EXPECT_EQ(other_first, S_OK);
  EXPECT_EQ(other_after, 1u);
  EXPECT_EQ(OleInitializeCount(), 2u);

  OleUninitialize();
  OleUninitialize();
  OleUninitialize();  // one too many is ignored
  EXPECT_EQ(OleInitializeCount(), 0u);
  // Once the count is back at zero, the next initialize is a first one again and returns S_OK
  // rather than S_FALSE.
  EXPECT_EQ(OleInitialize(nullptr), S_OK);
  OleUninitialize();
}

class Registry : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared first so a value set in the process environment cannot shadow the process
    // registrations.
    unsetenv("TESSRA_INPROC_SERVERS");
    OleInitialize(nullptr);
  }
  void TearDown() override {
    unsetenv("TESSRA_INPROC_SERVERS");
    // Unregistering here rather than in the tests means a test that stops on a failed ASSERT does
    // not leave the counter registered for the next test.
    CoUnregisterClass(kCounterClsid);
    OleUninitialize();
  }
  static void use_servers(const std::string& value) {
    setenv("TESSRA_INPROC_SERVERS", value.c_str(), 1);
  }
  // Resolves the ProgID, then creates in process, returning the first failing HRESULT.
  static HRESULT create(LPCOLESTR progid, IDispatch** out) {
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progid, &clsid);
    if (FAILED(hr)) return hr;
    return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                            reinterpret_cast<void**>(out));
  }
};

TEST_F(Registry, ProcessRegistrationCreatesThroughItsFunction) {
  ASSERT_EQ(CoRegisterClassByProgID(u"Test.Counter", kCounterClsid, create_counter), S_OK);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(u"test.COUNTER", &clsid), S_OK);  // ProgIDs ignore case
  EXPECT_EQ(clsid, kCounterClsid);
  IDispatch* object = nullptr;
  ASSERT_EQ(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_LOCAL_SERVER,
                             IID_IDispatch, reinterpret_cast<void**>(&object)),
            S_OK);
  EXPECT_EQ(object, &counter);
  // One reference for the global and one added for object, which the Release below gives back.
  EXPECT_EQ(counter.refs, 2u);
  object->Release();

  // Replacing the registration changes the factory; removing it forgets it.
  ASSERT_EQ(CoRegisterClassByProgID(u"Test.Counter", kCounterClsid, create_nothing), S_OK);
  // create_nothing's E_OUTOFMEMORY passes through unchanged.
  EXPECT_EQ(create(u"Test.Counter", &object), E_OUTOFMEMORY);
  ASSERT_EQ(CoUnregisterClass(kCounterClsid), S_OK);
  EXPECT_EQ(CoUnregisterClass(kCounterClsid), REGDB_E_CLASSNOTREG);
  // Unregistering by CLSID also drops the ProgID mapping.
  EXPECT_EQ(CLSIDFromProgID(u"Test.Counter", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CoCreateInstance(kCounterClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                             reinterpret_cast<void**>(&object)),
            REGDB_E_CLASSNOTREG);
  EXPECT_EQ(counter.refs, 1u);
}

TEST_F(Registry, RefusedRequests) {
  ASSERT_EQ(CoRegisterClassByProgID(u"Test.Counter", kCounterClsid, create_counter), S_OK);
  CLSID clsid;
  EXPECT_EQ(CLSIDFromProgID(nullptr, &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID(u"", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID(u"No.Such.Class", &clsid), CO_E_CLASSSTRING);
  EXPECT_EQ(CoRegisterClassByProgID(u"", kCounterClsid, create_counter), E_INVALIDARG);
  EXPECT_EQ(CoRegisterClassByProgID(u"X", kCounterClsid, nullptr), E_INVALIDARG);

  struct Case {
    const char* name;
    IUnknown* outer;
    DWORD context;
    HRESULT expect;
  };
  const Case cases[] = {
      {"aggregation", &counter, CLSCTX_INPROC_SERVER, CLASS_E_NOAGGREGATION},
      {"out of process only", nullptr, CLSCTX_LOCAL_SERVER, REGDB_E_CLASSNOTREG},
  };
  for (const Case& c : cases) {
    // Seeded with a non-null value so the check below shows that each refusal resets the out
    // pointer to null.
    void* object = &counter;
    EXPECT_EQ(CoCreateInstance(kCounterClsid, c.outer, c.context, IID_IDispatch, &object), c.expect)
        << c.name;
    EXPECT_EQ(object, nullptr) << c.name;
  }
  EXPECT_EQ(counter.refs, 1u);
}

TEST_F(Registry, CreationNeedsOleOnTheCallingThread) {
  ASSERT_EQ(CoRegisterClassByProgID(u"Test.Counter", kCounterClsid, create_counter), S_OK);
  HRESULT hr = S_OK;
  // This thread never calls OleInitialize, so creation here must fail even though the main thread
  // is initialized.
  std::thread([&] {
    void* object = nullptr;
    hr = CoCreateInstance(kCounterClsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, &object);
  }).join();
  EXPECT_EQ(hr, CO_E_NOTINITIALIZED);
  EXPECT_EQ(counter.refs, 1u);
}

TEST_F(Registry, EnvironmentEntriesGetStableDerivedClsids) {
  // Malformed segments are skipped: an empty one, one without '=', one with an empty ProgID and
  // one with an empty path. Valid entries on either side still resolve, even though their paths do
  // not exist.
  use_servers("Vendor.One=/nonexistent/one.so;;junk;=/x.so;Empty=;Vendor.Two=/nonexistent/two.so");
  CLSID one, one_again, two;
  ASSERT_EQ(CLSIDFromProgID(u"Vendor.One", &one), S_OK);
  ASSERT_EQ(CLSIDFromProgID(u"VENDOR.ONE", &one_again), S_OK);
  ASSERT_EQ(CLSIDFromProgID(u"Vendor.Two", &two), S_OK);
  EXPECT_EQ(one, one_again);
  EXPECT_NE(one, two);
  // Worked through the masks: the version nibble of Data3 must read 8 and the top two bits of
  // Data4[0] must read binary 10.
  EXPECT_EQ(one.Data3 & 0xF000, 0x8000);  // version nibble
  EXPECT_EQ(one.Data4[0] & 0xC0, 0x80);   // variant bits
  CLSID none;
  EXPECT_EQ(CLSIDFromProgID(u"Empty", &none), CO_E_CLASSSTRING);
  EXPECT_EQ(CLSIDFromProgID(u"junk", &none), CO_E_CLASSSTRING);

  // The variable is read at each call.
  unsetenv("TESSRA_INPROC_SERVERS");
  EXPECT_EQ(CLSIDFromProgID(u"Vendor.One", &none), CO_E_CLASSSTRING);
}

TEST_F(Registry, EnvironmentEntryWinsOverProcessRegistration) {
  ASSERT_EQ(CoRegisterClassByProgID(u"Test.Counter", kCounterClsid, create_counter), S_OK);
  use_servers(std::string("Test.Counter=") + TEST_INPROC_SERVER);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(u"Test.Counter", &clsid), S_OK);
  // The derived CLSID comes back instead of kCounterClsid, so the environment entry is consulted
  // before the process registration.
  EXPECT_NE(clsid, kCounterClsid);
}

TEST_F(Registry, BrokenLibrariesAreReportedNotFatal) {
  use_servers(std::string("Missing.Lib=/nonexistent/libnothing.so;No.Entry=") +
              TEST_NOENTRY_LIBRARY);
  // A library that cannot be opened and one without DllGetClassObject both give
  // REGDB_E_CLASSNOTREG and a null out pointer.
  for (const char16_t* progid : {u"Missing.Lib", u"No.Entry"}) {
    IDispatch* object = reinterpret_cast<IDispatch*>(&counter);
    EXPECT_EQ(create(progid, &object), REGDB_E_CLASSNOTREG);
    EXPECT_EQ(object, nullptr);
  }
}

TEST_F(Registry, LoadsAnInProcessServer) {
  // A broken entry for another ProgID comes first to show it does not affect resolving and
  // creating this one.
  use_servers(std::string("Unrelated=/nonexistent.so;Test.Answer=") + TEST_INPROC_SERVER);
  IDispatch* object = nullptr;
  ASSERT_EQ(create(u"Test.Answer", &object), S_OK);
  ASSERT_NE(object, nullptr);

  VARIANT result;
  VariantInit(&result);
  DISPPARAMS none = {nullptr, nullptr, 0, 0};
  ASSERT_EQ(object->Invoke(DISPID_VALUE, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &none,
                           &result, nullptr, nullptr),
            S_OK);
  EXPECT_EQ(result.vt, VT_I4);
  EXPECT_EQ(result.lVal, 42);

  // The library stays loaded; the factory was released and the object is
  // gone after its one reference is dropped.
  void* library = dlopen(TEST_INPROC_SERVER, RTLD_NOW | RTLD_NOLOAD);
  // RTLD_NOLOAD returns a handle only for a library already loaded, so a non-null handle shows
  // creation left the server loaded.
  ASSERT_NE(library, nullptr);
  auto live = reinterpret_cast<int (*)()>(dlsym(library, "TestServerLiveObjects"));
  ASSERT_NE(live, nullptr);
  // The single live object is the one this test still holds; its Release must return 0 and delete
  // it.
  EXPECT_EQ(live(), 1);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(live(), 0);

  // A second creation reuses the loaded library.
  ASSERT_EQ(create(u"Test.Answer", &object), S_OK);
  object->Release();
  dlclose(library);  // balances the RTLD_NOLOAD reference only
}

}  // namespace
