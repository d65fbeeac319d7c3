// Walking model-server collections through their IEnumVARIANT.
#ifndef TESSRA_BRIDGE_ENUMERATION_H
#define TESSRA_BRIDGE_ENUMERATION_H

#include <ruby.h>

#include "bridge/dispatch.h"

// The collection's enumerator, one reference owned by the caller. Raises
// RuntimeError on failure; never returns null.
IEnumVARIANT* get_enumerator(const DispHandle* collection);
// Releases an enumerator passed as a VALUE; the cleanup of rb_ensure.
VALUE release_enumerator(VALUE enumerator);

// What the members of a collection are wrapped as.
enum class MemberKind { kEntity, kAttribute };
// Yields every member of the collection wrapper self, wrapped as kind, and
// returns nil. The enumerator and the element in hand are released on every
// path: normal end, break, raise.
VALUE each_member(VALUE self, MemberKind kind);

// The size function of the Enumerator that each returns without a block:
// the collection's "Count".
VALUE collection_size(VALUE self, VALUE args, VALUE enumerator);

#endif  // TESSRA_BRIDGE_ENUMERATION_H
