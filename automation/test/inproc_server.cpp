// A minimal in-process server for the registry tests: its class factory makes
// an IDispatch whose default member answers 42 and which counts its objects.
#include <atomic>

#include "tessra/automation.h"

namespace {

// Counts Answer objects constructed and not yet deleted; the tests read it through
// TestServerLiveObjects to see that every reference handed out was released.
std::atomic<int> live_objects{0};

// A heap object that starts with one reference and deletes itself when Release brings the count to
// zero.
class Answer final : public IDispatch {
 public:
  Answer() { ++live_objects; }
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid != IID_IUnknown && riid != IID_IDispatch) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    // The reference handed out through ppv is added here and belongs to the caller.
    AddRef();
    *ppv = static_cast<IDispatch*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) {
      --live_objects;
      // The private destructor keeps Answer off the stack, so this delete is how every instance
      // ends.
      delete this;
    }
    return left;
  }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result, EXCEPINFO*,
                 UINT*) override {
    // Only the default member is answered; result may be null when the caller discards the value,
    // and then nothing is written.
    if (id != DISPID_VALUE) return DISP_E_MEMBERNOTFOUND;
    if (result) {
      VariantInit(result);
      result->vt = VT_I4;
      result->lVal = 42;
    }
    return S_OK;
  }

 private:
  ~Answer() = default;
  ULONG refs_ = 1;
};

class Factory final : public IClassFactory {
 public:
  // No reference is added here, matching AddRef and Release, which count nothing for this
  // namespace-scope object.
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IClassFactory) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = static_cast<IClassFactory*>(this);
    return S_OK;
  }
  ULONG AddRef() override { return 1; }  // a static object
  ULONG Release() override { return 1; }
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (outer) return CLASS_E_NOAGGREGATION;
    // The new object starts at one reference. QueryInterface adds the caller's (1 to 2), and the
    // Release below drops the creation reference (2 to 1), so the caller holds the only one. If
    // QueryInterface fails, the Release takes 1 to 0 and deletes it.
    Answer* object = new Answer;
    const HRESULT hr = object->QueryInterface(riid, ppv);
    object->Release();
    return hr;
  }
  HRESULT LockServer(int) override { return S_OK; }
};

Factory factory;

}  // namespace

// Exported with default visibility so it can be looked up by name in the loaded library; the CLSID
// is ignored because this library serves one class.
extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID, REFIID riid,
                                                                            void** ppv) {
  return factory.QueryInterface(riid, ppv);
}

// Lets the tests check that every object the server made was released.
extern "C" __attribute__((visibility("default"))) int TestServerLiveObjects() {
  return live_objects.load();
}
