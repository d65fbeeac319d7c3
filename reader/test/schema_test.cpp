/*
 * Checks the reader's built-in EXPRESS schema tables. Each `SchemaId` maps to one `Schema` object,
 * which can also be found by name regardless of case. Its entities are sorted case-insensitively
 * and linked into supertype chains, and each entity's attribute list is its supertype's list
 * followed by its own attributes. `TypeInfo` answers questions about defined types, bounded
 * aggregates, enumerations and selects. Further tests cover derive redeclarations, older schema
 * spellings and the partly known IFC 2.0 longform, and the last one reruns the table generators in
 * check mode.
 */
#include "tessra/reader/schema.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>
#include <string>

using namespace tessra::reader;

namespace {

// Walks indices 0 to `attribute_count()-1`, so inherited attributes come first, in the same order
// that `attribute(i)` and `find_attribute` use.
std::vector<std::string> attribute_names(EntityType t) {
  std::vector<std::string> out;
  for (std::size_t i = 0; i < t.attribute_count(); ++i) out.emplace_back(t.attribute(i).name);
  return out;
}

// Any `stat` failure, such as a missing file or a refused lookup, counts as absent; it is used
// only to decide whether to skip the regeneration test.
bool exists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace

// Each case gives the id, the name written in file headers, and the expected entity count; `find`
// must return the very object `get` returns, compared by pointer.
TEST(SchemaTables, CountsAndNames) {
  const std::vector<std::tuple<SchemaId, const char*, std::size_t>> cases = {
      {SchemaId::Ifc20Longform, "IFC20_LONGFORM", 290},
      {SchemaId::Ifc2x, "IFC2X_FINAL", 370},
      {SchemaId::Ifc2x2, "IFC2X2_FINAL", 629},
      {SchemaId::Ifc2x3, "IFC2X3", 653},
      {SchemaId::Ifc4, "IFC4", 776},
  };
  for (const auto& [id, name, count] : cases) {
    const Schema& s = Schema::get(id);
    EXPECT_EQ(s.name(), name);
    EXPECT_EQ(s.entity_count(), count);
    EXPECT_EQ(Schema::find(name), &s);
    // Casts to `unsigned char` before `tolower`, since passing a negative `char` is undefined; the
    // lower-case copy proves that `find` ignores case.
    std::string lower(name);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(Schema::find(lower), &s);
    // Sorted without regard to case, so that lookups can bisect, and every
    // name is found again; every chain ends at a root; every type's
    // attribute list is its supertype's followed by its own.
    for (std::size_t i = 0; i < s.entity_count(); ++i) {
      const EntityType e = s.entity(i);
      if (i > 0) {
        // A strict less-than also rules out two names that differ only in case, which would make a
        // bisecting lookup ambiguous.
        EXPECT_LT(compare_nocase(s.entity(i - 1).name(), e.name()), 0);
      }
      EXPECT_EQ(s.find_entity(e.name()), e);
      // `is_subtype_of` is reflexive, so a type always accepts itself.
      EXPECT_TRUE(e.is_subtype_of(e));
      EXPECT_EQ(e.as_type().entity(), e);
      const EntityType sup = e.supertype();
      // A root's `supertype()` tests false. Types whose attribute order is not known (IFC 2.0) are
      // left out, since their counts follow the rules of the Ifc20 test instead.
      if (sup && e.attributes_known()) {
        EXPECT_TRUE(e.is_subtype_of(sup));
        EXPECT_FALSE(sup.is_subtype_of(e));
        // For example, a supertype with 7 attributes and 1 own attribute must give 8; streaming
        // the name identifies the failing entity.
        EXPECT_EQ(e.attribute_count(), sup.attribute_count() + e.own_attribute_count()) << e.name();
        for (std::size_t k = 0; k < sup.attribute_count(); ++k) {
          // Inherited positions must point at the same table row as in the supertype, not at a
          // copy.
          EXPECT_EQ(e.attribute(k).row, sup.attribute(k).row);
        }
      }
    }
  }
  // Unknown header names give `nullptr` rather than the nearest schema.
  EXPECT_EQ(Schema::find("IFC4X3_ADD2"), nullptr);
  EXPECT_EQ(Schema::find("IFC4_ADD2_TC1"), nullptr);  // the EXPRESS name, never written in files
  // Only the exact header spellings from the cases table are accepted; this similar-looking name
  // is not one of them.
  EXPECT_EQ(Schema::find("IFC2X3_FINAL"), nullptr);
}

TEST(SchemaTables, Ifc2x3Entities) {
  const Schema& s = Schema::get(SchemaId::Ifc2x3);
  const EntityType wall = s.find_entity("ifcwallstandardcase");
  ASSERT_TRUE(wall);
  EXPECT_EQ(wall.name(), "IfcWallStandardCase");
  std::vector<std::string> chain;
  // Follows `supertype()` until the root's null `EntityType` ends the loop, so the chain runs from
  // the entity itself up to `IfcRoot`.
  for (EntityType t = wall; t; t = t.supertype()) chain.emplace_back(t.name());
  EXPECT_EQ(chain, (std::vector<std::string>{"IfcWallStandardCase", "IfcWall", "IfcBuildingElement",
                                             "IfcElement", "IfcProduct", "IfcObject",
                                             "IfcObjectDefinition", "IfcRoot"}));
  EXPECT_EQ(attribute_names(wall),
            (std::vector<std::string>{"GlobalId", "OwnerHistory", "Name", "Description",
                                      "ObjectType", "ObjectPlacement", "Representation", "Tag"}));
  EXPECT_TRUE(s.find_entity("IfcRoot").is_abstract());
  EXPECT_FALSE(wall.is_abstract());
  EXPECT_TRUE(wall.is_subtype_of(s.find_entity("IFCROOT")));
  EXPECT_FALSE(wall.is_subtype_of(s.find_entity("IfcSlab")));
  // Matching ignores case and the index counts inherited attributes, so `ObjectPlacement` is at 5
  // in the list checked above; absent names give -1.
  EXPECT_EQ(wall.find_attribute("OBJECTPLACEMENT"), 5);
  EXPECT_EQ(wall.find_attribute("NoSuch"), -1);
  EXPECT_FALSE(s.find_entity("IfcNoSuchThing"));

  const AttributeInfo gid = wall.attribute(0);
  // `name()` keeps the defined type's name, while `kind()` resolves it to the primitive it stands
  // for.
  EXPECT_EQ(gid.type.name(), "IfcGloballyUniqueId");
  EXPECT_EQ(gid.type.kind(), TypeKind::String);
  EXPECT_FALSE(gid.optional);
  EXPECT_TRUE(wall.attribute(2).optional);
  // An entity reference has kind `Entity`, and `entity()` gives the referenced type.
  EXPECT_EQ(wall.attribute(1).type.kind(), TypeKind::Entity);
  EXPECT_EQ(wall.attribute(1).type.entity().name(), "IfcOwnerHistory");

  const EntityType point = s.find_entity("IfcCartesianPoint");
  const TypeInfo coords = point.attribute(0).type;
  // An anonymous aggregate's name is rendered as EXPRESS text, and its bounds are read from the
  // brackets.
  EXPECT_EQ(coords.name(), "LIST [1:3] OF IfcLengthMeasure");
  EXPECT_EQ(coords.kind(), TypeKind::List);
  EXPECT_EQ(coords.lower_bound(), 1);
  EXPECT_EQ(coords.upper_bound(), 3);
  EXPECT_EQ(coords.element().name(), "IfcLengthMeasure");
  // The element kind resolves through the defined type `IfcLengthMeasure` down to `Real`.
  EXPECT_EQ(coords.element().kind(), TypeKind::Real);

  const TypeInfo polygon = s.find_entity("IfcPolyLoop").attribute(0).type;
  EXPECT_EQ(polygon.name(), "LIST [3:?] OF UNIQUE IfcCartesianPoint");
  // An open upper bound written `?` is reported as -1.
  EXPECT_EQ(polygon.upper_bound(), -1);
  EXPECT_TRUE(polygon.unique_elements());

  const TypeInfo rels = s.find_entity("IfcRelAggregates").attribute(5).type;
  EXPECT_EQ(rels.kind(), TypeKind::Set);
  // The element of this SET is an entity type, reached through `element().entity()`.
  EXPECT_EQ(rels.element().entity().name(), "IfcObjectDefinition");
}

TEST(SchemaTables, DefinedTypesEnumerationsAndSelects) {
  const Schema& s = Schema::get(SchemaId::Ifc2x3);
  // `find_type` covers defined types, enumerations, selects and entities alike, and ignores case.
  const TypeInfo positive = s.find_type("IFCPOSITIVELENGTHMEASURE");
  EXPECT_EQ(positive.name(), "IfcPositiveLengthMeasure");
  EXPECT_TRUE(positive.is_named());
  EXPECT_EQ(positive.kind(), TypeKind::Real);
  // `underlying()` steps down one level at a time, while `kind()` already reports the end of the
  // chain.
  EXPECT_EQ(positive.underlying().name(), "IfcLengthMeasure");
  EXPECT_EQ(positive.underlying().underlying().name(), "REAL");

  const TypeInfo angle = s.find_type("IfcCompoundPlaneAngleMeasure");
  EXPECT_EQ(angle.kind(), TypeKind::List);
  EXPECT_EQ(angle.lower_bound(), 3);
  EXPECT_EQ(angle.upper_bound(), 4);
  EXPECT_EQ(angle.element().kind(), TypeKind::Integer);
  // When a defined type's body is an anonymous aggregate, `underlying()` is that aggregate under
  // its rendered name.
  EXPECT_EQ(angle.underlying().name(), "LIST [3:4] OF INTEGER");
  EXPECT_EQ(s.find_type("IfcComplexNumber").kind(), TypeKind::Array);
  EXPECT_EQ(s.find_type("IfcBoolean").kind(), TypeKind::Boolean);
  EXPECT_EQ(s.find_type("IfcLogical").kind(), TypeKind::Logical);
  EXPECT_EQ(s.find_type("IfcInteger").kind(), TypeKind::Integer);
  EXPECT_EQ(s.find_type("IfcMeasureValue").kind(), TypeKind::Select);
  EXPECT_EQ(s.find_type("IfcWall").kind(), TypeKind::Entity);
  EXPECT_FALSE(s.find_type("IfcNoSuchType"));

  const TypeInfo unit = s.find_type("IfcUnitEnum");
  EXPECT_EQ(unit.kind(), TypeKind::Enumeration);
  EXPECT_EQ(unit.literal(0), "ABSORBEDDOSEUNIT");
  // Literal lookup ignores case but needs a whole match, so the prefix `LENGTH` gives -1.
  EXPECT_GE(unit.find_literal("lengthunit"), 0);
  EXPECT_EQ(unit.literal(static_cast<std::size_t>(unit.find_literal("lengthunit"))), "LENGTHUNIT");
  EXPECT_EQ(unit.find_literal("LENGTH"), -1);
  // An index one past the end gives an empty literal instead of failing.
  EXPECT_EQ(unit.literal(unit.literal_count()), "");

  const TypeInfo value = s.find_type("IfcValue");
  // `member_count` counts direct members only, yet `select_accepts` also looks through nested
  // selects.
  EXPECT_EQ(value.member_count(), 3u);
  EXPECT_TRUE(value.select_accepts(s.find_type("IfcLabel")));  // through IfcSimpleValue
  EXPECT_TRUE(value.select_accepts(s.find_type("IfcLengthMeasure")));
  // An entity that is neither a member nor a subtype of one is refused.
  EXPECT_FALSE(value.select_accepts(s.find_type("IfcWall")));
  const TypeInfo placement = s.find_type("IfcAxis2Placement");
  EXPECT_TRUE(placement.select_accepts(s.find_type("IfcAxis2Placement3D")));
  // This select lists entity members, and a point is neither one of them nor a subtype of one.
  EXPECT_FALSE(placement.select_accepts(s.find_type("IfcCartesianPoint")));
  // Entity members accept subtypes.
  EXPECT_TRUE(s.find_type("IfcActorSelect").select_accepts(s.find_type("IfcPerson")));
  EXPECT_TRUE(s.find_type("IfcDefinedSymbolSelect")
                  .select_accepts(s.find_type("IfcExternallyDefinedSymbol")));
}

TEST(SchemaTables, DeriveRedeclarations) {
  const Schema& s = Schema::get(SchemaId::Ifc2x3);
  const EntityType sub = s.find_entity("IfcGeometricRepresentationSubContext");
  std::vector<std::string> derived;
  // Collects the attributes flagged `derived` in index order; they are inherited positions that
  // this subtype redeclares as DERIVE.
  for (std::size_t i = 0; i < sub.attribute_count(); ++i) {
    if (sub.attribute(i).derived) derived.emplace_back(sub.attribute(i).name);
  }
  EXPECT_EQ(derived, (std::vector<std::string>{"CoordinateSpaceDimension", "Precision",
                                               "WorldCoordinateSystem", "TrueNorth"}));
  // The supertype itself keeps them explicit.
  const EntityType ctx = sub.supertype();
  // The flag belongs to each entity's view of a position, so the supertype still sees all of its
  // attributes as explicit.
  for (std::size_t i = 0; i < ctx.attribute_count(); ++i) {
    EXPECT_FALSE(ctx.attribute(i).derived);
  }
  // Inherited by subtypes of the redeclaring type.
  EXPECT_TRUE(s.find_entity("IfcSIUnit").attribute(0).derived);  // Dimensions
  EXPECT_EQ(s.find_entity("IfcSIUnit").attribute(0).name, "Dimensions");
  // A sibling under the same supertype does not take on another subtype's redeclaration.
  EXPECT_FALSE(s.find_entity("IfcConversionBasedUnit").attribute(0).derived);
  EXPECT_TRUE(s.find_entity("IfcOrientedEdge").attribute(0).derived);  // EdgeStart
  // `attribute(0)` is an inherited position redeclared as derived, while `own_attribute(0)` is the
  // first attribute declared by the entity itself, which stays explicit.
  EXPECT_FALSE(s.find_entity("IfcOrientedEdge").own_attribute(0).derived);
}

TEST(SchemaTables, OlderSchemasKeepTheirSpelling) {
  const Schema& x = Schema::get(SchemaId::Ifc2x);
  // Older tables keep their own attribute names rather than those of later schemas.
  EXPECT_EQ(x.find_entity("IfcPolyLoop").attribute(0).name, "Polygon");
  const EntityType coil = x.find_entity("IfcChiller");
  ASSERT_TRUE(coil);
  bool underscore = false;
  for (std::size_t i = 0; i < coil.own_attribute_count(); ++i) {
    const std::string_view n = coil.own_attribute(i).name;
    // Checks that at least one own attribute name ends in an underscore, so names are not
    // normalized.
    underscore = underscore || (!n.empty() && n.back() == '_');
  }
  EXPECT_TRUE(underscore);
  const Schema& x2 = Schema::get(SchemaId::Ifc2x2);
  EXPECT_TRUE(x2.find_entity("IfcLampType"));
  EXPECT_TRUE(x2.find_entity("IfcMember"));
}

TEST(SchemaTables, Ifc20ExposesOnlyEstablishedOrders) {
  const Schema& s = Schema::get(SchemaId::Ifc20Longform);
  std::size_t known = 0;
  for (std::size_t i = 0; i < s.entity_count(); ++i) {
    const EntityType e = s.entity(i);
    // `attributes_known()` false means that the entity's own attribute order is not established.
    if (e.attributes_known())
      ++known;
    else {
      // Only established positions: never more than the supertype's plus
      // a first part of its own, and nothing below a type whose order is open.
      EXPECT_EQ(e.own_attribute_count(), 0u) << e.name();
      if (e.supertype() && !e.supertype().attributes_known()) {
        EXPECT_EQ(e.attribute_count(), e.supertype().attribute_count()) << e.name();
      }
    }
    // A type is readable only when its supertypes are.
    if (e.attributes_known() && e.supertype()) {
      EXPECT_TRUE(e.supertype().attributes_known()) << e.name();
    }
  }
  // Exactly 73 entities of this schema have a fully known order.
  EXPECT_EQ(known, 73u);
  const EntityType wall = s.find_entity("IfcWall");
  EXPECT_EQ(attribute_names(wall),
            (std::vector<std::string>{"GlobalId", "OwnerHistory", "Label", "UserDefinedType",
                                      "DocumentReferences", "LocalPlacement", "Representations",
                                      "Classification", "HasMaterial", "LayerInformation",
                                      "calcWallArea", "calcWallVolume"}));
  // Attribute types are not resolved here, so the kind is `Unknown`.
  EXPECT_EQ(wall.attribute(0).type.kind(), TypeKind::Unknown);
  const EntityType address = s.find_entity("IfcAddress");
  EXPECT_EQ(address.attribute(1).name, "AddressLines");
  EXPECT_EQ(address.attribute(1).type.name(), "LIST [0:?] OF STRING");
  EXPECT_EQ(address.attribute(1).type.element().kind(), TypeKind::String);
  EXPECT_TRUE(address.attribute(0).optional);
  const EntityType app = s.find_entity("IfcApplication");
  EXPECT_EQ(app.attribute(3).type.entity().name(), "IfcOrganization");
  EXPECT_EQ(s.find_entity("IfcActorRole").attribute(0).type.name(), "IfcRoleEnum");
  // IfcColumn's own order is open; IfcRoot to IfcBuildingElement are known.
  const EntityType column = s.find_entity("IfcColumn");
  EXPECT_FALSE(column.attributes_known());
  // `IfcColumn` lists only the attributes inherited from its known chain, which are the first 9 of
  // `IfcWall`'s 12.
  EXPECT_EQ(attribute_names(column),
            (std::vector<std::string>{"GlobalId", "OwnerHistory", "Label", "UserDefinedType",
                                      "DocumentReferences", "LocalPlacement", "Representations",
                                      "Classification", "HasMaterial"}));
  // IfcBuilding: its first five own positions are established (the
  // documentation gives five, the sample file the first two of them).
  EXPECT_FALSE(s.find_entity("IfcBuilding").attributes_known());
  // Positions past the supertype's are still reachable, up to index 12, while `attributes_known`
  // stays false.
  EXPECT_EQ(s.find_entity("IfcBuilding").attribute(8).name, "BuildingReference");
  EXPECT_EQ(s.find_entity("IfcBuilding").attribute(9).name, "BuildingName");
  EXPECT_EQ(s.find_entity("IfcBuilding").attribute(12).name, "calcTotalVolume");
  EXPECT_EQ(s.find_entity("IfcBuilding").attribute_count(), 13u);
  EXPECT_TRUE(s.find_entity("IfcBuilding"));
  EXPECT_EQ(s.find_entity("IfcBuilding").supertype().name(), "IfcProduct");
}

// The committed tables are what the generators make from the schema files.
TEST(SchemaTables, RegenerationGivesTheCommittedFiles) {
  // `TESSRA_SCHEMAS_DIR` and `TESSRA_SOURCE_DIR` are build-time string macros.
  const std::string schemas = TESSRA_SCHEMAS_DIR;
  // `ruby -e 0` only checks that a Ruby interpreter can run. The test is skipped rather than
  // failed when the interpreter or the schema files are missing.
  if (!exists(schemas + "/IFC2X3_TC1.exp") || std::system("ruby -e 0 >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "schema files or ruby not available";
  }
  const std::string src = TESSRA_SOURCE_DIR;
  // With `--check`, a non-zero exit means the regenerated tables differ from the committed ones.
  // Output is discarded, so only the exit status counts, and a POSIX shell is assumed.
  EXPECT_EQ(std::system(("ruby " + src + "/tools/express_tables.rb --check --schemas " + schemas +
                         " --out " + src + "/reader/generated >/dev/null")
                            .c_str()),
            0);
  EXPECT_EQ(std::system(("ruby " + src + "/tools/code_page_tables.rb --check >/dev/null").c_str()),
            0);
}
