// One-dimensional SAFEARRAY: a descriptor, a zeroed element block, a lock
// count that keeps the block alive while someone walks it, and element
// ownership (BSTRs freed, interfaces released, VARIANTs cleared on destroy).
#include <cstdlib>
#include <cstring>

#include "tessra/automation.h"

// Answers the byte size that SafeArrayCreateVector stores in cbElements; release_elements and
// SafeArrayCopy compare cbElements against it to tell arrays laid out here from other descriptors.
// A 0, as for VT_EMPTY or VT_DECIMAL, makes SafeArrayCreateVector refuse the type.
size_t safearray_element_size(VARTYPE vt) {
  switch (vt) {
    case VT_I1:
    case VT_UI1:
      return 1;
    case VT_I2:
    case VT_BOOL:
      return 2;
    case VT_I4:
    case VT_R4:
    case VT_ERROR:
      return 4;
    case VT_R8:
    case VT_CY:
    case VT_DATE:
      return 8;
    case VT_BSTR:
      return sizeof(BSTR);
    case VT_DISPATCH:
    case VT_UNKNOWN:
      return sizeof(IUnknown*);
    case VT_VARIANT:
      return sizeof(VARIANT);
    default:
      return 0;
  }
}

namespace {

// Only the four types whose elements own something get a flag; release_elements relies on 0 to
// skip plain data.
USHORT features_of(VARTYPE vt) {
  switch (vt) {
    case VT_BSTR:
      return FADF_BSTR;
    case VT_UNKNOWN:
      return FADF_UNKNOWN;
    case VT_DISPATCH:
      return FADF_DISPATCH;
    case VT_VARIANT:
      return FADF_VARIANT;
    default:
      return 0;
  }
}

// Position of element `index`, or nullptr when it lies outside dimension 1.
void* element_at(const SAFEARRAY* psa, int64_t index) {
  // The subtraction is done in 64 bits so that extreme indices and bounds cannot overflow; with
  // lLbound 1 and 3 elements, index 3 gives offset 2 and index 4 gives offset 3, which is
  // rejected.
  const int64_t offset = index - psa->rgsabound[0].lLbound;
  if (psa->cDims != 1 || !psa->pvData || offset < 0 || offset >= psa->rgsabound[0].cElements) {
    return nullptr;
  }
  return static_cast<char*>(psa->pvData) + offset * psa->cbElements;
}

// Gives up what each element owns; the element block itself stays.
void release_elements(SAFEARRAY* psa) {
  if (!psa->pvData || features_of(psa->vt) == 0) return;           // plain data owns nothing
  if (psa->cbElements != safearray_element_size(psa->vt)) return;  // not laid out by us
  for (ULONG i = 0; i < psa->rgsabound[0].cElements; ++i) {
    void* at = static_cast<char*>(psa->pvData) + size_t{i} * psa->cbElements;
    if (psa->vt == VT_BSTR) {
      SysFreeString(*static_cast<BSTR*>(at));
    } else if (psa->vt == VT_VARIANT) {
      VariantClear(static_cast<VARIANT*>(at));
    } else if (IUnknown* unk = *static_cast<IUnknown**>(at)) {
      unk->Release();
    }
  }
}

}  // namespace

SAFEARRAY* SafeArrayCreateVector(VARTYPE vt, LONG lLbound, ULONG cElements) {
  const size_t size = safearray_element_size(vt);
  if (size == 0) return nullptr;
  // The upper bound (lower + count - 1) has to be a LONG as well.
  const int64_t upper = int64_t{lLbound} + cElements - 1;
  if (upper > INT32_MAX || upper < INT32_MIN) return nullptr;
  // calloc leaves cLocks at 0 and every descriptor field unset until filled below.
  auto* psa = static_cast<SAFEARRAY*>(std::calloc(1, sizeof(SAFEARRAY)));
  if (!psa) return nullptr;
  // With no elements pvData stays null, which element_at, release_elements and SafeArrayCopy each
  // treat as an empty array. The zeroed block means BSTR and interface slots start as null.
  if (cElements > 0) {
    psa->pvData = std::calloc(cElements, size);
    if (!psa->pvData) {
      std::free(psa);
      return nullptr;
    }
  }
  psa->cDims = 1;
  psa->fFeatures = features_of(vt);
  psa->cbElements = static_cast<ULONG>(size);
  psa->rgsabound[0].cElements = cElements;
  psa->rgsabound[0].lLbound = lLbound;
  psa->vt = vt;
  return psa;
}

HRESULT SafeArrayDestroy(SAFEARRAY* psa) {
  if (!psa) return S_OK;
  // A locked array is left intact; each SafeArrayLock needs a matching SafeArrayUnlock before
  // destroying succeeds.
  if (psa->cLocks > 0) return DISP_E_ARRAYISLOCKED;
  release_elements(psa);
  std::free(psa->pvData);
  std::free(psa);
  return S_OK;
}

