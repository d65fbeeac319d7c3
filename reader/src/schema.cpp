/*
 * Resolves names and indices against static schema tables and returns small handles. Schema wraps
 * one SchemaTables. get maps a SchemaId to a slot of a fixed array, and find matches a schema name
 * without regard to case. TypeInfo and EntityType pair a schema pointer with a 16-bit row index
 * and read their row only on demand. Their accessors check valid() and otherwise return an empty
 * handle, zero or an empty view. Type and entity lookup by name binary-searches tables that must
 * be sorted in compare_nocase order, while attribute and literal lookup walk their lists.
 */
#include "tessra/reader/schema.h"

#include <algorithm>

namespace tessra::reader {

namespace tables {
extern const SchemaTables kSchemaIfc20;
extern const SchemaTables kSchemaIfc2x;
extern const SchemaTables kSchemaIfc2x2;
extern const SchemaTables kSchemaIfc2x3;
extern const SchemaTables kSchemaIfc4;
}  // namespace tables

namespace {

// Only ASCII a-z are folded. Every other byte, including bytes above 0x7F, compares as it is.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 32) : c; }

const Schema kSchemas[] = {
    {SchemaId::Ifc20Longform, &tables::kSchemaIfc20},
    {SchemaId::Ifc2x, &tables::kSchemaIfc2x},
    {SchemaId::Ifc2x2, &tables::kSchemaIfc2x2},
    {SchemaId::Ifc2x3, &tables::kSchemaIfc2x3},
    {SchemaId::Ifc4, &tables::kSchemaIfc4},
};

}  // namespace

// Compares as unsigned bytes after folding case. When one string is a prefix of the other, the
// shorter one sorts first: "IfcWall" against "IFCWALLTYPE" matches for 7 bytes, then 7 < 11 gives
// -1.
int compare_nocase(std::string_view a, std::string_view b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    const unsigned char x = static_cast<unsigned char>(upper(a[i]));
    const unsigned char y = static_cast<unsigned char>(upper(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool equals_nocase(std::string_view a, std::string_view b) {
  // A size mismatch settles the answer before any byte is compared.
  return a.size() == b.size() && compare_nocase(a, b) == 0;
}

// ---------------------------------------------------------------- Schema

const Schema& Schema::get(SchemaId id) { return kSchemas[static_cast<int>(id) - 1]; }

// Linear scan over the five entries. Returns null when no schema name matches.
const Schema* Schema::find(std::string_view name) {
  for (const Schema& s : kSchemas) {
    if (equals_nocase(s.name(), name)) return &s;
  }
  return nullptr;
}

EntityType Schema::entity(std::size_t i) const {
  // An index out of range yields an empty handle instead of reading past the table.
  return i < entity_count() ? EntityType(this, static_cast<std::uint16_t>(i)) : EntityType();
}

TypeInfo Schema::type(std::size_t i) const {
  return i < type_count() ? TypeInfo(this, static_cast<std::uint16_t>(i)) : TypeInfo();
}

EntityType Schema::find_entity(std::string_view name) const {
  const tables::EntityRow* first = tables_->entities;
  const tables::EntityRow* last = first + tables_->entity_count;
  // std::lower_bound needs the entity rows sorted by compare_nocase of their names. It finds the
  // first row that does not sort before name.
  const tables::EntityRow* it = std::lower_bound(
      first, last, name, [this](const tables::EntityRow& row, std::string_view key) {
        return compare_nocase(string_at(row.name), key) < 0;
      });
  // The landing row may only be the next name in order, for example "IfcWall" for the key
  // "IFCWAL". The equality test then rejects it.
  if (it != last && equals_nocase(string_at(it->name), name)) {
    return EntityType(this, static_cast<std::uint16_t>(it - first));
  }
  return EntityType();
}

TypeInfo Schema::find_type(std::string_view name) const {
  const std::uint16_t* first = tables_->named_types;
  const std::uint16_t* last = first + tables_->named_type_count;
  // named_types holds type row indices sorted by type name, so the search runs over indices and
  // reads each name through types.
  const std::uint16_t* it =
      std::lower_bound(first, last, name, [this](std::uint16_t t, std::string_view key) {
        return compare_nocase(string_at(tables_->types[t].name), key) < 0;
      });
  if (it != last && equals_nocase(string_at(tables_->types[*it].name), name)) {
    return TypeInfo(this, *it);
  }
  // When no named type matches, an entity name is tried next and resolves to the entity's type
  // row.
  if (EntityType e = find_entity(name)) return e.as_type();
  return TypeInfo();
}

// ---------------------------------------------------------------- TypeInfo

const tables::TypeRow& TypeInfo::row() const { return schema_->tables().types[index_]; }

TypeKind TypeInfo::kind() const { return valid() ? row().kind : TypeKind::Unknown; }

std::string_view TypeInfo::name() const {
  return valid() ? schema_->string_at(row().name) : std::string_view();
}

bool TypeInfo::is_named() const { return valid() && (row().flags & tables::kTypeNamed) != 0; }

bool TypeInfo::is_aggregate() const {
  switch (kind()) {
    case TypeKind::List:
    case TypeKind::Set:
    case TypeKind::Bag:
    case TypeKind::Array:
      return valid();
    default:
      return false;
  }
}

TypeInfo TypeInfo::element() const {
  // For aggregates, row().ref is the element type's index.
  return is_aggregate() ? TypeInfo(schema_, row().ref) : TypeInfo();
}
std::int32_t TypeInfo::lower_bound() const { return is_aggregate() ? row().lower : 0; }
std::int32_t TypeInfo::upper_bound() const { return is_aggregate() ? row().upper : 0; }
bool TypeInfo::unique_elements() const {
  return is_aggregate() && (row().flags & tables::kTypeUnique) != 0;
}
bool TypeInfo::optional_elements() const {
  return is_aggregate() && (row().flags & tables::kTypeOptionalItems) != 0;
}

EntityType TypeInfo::entity() const {
  return kind() == TypeKind::Entity && valid() ? EntityType(schema_, row().ref) : EntityType();
}

std::size_t TypeInfo::literal_count() const {
  return kind() == TypeKind::Enumeration && valid() ? row().count : 0;
}

std::string_view TypeInfo::literal(std::size_t i) const {
  if (i >= literal_count()) return {};
  // The literals of an enumeration are count consecutive slots starting at ref. With ref 10 and
  // count 3 they are slots 10, 11 and 12.
  return schema_->string_at(schema_->tables().literals[row().ref + i]);
}

// Returns the literal's position, or -1 when the text is absent or the type is not an enumeration.
int TypeInfo::find_literal(std::string_view text) const {
  const std::size_t n = literal_count();
  for (std::size_t i = 0; i < n; ++i) {
    if (equals_nocase(literal(i), text)) return static_cast<int>(i);
  }
  return -1;
}

std::size_t TypeInfo::member_count() const {
  return kind() == TypeKind::Select && valid() ? row().count : 0;
}

TypeInfo TypeInfo::member(std::size_t i) const {
  if (i >= member_count()) return TypeInfo();
  // Select members use the same layout as literals: count consecutive slots of members starting at
  // ref.
  return TypeInfo(schema_, schema_->tables().members[row().ref + i]);
}

// t is accepted when it equals a member, when it is an entity subtype of an entity member, or when
// a nested select member accepts it. Handles from different schemas never match.
bool TypeInfo::select_accepts(TypeInfo t) const {
  if (!t.valid() || t.schema_ != schema_) return false;
  // Selects nest only a few levels in the IFC schemas; the depth bound
  // keeps a malformed table from recursing without end.
  struct Walk {
    static bool run(TypeInfo sel, TypeInfo t, int depth) {
      // Past 16 nested levels the walk gives up and answers false.
      if (depth > 16) return false;
      const std::size_t n = sel.member_count();
      for (std::size_t i = 0; i < n; ++i) {
        const TypeInfo m = sel.member(i);
        if (m == t) return true;
        if (m.kind() == TypeKind::Entity && t.kind() == TypeKind::Entity &&
            t.entity().is_subtype_of(m.entity())) {
          return true;
        }
        if (m.kind() == TypeKind::Select && run(m, t, depth + 1)) return true;
      }
      return false;
    }
  };
  return Walk::run(*this, t, 0);
}

TypeInfo TypeInfo::underlying() const {
  return valid() ? TypeInfo(schema_, row().underlying) : TypeInfo();
}

// -------------------------------------------------------------- EntityType

const tables::EntityRow& EntityType::row() const { return schema_->tables().entities[index_]; }

std::string_view EntityType::name() const {
  return valid() ? schema_->string_at(row().name) : std::string_view();
}

EntityType EntityType::supertype() const {
  return valid() ? EntityType(schema_, row().supertype) : EntityType();
}

bool EntityType::is_abstract() const {
  return valid() && (row().flags & tables::kEntityAbstract) != 0;
}

bool EntityType::attributes_known() const {
  return valid() && (row().flags & tables::kEntityAttributesKnown) != 0;
}

bool EntityType::is_subtype_of(EntityType other) const {
  if (!valid() || !other.valid() || schema_ != other.schema_) return false;
  // The chain is at most as long as the number of entity types; the
  // counter guards against a cyclic table.
  EntityType t = *this;
  // The walk starts at the entity itself, so an entity counts as a subtype of itself. It stops
  // when the supertype handle is invalid or after entity_count + 1 steps.
  for (std::size_t steps = 0; t.valid() && steps <= schema_->entity_count(); ++steps) {
    if (t.index_ == other.index_) return true;
    t = t.supertype();
  }
  return false;
}

TypeInfo EntityType::as_type() const {
  return valid() ? TypeInfo(schema_, row().type) : TypeInfo();
}

std::size_t EntityType::own_attribute_count() const {
  // An entity whose attribute list is not known reports no own attributes.
  return valid() && attributes_known() ? row().own_count : 0;
}

namespace {
// derived comes from the flat entry that names this row, not from the attribute row itself.
AttributeInfo make_attribute(const Schema* s, std::uint16_t row, bool derived) {
  const tables::AttributeRow& a = s->tables().attributes[row];
  AttributeInfo info;
  info.name = s->string_at(a.name);
  info.type = TypeInfo(s, a.type);
  info.optional = a.optional != 0;
  info.derived = derived;
  info.row = row;
  return info;
}
}  // namespace

AttributeInfo EntityType::own_attribute(std::size_t i) const {
  if (i >= own_attribute_count()) return AttributeInfo();
  // Own attributes close the flattened list of the type.
  return attribute(row().all_count - row().own_count + i);
}

std::size_t EntityType::attribute_count() const { return valid() ? row().all_count : 0; }

AttributeInfo EntityType::attribute(std::size_t i) const {
  if (i >= attribute_count()) return AttributeInfo();
  // Each flat entry packs an attribute row index with the kFlatDerived bit. The bit is masked off
  // to get the row and sets derived.
  const std::uint16_t v = schema_->tables().flat[row().all_first + i];
  return make_attribute(schema_, static_cast<std::uint16_t>(v & ~tables::kFlatDerived),
                        (v & tables::kFlatDerived) != 0);
}

// Returns the position in the flattened list, which attribute() accepts, not the attribute row.
// The first match wins, and -1 means none.
int EntityType::find_attribute(std::string_view name) const {
  const std::size_t n = attribute_count();
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint16_t v = schema_->tables().flat[row().all_first + i];
    const tables::AttributeRow& a =
        schema_->tables().attributes[v & static_cast<std::uint16_t>(~tables::kFlatDerived)];
    if (equals_nocase(schema_->string_at(a.name), name)) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace tessra::reader
