// Row layouts of the schema tables that tools/express_tables.rb generates
// from EXPRESS long forms (reader/generated/schema_*.cpp). Code outside the
// reader normally uses the Schema / EntityType / AttributeInfo / TypeInfo
// views of schema.h; the rows are public so that tests can walk them.
#pragma once

#include <cstdint>

namespace tessra::reader {

// Kind of a resolved type. Defined types resolve to the kind of their
// underlying type but keep their own name for display.
enum class TypeKind : std::uint8_t {
  Integer,
  Real,
  Number,
  Boolean,
  Logical,
  String,
  Binary,
  Enumeration,
  Select,
  Entity,
  List,
  Set,
  Bag,
  Array,
  // The declared type is not known (IFC 2.0 attributes without a recorded
  // type, or a named type whose definition is not recorded): values are
  // reported as the file writes them.
  Unknown,
};

namespace tables {

constexpr std::uint16_t kNone = 0xFFFF;

enum EntityFlags : std::uint16_t {
  kEntityAbstract = 1,
  // Positional order of all explicit attributes (own and inherited) is
  // known. Always set for schemas generated from EXPRESS.
  kEntityAttributesKnown = 2,
};

enum TypeFlags : std::uint8_t {
  kTypeNamed = 1,          // a defined type, enumeration or select with a name
  kTypeUnique = 2,         // aggregate declared OF UNIQUE
  kTypeOptionalItems = 4,  // ARRAY ... OF OPTIONAL
};

struct EntityRow {
  std::uint32_t name;       // offset into the string table
  std::uint16_t supertype;  // entity index or kNone
  std::uint16_t flags;      // EntityFlags
  std::uint16_t own_first;  // first own explicit attribute (AttributeRow index)
  std::uint16_t own_count;
  std::uint32_t all_first;  // first entry of the flattened attribute list
  std::uint16_t all_count;  // all explicit attributes, supertypes first
  std::uint16_t type;       // TypeRow of the entity as a reference type
};

struct AttributeRow {
  std::uint32_t name;
  std::uint16_t type;    // TypeRow index
  std::uint16_t entity;  // declaring entity
  std::uint8_t optional;
};

struct TypeRow {
  std::uint32_t name;  // display name: "IfcLabel", "REAL", "LIST [2:3] OF IfcLengthMeasure"
  TypeKind kind;
  std::uint8_t flags;  // TypeFlags
  // Entity: entity index. Aggregates: element TypeRow. Enumeration: first
  // literal. Select: first member. Otherwise kNone.
  std::uint16_t ref;
  std::uint16_t count;       // literals or select members
  std::uint16_t underlying;  // for a defined type: the TypeRow it is defined as, else kNone
  std::int32_t lower;        // aggregate bounds; upper -1 means unbounded ('?')
  std::int32_t upper;
};

// Flattened attribute lists: AttributeRow index, with this bit set when the
// entity (or one of its supertypes) redeclares the attribute as DERIVE.
constexpr std::uint16_t kFlatDerived = 0x8000;

struct SchemaTables {
  const char* schema_name;  // as FILE_SCHEMA writes it, e.g. "IFC2X3"
  const char* strings;
  std::uint32_t strings_size;
  const EntityRow* entities;  // sorted by upper-case name
  std::uint16_t entity_count;
  const AttributeRow* attributes;
  std::uint16_t attribute_count;
  const TypeRow* types;
  std::uint16_t type_count;
  const std::uint16_t* flat;  // see kFlatDerived
  std::uint32_t flat_count;
  const std::uint32_t* literals;  // string offsets of enumeration literals
  std::uint32_t literal_count;
  const std::uint16_t* members;  // TypeRow indices of select members
  std::uint32_t member_count;
  const std::uint16_t* named_types;  // TypeRows with kTypeNamed, sorted by upper-case name
  std::uint16_t named_type_count;
};

}  // namespace tables
}  // namespace tessra::reader
