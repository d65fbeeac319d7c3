// libFuzzer entry: opens arbitrary bytes as an exchange file (leniently and
// strictly) and, when the open succeeds, decodes every attribute of every
// instance and runs each query once.

#include <cstddef>
#include <cstdint>
#include <string>

#include "tessra/reader/model.h"

using namespace tessra::reader;

namespace {

void walk(const Model& m, const Value& v, int depth) {
  switch (v.kind()) {
    case ValueKind::String: {
      std::string s;
      decode_string(v.raw(), s);
      break;
    }
    case ValueKind::Binary:
      (void)v.binary_bytes();
      break;
    case ValueKind::Enumeration:
      (void)v.logical();
      break;
    case ValueKind::Reference:
      (void)m.resolve(v);
      break;
    case ValueKind::Typed:
      (void)m.typed_value_type(v);
      walk(m, v.inner(), depth + 1);
      break;
    case ValueKind::List:
      for (Value e = v.first(); !e.is_missing(); e = e.next_sibling()) walk(m, e, depth + 1);
      (void)v.at(v.size() / 2);
      break;
    default:
      (void)v.real();
      (void)v.integer();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The fuzzer's buffer is exactly `size` bytes: any read past it is
  // reported.
  const char* bytes = reinterpret_cast<const char*>(data);
  std::string text;
  decode_string(std::string_view(bytes, size), text);

  OpenOptions strict;
  strict.strict = true;
  (void)Model::open_view(bytes, size, "fuzz.ifc", strict);

  OpenResult r = Model::open_view(bytes, size, "fuzz.ifc");
  if (!r.model) return 0;
  const Model& m = *r.model;
  Record rec;
  for (InstanceIndex i = 0; i < m.size(); ++i) {
    if (!m.decode(i, rec)) __builtin_trap();  // the open vouched for every record
    const EntityType t = m.entity_type(i);
    for (std::size_t k = 0; k < rec.size() + 1; ++k) walk(m, rec[k], 0);
    if (t) {
      for (std::size_t k = 0; k < t.attribute_count(); ++k) (void)t.attribute(k).type.name();
    }
    (void)m.referrers(i);
    (void)m.type_name(i);
  }
  for (const FileType& t : m.file_types()) {
    (void)m.instances_of(t.entity);
    (void)m.instances_named(t.name);
  }
  (void)m.find_global_id("2O2Fr$t4X7Zf8NOew3FLOH");
  (void)m.find(1);
  return 0;
}
