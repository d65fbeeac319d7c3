// Registers the schema modules from the static tables of
// generated/schema_tables.h: per schema its enumeration modules, then its
// entity classes in definition order, each under its superclass, including
// its helper module and carrying one arity-0 reader per own attribute. The
// four legacy schemas register at load; IFC4 when asked.
#include "schema/schema_binding.h"

#include <array>
#include <cstddef>
#include <cstring>
#include <utility>

#include "bridge/dispatch.h"
#include "schema/generated/schema_tables.h"

namespace {

using namespace schema_tables;

constexpr const char* text(uint16_t id) { return kText + kTextOffset[id]; }

constexpr long text_length(uint16_t id) {
  return static_cast<long>(kTextOffset[id + 1] - kTextOffset[id] - 1);
}

constexpr bool is_string(uint16_t id) { return id < kStringCount; }

// Every index in the tables points inside the table it names, every string is
// NUL-terminated where its offset says it ends, and a superclass row comes
// before its subclass in the same schema. Checked when compiling, so the
// registration loop below can index without checks of its own.
constexpr bool tables_are_consistent() {
  if (kTextOffset[0] != 0 || kTextOffset[kStringCount] + 1 != sizeof(kText)) return false;
  for (std::size_t i = 0; i < kStringCount; ++i) {
    if (kTextOffset[i + 1] <= kTextOffset[i] + 1) return false;  // no empty names
    if (kText[kTextOffset[i + 1] - 1] != '\0') return false;
  }
  for (const AttributeRow& a : kAttributes) {
    if (!is_string(a.name) || !is_string(a.method)) return false;
  }
  std::size_t next_enum = 0;
  std::size_t next_class = 0;
  bool slot_taken[kSchemaSlots] = {};
  for (const SchemaRow& s : kSchemas) {
    if (!is_string(s.module_name) || s.schema_id < 1 || s.schema_id >= kSchemaSlots) return false;
    if (slot_taken[s.schema_id]) return false;
    slot_taken[s.schema_id] = true;
    if (s.first_enum != next_enum || s.first_class != next_class) return false;
    next_enum += s.enum_count;
    next_class += s.class_count;
    if (next_enum > kEnumCount || next_class > kClassCount) return false;
    for (std::size_t e = s.first_enum; e < next_enum; ++e) {
      const EnumRow& row = kEnums[e];
      if (!is_string(row.name) || row.literal_count == 0) return false;
      if (std::size_t{row.first_literal} + row.literal_count > kLiteralCount) return false;
      for (std::size_t l = row.first_literal; l < row.first_literal + row.literal_count; ++l) {
        if (!is_string(kLiterals[l])) return false;
      }
    }
    for (std::size_t c = s.first_class; c < next_class; ++c) {
      const ClassRow& row = kClasses[c];
      if (!is_string(row.name) || !is_string(row.helper)) return false;
      if (row.superclass != kNoSuperclass &&
          (row.superclass < s.first_class || row.superclass >= c)) {
        return false;
      }
      if (std::size_t{row.first_attribute} + row.attribute_count > kClassAttributeCount)
        return false;
      for (std::size_t a = row.first_attribute; a < row.first_attribute + row.attribute_count;
           ++a) {
        if (kClassAttributes[a] >= kAttributeCount) return false;
      }
    }
  }
  return next_enum == kEnumCount && next_class == kClassCount;
}
static_assert(tables_are_consistent(), "schema tables are inconsistent; rerun generate_tables.rb");

// One reader routine per distinct attribute name: routine I asks the
// attribute getter for attribute I exactly as the schema spells it.
template <std::size_t I>
VALUE read_attribute(VALUE self) {
  return attribute_value(self, text(kAttributes[I].name));
}

using Reader = VALUE (*)(VALUE);

template <std::size_t... I>
constexpr std::array<Reader, sizeof...(I)> make_readers(std::index_sequence<I...>) {
  return {{&read_attribute<I>...}};
}

constexpr std::array<Reader, kAttributeCount> kReaders =
    make_readers(std::make_index_sequence<kAttributeCount>{});

// Enumeration modules under the schema module, each literal a constant
// holding its own new String.
void define_enumerations(VALUE schema_module, const SchemaRow& schema) {
  for (std::size_t e = schema.first_enum; e < schema.first_enum + schema.enum_count; ++e) {
    const EnumRow& row = kEnums[e];
    VALUE module = rb_define_module_under(schema_module, text(row.name));
    for (std::size_t l = row.first_literal; l < row.first_literal + row.literal_count; ++l) {
      const uint16_t literal = kLiterals[l];
      rb_define_const(module, text(literal), rb_utf8_str_new(text(literal), text_length(literal)));
    }
  }
}

// Entity classes in definition order. `classes` is a Ruby Array of the
// schema's classes by row (first_class first), so that a class the garbage
// collector moves while the registration runs is still found; a superclass
// row is always filled before its subclasses are reached.
void define_classes(VALUE schema_module, const SchemaRow& schema, VALUE entity_class,
                    const ID* method_ids, VALUE classes) {
  for (std::size_t c = schema.first_class; c < schema.first_class + schema.class_count; ++c) {
    const ClassRow& row = kClasses[c];
    VALUE helper = rb_define_module(text(row.helper));
    VALUE superclass = row.superclass == kNoSuperclass
                           ? entity_class
                           : rb_ary_entry(classes, long(row.superclass - schema.first_class));
    VALUE klass = rb_define_class_under(schema_module, text(row.name), superclass);
    rb_include_module(klass, helper);
    for (std::size_t a = row.first_attribute; a < row.first_attribute + row.attribute_count; ++a) {
      const uint16_t attribute = kClassAttributes[a];
      rb_define_method_id(klass, method_ids[attribute], kReaders[attribute], 0);
    }
    rb_ary_push(classes, klass);
  }
}

// Method names are interned when a class first needs them, so that names
// only a schema registered on request uses cost nothing at load. Static
// storage: an exception raised by the interpreter while defining unwinds
// past the registration frames, which must not own anything that needs a
// destructor.
ID method_ids[kAttributeCount];

VALUE register_schema(const SchemaRow& schema, VALUE entity_class) {
  for (std::size_t c = schema.first_class; c < schema.first_class + schema.class_count; ++c) {
    const ClassRow& row = kClasses[c];
    for (std::size_t a = row.first_attribute; a < row.first_attribute + row.attribute_count; ++a) {
      const uint16_t attribute = kClassAttributes[a];
      if (method_ids[attribute] == 0) {
        method_ids[attribute] =
            rb_intern2(text(kAttributes[attribute].method), text_length(kAttributes[attribute].method));
      }
    }
  }
  VALUE schema_module = rb_define_module(text(schema.module_name));
  define_enumerations(schema_module, schema);
  VALUE classes = rb_ary_new_capa(long(schema.class_count));
  define_classes(schema_module, schema, entity_class, method_ids, classes);
  RB_GC_GUARD(classes);
  return schema_module;
}

}  // namespace

void register_schemas(VALUE entity_class, VALUE out[kSchemaSlots]) {
  for (const SchemaRow& schema : kSchemas) {
    if (!schema.on_request) out[schema.schema_id] = register_schema(schema, entity_class);
  }
}

int32_t register_schema_on_request(const char* module_name, VALUE entity_class,
                                   VALUE out[kSchemaSlots]) {
  for (const SchemaRow& schema : kSchemas) {
    if (!schema.on_request || std::strcmp(text(schema.module_name), module_name) != 0) continue;
    if (NIL_P(out[schema.schema_id])) out[schema.schema_id] = register_schema(schema, entity_class);
    return schema.schema_id;
  }
  return 0;
}
