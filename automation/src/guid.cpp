// GUID comparison and the interface identifiers of the standard interfaces.
#include <cstring>

#include "tessra/automation.h"

bool IsEqualGUID(REFGUID a, REFGUID b) {
  return a.Data1 == b.Data1 && a.Data2 == b.Data2 && a.Data3 == b.Data3 &&
         std::memcmp(a.Data4, b.Data4, sizeof a.Data4) == 0;
}

// Every standard OLE interface id shares the tail C000-000000000046.
#define TESSRA_OLE_IID(d1)                               \
  {                                                      \
    d1, 0x0000, 0x0000, { 0xC0, 0, 0, 0, 0, 0, 0, 0x46 } \
  }

const IID IID_NULL = {0, 0, 0, {0, 0, 0, 0, 0, 0, 0, 0}};
const IID IID_IUnknown = TESSRA_OLE_IID(0x00000000);
const IID IID_IDispatch = TESSRA_OLE_IID(0x00020400);
const IID IID_IEnumVARIANT = TESSRA_OLE_IID(0x00020404);
const IID IID_IClassFactory = TESSRA_OLE_IID(0x00000001);
