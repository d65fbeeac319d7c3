/*
 * Walks a CollectionObject by position, calling count() and item() on each step instead of copying
 * the members, and keeps the collection through a Ref for as long as any enumerator or clone
 * exists. answer_enumerator hands a fresh enumerator to a DISPID_NEWENUM caller.
 */
#include "collection.h"

#include <new>

namespace tessra::server {

namespace {

class Enumerator final : public IEnumVARIANT {
 public:
  Enumerator(CollectionObject* collection, ULONG position)
      : collection_(Ref<CollectionObject>::share(collection)), position_(position) {}

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (ppv == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IEnumVARIANT) {
      *ppv = static_cast<IEnumVARIANT*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return refs_.fetch_add(1, std::memory_order_relaxed) + 1; }
  ULONG Release() override {
    ULONG left = refs_.fetch_sub(1, std::memory_order_acq_rel) - 1;
    if (left == 0) delete this;
    return left;
  }

  HRESULT Next(ULONG celt, VARIANT* rgVar, ULONG* pCeltFetched) override {
    if (pCeltFetched) *pCeltFetched = 0;
    if (celt > 0 && rgVar == nullptr) return E_POINTER;
    ULONG total = collection_->count();
    ULONG fetched = 0;
    // On a failed item the members already fetched are cleared and the failure is returned with
    // *pCeltFetched left at 0; fetching fewer than celt members gives S_FALSE.
    while (fetched < celt && position_ < total) {
      VariantInit(&rgVar[fetched]);
      HRESULT hr = collection_->item(position_, &rgVar[fetched]);
      if (FAILED(hr)) {
        for (ULONG i = 0; i < fetched; ++i) VariantClear(&rgVar[i]);
        return hr;
      }
      ++position_;
      ++fetched;
    }
    if (pCeltFetched) *pCeltFetched = fetched;
    return fetched == celt ? S_OK : S_FALSE;
  }
  HRESULT Skip(ULONG celt) override {
    ULONG total = collection_->count();
    // A position past the end counts as no members left. Example: 5 members, position 3, Skip(4):
    // 2 are left, so the position moves to 5 and S_FALSE is returned.
    ULONG left = total - (position_ < total ? position_ : total);
    if (celt > left) {
      position_ = total;
      return S_FALSE;
    }
    position_ += celt;
    return S_OK;
  }
  HRESULT Reset() override {
    position_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumVARIANT** ppEnum) override {
    if (ppEnum == nullptr) return E_POINTER;
    *ppEnum = new (std::nothrow) Enumerator(collection_.get(), position_);
    return *ppEnum ? S_OK : E_OUTOFMEMORY;
  }

 private:
  // Private so that only Release deletes the object.
  ~Enumerator() = default;

  Ref<CollectionObject> collection_;
  ULONG position_;
  // Starts at 1: the reference handed out by new belongs to the creator.
  std::atomic<ULONG> refs_{1};
};

}  // namespace

HRESULT create_enumerator(CollectionObject* collection, IEnumVARIANT** out) {
  *out = new (std::nothrow) Enumerator(collection, 0);
  return *out ? S_OK : E_OUTOFMEMORY;
}

HRESULT CollectionObject::answer_enumerator(Call& call) {
  HRESULT hr = call.expect_get();
  if (FAILED(hr)) return hr;
  IEnumVARIANT* e;
  if (FAILED(hr = create_enumerator(this, &e))) return hr;
  if (VARIANT* r = call.result()) {
    r->vt = VT_UNKNOWN;
    r->punkVal = e;
  } else {
    // Without a result slot the new enumerator is released at once so it does not outlive the
    // call.
    e->Release();
  }
  return S_OK;
}

}  // namespace tessra::server
