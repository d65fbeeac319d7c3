// Schema knowledge of the five IFC versions the reader understands: entity
// types with their supertypes and positional attributes, declared types,
// enumeration literals and select members. Backed by generated static
// tables; every object here is a small view that can be copied freely.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tessra/reader/schema_tables.h"

namespace tessra::reader {

// Numbered as the Ruby side numbers its schema modules.
enum class SchemaId : int {
  Ifc20Longform = 1,
  Ifc2x = 2,
  Ifc2x2 = 3,
  Ifc2x3 = 4,
  Ifc4 = 5,
};

class Schema;
class EntityType;

// A declared type: a built-in simple type, a named defined type, an
// enumeration, a select, an entity type (as the type of a reference) or an
// aggregate.
class TypeInfo {
 public:
  TypeInfo() = default;
  TypeInfo(const Schema* schema, std::uint16_t index) : schema_(schema), index_(index) {}

  bool valid() const { return schema_ != nullptr && index_ != tables::kNone; }
  explicit operator bool() const { return valid(); }
  std::uint16_t index() const { return index_; }
  const Schema* schema() const { return schema_; }

  TypeKind kind() const;
  // Name as the schema writes it: "IfcLabel", "REAL", "IfcWall",
  // "LIST [2:3] OF IfcLengthMeasure". Empty when not recorded (IFC 2.0).
  std::string_view name() const;
  // True for defined types, enumerations and selects that carry a name.
  bool is_named() const;
  bool is_aggregate() const;

  // Aggregates.
  TypeInfo element() const;
  std::int32_t lower_bound() const;
  std::int32_t upper_bound() const;  // -1: unbounded
  bool unique_elements() const;
  bool optional_elements() const;

  // Entity reference types.
  EntityType entity() const;

  // Enumerations: literals as the schema spells them.
  std::size_t literal_count() const;
  std::string_view literal(std::size_t i) const;
  // Index of a literal matched without regard to case, or -1.
  int find_literal(std::string_view text) const;

  // Selects: direct members (entity types, defined types, other selects).
  std::size_t member_count() const;
  TypeInfo member(std::size_t i) const;
  // True when a value of type t may stand in this select, directly or
  // through nested selects (entity members accept their subtypes).
  bool select_accepts(TypeInfo t) const;

  // A defined type's underlying declared type (IfcPositiveLengthMeasure ->
  // IfcLengthMeasure -> REAL); invalid for other types.
  TypeInfo underlying() const;

  bool operator==(const TypeInfo& o) const { return schema_ == o.schema_ && index_ == o.index_; }
  bool operator!=(const TypeInfo& o) const { return !(*this == o); }

 private:
  const tables::TypeRow& row() const;
  const Schema* schema_ = nullptr;
  std::uint16_t index_ = tables::kNone;
};

// One explicit attribute as seen from an entity type.
struct AttributeInfo {
  std::string_view name;  // as the schema spells it
  TypeInfo type;
  bool optional = false;
  // The entity type (or one of its supertypes) redeclares the attribute as
  // DERIVE: files write '*' in its place.
  bool derived = false;
  std::uint16_t row = tables::kNone;  // AttributeRow index
};

class EntityType {
 public:
  EntityType() = default;
  EntityType(const Schema* schema, std::uint16_t index) : schema_(schema), index_(index) {}

  bool valid() const { return schema_ != nullptr && index_ != tables::kNone; }
  explicit operator bool() const { return valid(); }
  std::uint16_t index() const { return index_; }
  const Schema* schema() const { return schema_; }

  std::string_view name() const;
  EntityType supertype() const;  // invalid at the root
  bool is_abstract() const;
  // False where the positional order of the attributes is not fully
  // established (IFC 2.0 types): such a type exposes only the attributes
  // whose positions are (its supertypes' down to the first whose order is
  // open, and that type's established first attributes), and no own
  // attributes.
  bool attributes_known() const;
  bool is_subtype_of(EntityType other) const;  // true for itself
  TypeInfo as_type() const;                    // the type of a reference to this entity

  // Own explicit attributes, declaration order.
  std::size_t own_attribute_count() const;
  AttributeInfo own_attribute(std::size_t i) const;

  // All explicit attributes in positional (file) order, supertypes first;
  // for a type whose order is not fully known, those of the established
  // positions.
  std::size_t attribute_count() const;
  AttributeInfo attribute(std::size_t i) const;
  // Position of the attribute named so (without regard to case), or -1.
  int find_attribute(std::string_view name) const;

  bool operator==(const EntityType& o) const { return schema_ == o.schema_ && index_ == o.index_; }
  bool operator!=(const EntityType& o) const { return !(*this == o); }

 private:
  const tables::EntityRow& row() const;
  const Schema* schema_ = nullptr;
  std::uint16_t index_ = tables::kNone;
};

class Schema {
 public:
  static const Schema& get(SchemaId id);
  // The schema whose name (as FILE_SCHEMA writes it: "IFC4", "IFC2X3",
  // "IFC2X2_FINAL", "IFC2X_FINAL", "IFC20_LONGFORM") equals the text
  // without regard to case; nullptr otherwise.
  static const Schema* find(std::string_view file_schema_name);

  SchemaId id() const { return id_; }
  std::string_view name() const { return tables_->schema_name; }
  const tables::SchemaTables& tables() const { return *tables_; }

  // Entity types sorted by name (upper-case order).
  std::size_t entity_count() const { return tables_->entity_count; }
  EntityType entity(std::size_t i) const;
  EntityType find_entity(std::string_view name) const;  // without regard to case

  std::size_t type_count() const { return tables_->type_count; }
  TypeInfo type(std::size_t i) const;
  // A named defined type, enumeration or select, or an entity type (as
  // typed parameters name them: IFCLABEL, IFCLENGTHMEASURE).
  TypeInfo find_type(std::string_view name) const;

  std::string_view string_at(std::uint32_t offset) const { return tables_->strings + offset; }

  Schema(SchemaId id, const tables::SchemaTables* t) : id_(id), tables_(t) {}
  Schema(const Schema&) = delete;
  Schema& operator=(const Schema&) = delete;

 private:
  SchemaId id_;
  const tables::SchemaTables* tables_;
};

// ASCII comparison without regard to case.
bool equals_nocase(std::string_view a, std::string_view b);
int compare_nocase(std::string_view a, std::string_view b);

}  // namespace tessra::reader
