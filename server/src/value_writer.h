// Attribute values as VARIANTs, and the node-type codes that describe them.
#ifndef TESSRA_SERVER_VALUE_WRITER_H
#define TESSRA_SERVER_VALUE_WRITER_H

#include <cstdint>
#include <string_view>

#include "design_object.h"
#include "tessra/node_types.h"
#include "tessra/reader/value.h"

namespace tessra::server {

struct NodeKinds {
  int32_t node = kNodeNone;  // kind of the attribute ("NodeType")
  int32_t agg = kNodeNone;   // kind of its members, or of the value ("AggNodeType")
};

// Converts values of one design's instances. A value is converted by its
// declared type where it fits that type, and as the file writes it where it
// does not (or where the type is not known).
class ValueWriter {
 public:
  explicit ValueWriter(DesignObject* design) : design_(design), model_(design->model()) {}

  // Converts value `v` declared as `declared` into `out` (empty on entry).
  // With out == nullptr the value is only classified; nothing is allocated.
  HRESULT write(reader::Value v, reader::TypeInfo declared, VARIANT* out, NodeKinds* kinds) {
    return write_value(v, declared, false, out, kinds);
  }

  // Members of an aggregate value, 1 for any other set value, 0 when unset.
  static int32_t size(reader::Value v);
  // Type name of the value held: the entity type of a reference, the type
  // of a typed value, or the declared type when that has a name; "" when
  // the value is unset or its type has no name.
  std::string_view type_name(reader::Value v, reader::TypeInfo declared) const;

 private:
  HRESULT write_value(reader::Value v, reader::TypeInfo declared, bool nested, VARIANT* out,
                      NodeKinds* kinds);
  HRESULT as_written(reader::Value v, bool nested, VARIANT* out, NodeKinds* kinds);
  HRESULT aggregate(reader::Value list, reader::TypeInfo element, bool nested, VARIANT* out,
                    int32_t* member_code);
  HRESULT written_list(reader::Value list, bool nested, VARIANT* out, int32_t* member_code);
  HRESULT references(reader::Value list, bool nested, VARIANT* out);
  HRESULT variant_array(reader::Value list, reader::TypeInfo element, bool as_written,
                        VARIANT* out);
  HRESULT simple_array(reader::Value list, reader::TypeKind kind, VARIANT* out);

  DesignObject* design_;
  const reader::Model& model_;
};

// The base type a declared type resolves to (defined types followed to
// their underlying type).
reader::TypeInfo base_type(reader::TypeInfo t);
// Code of a declared type kind.
int32_t node_code(reader::TypeKind kind);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_VALUE_WRITER_H