HRESULT SafeArrayCopy(SAFEARRAY* psa, SAFEARRAY** ppsaOut) {
  if (!ppsaOut) return E_INVALIDARG;
  *ppsaOut = nullptr;
  if (!psa) return S_OK;
  // Only arrays whose layout matches SafeArrayCreateVector can be copied element by element.
  if (psa->cDims != 1 || psa->cbElements != safearray_element_size(psa->vt)) return E_INVALIDARG;
  const SAFEARRAYBOUND bound = psa->rgsabound[0];
  SAFEARRAY* copy = SafeArrayCreateVector(psa->vt, bound.lLbound, bound.cElements);
  if (!copy) return E_OUTOFMEMORY;
  if (!psa->pvData) {
    *ppsaOut = copy;
    return S_OK;
  }
  if (psa->vt != VT_BSTR && psa->vt != VT_VARIANT) {
    // Plain values copy bitwise; interface pointers are copied the same way and then AddRef'd, so
    // source and copy each hold their own reference.
    std::memcpy(copy->pvData, psa->pvData, size_t{bound.cElements} * psa->cbElements);
    if (psa->vt == VT_UNKNOWN || psa->vt == VT_DISPATCH) {
      auto** items = static_cast<IUnknown**>(copy->pvData);
      for (ULONG i = 0; i < bound.cElements; ++i) {
        if (items[i]) items[i]->AddRef();
      }
    }
    *ppsaOut = copy;
    return S_OK;
  }
  for (ULONG i = 0; i < bound.cElements; ++i) {
    HRESULT hr = S_OK;
    if (psa->vt == VT_BSTR) {
      BSTR from = static_cast<BSTR*>(psa->pvData)[i];
      BSTR& to = static_cast<BSTR*>(copy->pvData)[i];
      // A null BSTR stays null, since the copy's slot is already zero; only a failed allocation of
      // a non-null string fails the copy.
      if (from && !(to = SysAllocStringLen(from, SysStringLen(from)))) hr = E_OUTOFMEMORY;
    } else {
      hr = VariantCopy(&static_cast<VARIANT*>(copy->pvData)[i],
                       &static_cast<const VARIANT*>(psa->pvData)[i]);
    }
    if (FAILED(hr)) {
      // Destroying the partial copy releases the elements copied so far together with the block.
      SafeArrayDestroy(copy);
      return hr;
    }
  }
  *ppsaOut = copy;
  return S_OK;
}

HRESULT SafeArrayGetLBound(SAFEARRAY* psa, UINT nDim, LONG* plLbound) {
  if (!psa || !plLbound) return E_INVALIDARG;
  if (nDim != 1 || psa->cDims != 1) return DISP_E_BADINDEX;
  *plLbound = psa->rgsabound[0].lLbound;
  return S_OK;
}

HRESULT SafeArrayGetUBound(SAFEARRAY* psa, UINT nDim, LONG* plUbound) {
  if (!psa || !plUbound) return E_INVALIDARG;
  if (nDim != 1 || psa->cDims != 1) return DISP_E_BADINDEX;
  // Computed in 64 bits; an empty array with lLbound 0 answers -1.
  const int64_t upper = int64_t{psa->rgsabound[0].lLbound} + psa->rgsabound[0].cElements - 1;
  if (upper > INT32_MAX || upper < INT32_MIN) return DISP_E_OVERFLOW;  // hand-made descriptor
  *plUbound = static_cast<LONG>(upper);
  return S_OK;
}

HRESULT SafeArrayLock(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  // The count is capped rather than allowed to wrap to 0, which would let SafeArrayDestroy free a
  // locked array.
  if (psa->cLocks == UINT32_MAX) return E_UNEXPECTED;
  ++psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayUnlock(SAFEARRAY* psa) {
  if (!psa) return E_INVALIDARG;
  if (psa->cLocks == 0) return E_UNEXPECTED;
  --psa->cLocks;
  return S_OK;
}

HRESULT SafeArrayPtrOfIndex(SAFEARRAY* psa, LONG* rgIndices, void** ppvData) {
  if (!psa || !rgIndices || !ppvData) return E_INVALIDARG;
  // Only rgIndices[0] is read, since element_at rejects anything but one dimension.
  void* at = element_at(psa, rgIndices[0]);
  if (!at) return DISP_E_BADINDEX;
  *ppvData = at;
  return S_OK;
}

HRESULT SafeArrayGetVartype(SAFEARRAY* psa, VARTYPE* pvt) {
  if (!psa || !pvt) return E_INVALIDARG;
  *pvt = psa->vt;
  return S_OK;
}

// A null array answers 0 dimensions instead of failing.
UINT SafeArrayGetDim(SAFEARRAY* psa) { return psa ? psa->cDims : 0; }
