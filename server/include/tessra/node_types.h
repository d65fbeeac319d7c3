// Node-type codes: the kind of an attribute value as the model server
// reports it through "NodeType" and "AggNodeType". The server writes them,
// the Ruby extension steers its conversions by them and publishes them as
// the NT_ constants.
#ifndef TESSRA_NODE_TYPES_H
#define TESSRA_NODE_TYPES_H

#include <cstdint>

namespace tessra {

enum NodeCode : std::int32_t {
  kNodeNone = 0,  // nothing is known
  kNodeInteger = 1,
  kNodeFloat = 2,
  kNodeBoolean = 3,
  kNodeLogical = 4,
  kNodeString = 5,
  kNodeOid = 6,
  kNodeReal = 7,  // published as NT_DOUBLE
  kNodeBinary = 15,
  kNodeEnumeration = 16,
  kNodeEntity = 18,
  kNodeSelect = 19,
  kNodeAggregate = 20,
};

}  // namespace tessra

#endif  // TESSRA_NODE_TYPES_H
