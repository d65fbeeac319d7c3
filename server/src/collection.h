// Collections of the model server (entities, attributes) and the enumerator
// that walks them.
#ifndef TESSRA_SERVER_COLLECTION_H
#define TESSRA_SERVER_COLLECTION_H

#include "dispatch_object.h"

namespace tessra::server {

// A fixed, ordered list of members that an enumerator can walk.
class CollectionObject : public DispatchObject {
 public:
  virtual ULONG count() const = 0;
  // Member `index` (from 0, below count()) into `out`, which is empty.
  virtual HRESULT item(ULONG index, VARIANT* out) = 0;

 protected:
  using DispatchObject::DispatchObject;
  // The answer of DISPID_NEWENUM: a new enumerator as VT_UNKNOWN.
  HRESULT answer_enumerator(Call& call);
};

// A new enumerator over `collection`, positioned before its first member.
HRESULT create_enumerator(CollectionObject* collection, IEnumVARIANT** out);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_COLLECTION_H
