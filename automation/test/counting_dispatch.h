// A test double: an IDispatch that only counts references, so tests can see
// exactly what AddRef and Release calls the code under test makes.
#ifndef TESSRA_AUTOMATION_TEST_COUNTING_DISPATCH_H
#define TESSRA_AUTOMATION_TEST_COUNTING_DISPATCH_H

#include "tessra/automation.h"

class CountingDispatch final : public IDispatch {
 public:
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (riid != IID_IUnknown && riid != IID_IDispatch) {
      *ppv = nullptr;
      return E_NOINTERFACE;
    }
    *ppv = this;
    AddRef();
    return S_OK;
  }
  ULONG AddRef() override { return ++refs; }
  ULONG Release() override { return --refs; }
  HRESULT GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
    return DISP_E_MEMBERNOTFOUND;
  }

  ULONG refs = 1;  // the reference the test itself holds
};

#endif  // TESSRA_AUTOMATION_TEST_COUNTING_DISPATCH_H
