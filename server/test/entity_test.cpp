// Entity objects, entity collections with their enumerators, and attribute
// collections.
#include <gtest/gtest.h>

#include "client.h"

using client::Arg;
using client::Object;
using client::Result;

namespace {

// Same order as the `files` masks: kFiles[f] is bit 1 << f.
const char* kFiles[] = {"model-ifc2x3.ifc", "model-ifc2x2.ifc", "model-ifc2x.ifc",
                        "model-ifc20.ifc"};

// Looks up an instance by number; a miss yields a null Object.
Object entity(const Object& design, int32_t id) { return design.object("FindObjectByP21Id", {id}); }

// P21ID is the instance number and OID is "#" followed by it. GUID is the GlobalId, or "" where
// the type has none. Type is spelled as the schema spells it, so IFC 2.0 gives IfcSiUnit. Name is
// "" when the type has no Name text. IsTouched is false for every entity just after an open.
TEST(Entity, IdentityMembers) {
  struct Case {
    unsigned files;
    int32_t id;
    const char* oid;
    const char* guid;
    const char* type;
    const char* name;
  };
  const Case cases[] = {
      {7, 70, "#70", "1xS3BCk291UvhgP2a6eflK", "IfcWallStandardCase", "Wall A"},
      {7, 72, "#72", "0DWgwt6o1FOx7466fPk$jl", "IfcWall", "Wall B"},
      {7, 10, "#10", "", "IfcSIUnit", ""},  // Name is an enumeration there
      {7, 14, "#14", "", "IfcConversionBasedUnit", "DEGREE"},
      {7, 100, "#100", "", "IfcPropertySingleValue", "Label"},
      {7, 1, "#1", "", "IfcPerson", ""},
      {8, 20, "#20", "0DWgwt6o1FOx7466fPk$jl", "IfcWall", ""},  // IFC 2.0 walls have a Label
      {8, 10, "#10", "", "IfcSiUnit", ""},
      // IfcSlab's own order is open; IfcRoot's positions are established.
      {8, 23, "#23", "3bL$4YdLz1kg7ydHoGnTy1", "IfcSlab", ""},
      {8, 40, "#40", "0hJkq2LjrEdv1FQm$6r1tS", "IfcPropertySet", "Common"},
  };
  // Rows run only for files whose bit is set, since instance numbers and types differ between
  // models.
  for (int f = 0; f < 4; ++f) {
    Object design = client::open_test_design(kFiles[f]);
    for (const Case& c : cases) {
      if (!(c.files & (1u << f))) continue;
      SCOPED_TRACE(std::string(kFiles[f]) + " " + c.oid);
      Object e = entity(design, c.id);
      ASSERT_TRUE(e);
      EXPECT_EQ(e.i4("P21ID"), c.id);
      EXPECT_EQ(e.text("OID"), c.oid);
      EXPECT_EQ(e.text("GUID"), c.guid);
      EXPECT_EQ(e.text("Type"), c.type);
      EXPECT_EQ(e.text("Name"), c.name);
      EXPECT_FALSE(e.boolean("IsTouched"));
    }
  }
}

// IsInherit is true for the entity's own type and every supertype, without regard to case. It is
// false for unrelated types, type objects, unknown names and "". The first three models share
// instance numbers, so one table serves them. IFC 2.0 numbers differ and are checked after the
// loop.
TEST(Entity, IsInheritFollowsTheSupertypeChain) {
  for (int f = 0; f < 3; ++f) {
    Object design = client::open_test_design(kFiles[f]);
    struct Case {
      int32_t id;
      const char* type;
      bool expected;
    } cases[] = {
        {70, "IfcWallStandardCase", true},
        {70, "IfcWall", true},
        {70, "ifcbuildingelement", true},
        {70, "IfcRoot", true},
        {70, "IfcDoor", false},
        {70, "IfcWallType", false},
        {72, "IfcWallStandardCase", false},
        {72, "IfcWall", true},
        {10, "IfcNamedUnit", true},
        {10, "IfcRoot", false},
        {70, "IfcNoSuchType", false},
        {70, "", false},
        {122, "IfcCurve", true},
        {122, "IfcBoundedCurve", true},
    };
    for (const auto& c : cases)
      EXPECT_EQ(entity(design, c.id).boolean("IsInherit", {c.type}), c.expected)
          << kFiles[f] << " " << c.id << " " << c.type;
  }
  Object ifc20 = client::open_test_design("model-ifc20.ifc");
  EXPECT_TRUE(entity(ifc20, 23).boolean("IsInherit", {"IfcBuildingElement"}));
  EXPECT_TRUE(entity(ifc20, 10).boolean("IsInherit", {"IFCSIUNIT"}));
  EXPECT_FALSE(entity(ifc20, 20).boolean("IsInherit", {"IfcDoor"}));
}

// GetUsedIn(type, attribute) lists entities of that type or its subtypes ("*" for any) whose
// attribute refers to this entity. An empty attribute name means any attribute. References inside
// aggregates, selects and sets count, and a referrer that lists the entity twice is reported once.
// Results are in ascending order. The OwnerHistory rows differ by #65, which exists only in
// IFC2X3.
TEST(Entity, GetUsedInFindsReferrersByTypeAndAttribute) {
  struct Case {
    unsigned files;  // 1 IFC2X3, 2 IFC2X2, 4 IFC2X, 8 IFC 2.0
    int32_t id;
    const char* type;
    const char* attribute;
    std::vector<int32_t> ids;
  } cases[] = {
      {7, 70, "IfcRelVoidsElement", "RelatingBuildingElement", {82, 83}},
      {7, 70, "IfcRelVoidsElement", "relatingbuildingelement", {82, 83}},
      {7, 70, "IfcRelVoidsElement", "RelatedOpeningElement", {}},
      {7, 70, "IfcRelVoidsElement", "", {82, 83}},
      {7, 70, "IfcRelationship", "", {73, 82, 83, 108}},
      {7, 70, "*", "", {73, 82, 83, 108}},
      {7, 70, "IfcRelDefinesByProperties", "RelatedObjects", {108}},  // inside an aggregate
      {7, 70, "IfcRelContainedInSpatialStructure", "RelatedElements", {73}},
      {7, 70, "IfcWall", "", {}},
      {7, 70, "IfcNoSuchType", "", {}},
      {7, 90, "IfcRelFillsElement", "RelatedBuildingElement", {91}},
      {7, 80, "IfcRelFillsElement", "RelatingOpeningElement", {91}},
      {7, 10, "IfcUnitAssignment", "Units", {15}},           // a select inside an aggregate
      {7, 11, "IfcMeasureWithUnit", "UnitComponent", {12}},  // a select
      {7, 110, "IfcTrimmedCurve", "Trim1", {122}},           // a select inside a set
      {6, 110, "IfcCurve", "", {112, 113, 122}},
      {1, 110, "IfcCurve", "", {112, 113, 122, 130}},
      {7, 110, "IfcPlacement", "Location", {120}},
      {7, 20, "IfcPolyline", "Points", {112}},
      {1, 20, "IfcBezierCurve", "ControlPointsList", {130}},  // listed twice, reported once
      {6,
       5,
       "IfcRoot",
       "OwnerHistory",
       {30, 40, 50, 60, 62, 63, 64, 70, 72, 73, 80, 81, 82, 83, 90, 91, 107, 108, 150}},
      {1, 5, "IfcRoot", "OwnerHistory", {30, 40, 50, 60, 62, 63, 64, 65,  70,  72,
                                         73, 80, 81, 82, 83, 90, 91, 107, 108, 150}},
      // IFC 2.0: IfcSlab #23, whose own order is open, has the inherited
      // OwnerHistory at its established position.
      {8, 5, "IfcRoot", "OwnerHistory", {20, 21, 22, 23, 30, 40}},
      {8, 5, "IfcRoot", "", {20, 21, 22, 23, 30, 40}},
      {8, 30, "IfcWall", "LocalPlacement", {20, 21}},
      {8, 41, "IfcPropertySet", "HasProperties", {40}},
  };
  for (int f = 0; f < 4; ++f) {
    Object design = client::open_test_design(kFiles[f]);
    for (const auto& c : cases) {
      if (!(c.files & (1u << f))) continue;
      SCOPED_TRACE(std::string(kFiles[f]) + " #" + std::to_string(c.id) + " " + c.type + "." +
                   c.attribute);
      // GetUsedIn always answers S_OK with a collection, empty when nothing refers.
      Result r = entity(design, c.id).call("GetUsedIn", {c.type, c.attribute});
      ASSERT_EQ(r.hr, S_OK);
      EXPECT_EQ(r.object().ids(), c.ids);
    }
  }
}

// Identity members take no arguments and cannot be written. IsInherit and GetUsedIn need texts and
// the right count.
TEST(Entity, ArgumentCountsAndTypes) {
  Object e = entity(client::open_test_design("model-ifc2x3.ifc"), 70);
  for (const char* member : {"P21ID", "OID", "GUID", "Type", "Name", "IsTouched", "Attributes"}) {
    EXPECT_EQ(e.call(member, {1}).hr, DISP_E_BADPARAMCOUNT) << member;
    EXPECT_EQ(e.put(member, Arg("x")).hr, DISP_E_MEMBERNOTFOUND) << member;
  }
  EXPECT_EQ(e.call("IsInherit").hr, DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(e.call("IsInherit", {1}).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(e.call("GetUsedIn", {"IfcRelVoidsElement"}).hr, DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(e.call("GetUsedIn", {"IfcRelVoidsElement", 1}).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(e.call("GetUsedIn", {1, ""}).hr, DISP_E_TYPEMISMATCH);
  // An unknown name fails at name lookup (DISP_E_UNKNOWNNAME). Known members misused fail as
  // DISP_E_MEMBERNOTFOUND or as count and type errors.
  EXPECT_EQ(e.call("Value").hr, DISP_E_UNKNOWNNAME);
  EXPECT_EQ(e.invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET).hr,
            DISP_E_MEMBERNOTFOUND);
  // Member names resolve without regard to case: "type" reaches Type.
  EXPECT_EQ(e.text("type"), "IfcWallStandardCase");
}

// Collection Item counts from 1 and answers DISP_E_BADINDEX outside 1..Count. A text is tried as a
// GlobalId against every member before any Name, and the Name match is case-sensitive. A text that
// matches nothing gives a null object, not an error, while doubles and null are refused.
TEST(EntityCollection, CountItemAndFindObjects) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  Object walls = design.object("FindObjects", {"IfcBuildingElement"});
  EXPECT_EQ(walls.i4("Count"), 5);
  struct Case {
    Arg index;
    HRESULT hr;
    int32_t id;  // 0: null object
  } cases[] = {
      {1, S_OK, 65},
      {5, S_OK, 150},
      {Arg::i2(2), S_OK, 70},
      {0, DISP_E_BADINDEX, 0},
      {6, DISP_E_BADINDEX, 0},
      {-1, DISP_E_BADINDEX, 0},
      {"1xS3BCk291UvhgP2a6eflK", S_OK, 70},
      {"Wall B", S_OK, 72},
      // A GlobalId match wins over an earlier member whose Name has that text.
      {"0DWgwt6o1FOx7466fPk$jl", S_OK, 72},
      {"Door 1", S_OK, 90},
      {"door 1", S_OK, 0},
      {"", S_OK, 0},
      {1.0, DISP_E_TYPEMISMATCH, 0},
      {nullptr, DISP_E_TYPEMISMATCH, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(client::describe(c.index.v));
    Result r = walls.call("Item", {c.index});
    ASSERT_EQ(r.hr, c.hr);
    if (c.hr != S_OK) continue;
    ASSERT_EQ(r.v.vt, VT_DISPATCH);
    // A null dispatch is mapped to 0 so that hits and misses compare in one line.
    EXPECT_EQ(r.v.pdispVal ? r.object().i4("P21ID") : 0, c.id);
  }
  // FindObjects on a collection filters its own members by type and keeps their order.
  EXPECT_EQ(walls.object("FindObjects", {"IfcWall"}).ids(), (std::vector<int32_t>{70, 72}));
  EXPECT_EQ(walls.object("FindObjects", {"IFCWALLSTANDARDCASE"}).ids(), std::vector<int32_t>{70});
  EXPECT_EQ(walls.object("FindObjects", {"IfcSlab"}).ids(), std::vector<int32_t>{});
  EXPECT_EQ(walls.object("FindObjects", {"*"}).ids(), (std::vector<int32_t>{65, 70, 72, 90, 150}));
  EXPECT_EQ(walls.call("Count", {1}).hr, DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(walls.call("Item").hr, DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(walls.call("FindObjects", {2}).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(walls.put("Count", Arg(1)).hr, DISP_E_MEMBERNOTFOUND);

  // An empty collection has Count 0, no valid index at all, and an enumerator that yields nothing.
  Object empty = design.object("FindObjects", {"IfcNoSuchType"});
  EXPECT_EQ(empty.i4("Count"), 0);
  EXPECT_EQ(empty.call("Item", {1}).hr, DISP_E_BADINDEX);
  EXPECT_TRUE(empty.enumerate().empty());
}

TEST(EntityCollection, DanglingMembersAreNullObjects) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  // #113's Points hold two references, and only the first resolves to an instance.
  Object points = client::attribute(entity(design, 113), "Points").object("Value");
  EXPECT_EQ(points.i4("Count"), 2);
  EXPECT_EQ(points.object("Item", {1}).i4("P21ID"), 110);
  // The unresolved member still takes its place in Count, Item and the enumeration as a null
  // object. FindObjects leaves it out.
  EXPECT_TRUE(points.call("Item", {2}).is_null_object());
  std::vector<Object> members = points.enumerate();
  ASSERT_EQ(members.size(), 2u);
  EXPECT_FALSE(members[1]);
  EXPECT_EQ(points.object("FindObjects", {"*"}).ids(), std::vector<int32_t>{110});
}

TEST(EntityCollection, EnumeratorNextSkipResetClone) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  Object walls = design.object("FindObjects", {"IfcWall"});
  // DISPID_NEWENUM answers VT_UNKNOWN, which is then queried for IEnumVARIANT.
  Result r = walls.invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET);
  ASSERT_EQ(r.v.vt, VT_UNKNOWN);
  IEnumVARIANT* e = nullptr;
  ASSERT_EQ(r.v.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&e)), S_OK);
  // The collection may go; the enumerator keeps what it walks.
  walls = Object();

  VARIANT items[3];
  for (VARIANT& v : items) VariantInit(&v);
  // 99 is preset so the test sees `fetched` overwritten.
  ULONG fetched = 99;
  // Asking for 3 of 2 members gives S_FALSE and fetched 2, and the unused third slot stays
  // VT_EMPTY.
  EXPECT_EQ(e->Next(3, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 2u);
  EXPECT_EQ(client::describe(items[0]), "#70");
  EXPECT_EQ(client::describe(items[1]), "#72");
  EXPECT_EQ(items[2].vt, VT_EMPTY);
  for (VARIANT& v : items) VariantClear(&v);
  EXPECT_EQ(e->Next(1, items, &fetched), S_FALSE);
  EXPECT_EQ(fetched, 0u);

  // Reset and then Skip(1) place the enumerator on the second member. Clone copies that position.
  EXPECT_EQ(e->Reset(), S_OK);
  EXPECT_EQ(e->Skip(1), S_OK);
  IEnumVARIANT* clone = nullptr;
  ASSERT_EQ(e->Clone(&clone), S_OK);
  // The fetched count may be null when asking for one item.
  EXPECT_EQ(e->Next(1, items, nullptr), S_OK);
  EXPECT_EQ(client::describe(items[0]), "#72");
  VariantClear(&items[0]);
  // Skipping past the end gives S_FALSE, and the clone is not moved by it.
  EXPECT_EQ(e->Skip(5), S_FALSE);
  EXPECT_EQ(clone->Next(1, items, nullptr), S_OK);  // the clone kept its own position
  EXPECT_EQ(client::describe(items[0]), "#72");
  VariantClear(&items[0]);
  // These raw interface pointers are not held by any Object, so each is released by hand.
  clone->Release();
  e->Release();
}

// Unlike entity collections, attribute Item takes a name without regard to case or a position
// counted from 0. Every miss, by name or by position, is a null object with S_OK, not
// DISP_E_BADINDEX.
TEST(AttributeCollection, ItemsByNameAndPosition) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  Object attributes = entity(design, 70).object("Attributes");
  // Eight attributes, supertype attributes first, from GlobalId through Tag.
  EXPECT_EQ(attributes.i4("Count"), 8);
  std::vector<std::string> names;
  for (const Object& a : attributes.enumerate()) names.push_back(a.text("Name"));
  EXPECT_EQ(names,
            (std::vector<std::string>{"GlobalId", "OwnerHistory", "Name", "Description",
                                      "ObjectType", "ObjectPlacement", "Representation", "Tag"}));
  struct Case {
    Arg key;
    const char* name;  // nullptr: a null object
  } cases[] = {
      {"GlobalId", "GlobalId"},
      {"GLOBALID", "GlobalId"},
      {"tag", "Tag"},
      {"NoSuch", nullptr},
      {"", nullptr},
      {0, "GlobalId"},
      {7, "Tag"},
      {Arg::i2(2), "Name"},
      {8, nullptr},
      {-1, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(client::describe(c.key.v));
    Result r = attributes.call("Item", {c.key});
    ASSERT_EQ(r.hr, S_OK);
    ASSERT_EQ(r.v.vt, VT_DISPATCH);
    if (c.name) {
      EXPECT_EQ(r.object().text("Name"), c.name);
    } else {
      EXPECT_EQ(r.v.pdispVal, nullptr);
    }
  }
  EXPECT_EQ(attributes.call("Item", {1.5}).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(attributes.call("Item").hr, DISP_E_BADPARAMCOUNT);
  // An attribute collection has no FindObjects at all.
  EXPECT_EQ(attributes.call("FindObjects", {"x"}).hr, DISP_E_UNKNOWNNAME);

  // Supertypes' attributes first, in declaration order, for every schema.
  for (const char* file : kFiles) {
    Object d = client::open_test_design(file);
    bool ifc20 = std::string(file) == "model-ifc20.ifc";
    // The first IfcWall of each model, whose first attribute must be GlobalId in every schema.
    Object wall = d.object("FindObjects", {"IfcWall"}).object("Item", {1});
    Object first = wall.object("Attributes").object("Item", {0});
    EXPECT_EQ(first.text("Name"), "GlobalId") << file;
    // The IFC 2.0 wall has 12 attributes where the later schemas have 8.
    EXPECT_EQ(wall.object("Attributes").i4("Count"), ifc20 ? 12 : 8) << file;
  }
  // An IFC 2.0 type whose own order is open exposes the attributes at
  // established positions only: IfcSlab those of IfcBuildingElement.
  Object slab = entity(client::open_test_design("model-ifc20.ifc"), 23).object("Attributes");
  // IfcSlab #23 exposes the nine established attributes. Its own calcSlabArea is unreachable, by
  // name and in the enumeration alike.
  EXPECT_EQ(slab.i4("Count"), 9);
  EXPECT_FALSE(slab.call("Item", {"GlobalId"}).is_null_object());
  EXPECT_TRUE(slab.call("Item", {"calcSlabArea"}).is_null_object());
  EXPECT_EQ(slab.enumerate().size(), 9u);
}

}  // namespace

namespace {

// Numbers beyond 32 bits are never cut short: instance numbers refuse the
// 32-bit answer, attribute values come as doubles.
TEST(BigNumbers, NeverTruncated) {
  // The point's instance number is 3000000000, above INT32_MAX (2147483647).
  Object design = client::open_test_design("big-numbers.ifc");
  Object point = design.object("FindObjects", {"IfcCartesianPoint"}).object("Item", {1});
  ASSERT_TRUE(point);
  // P21ID is a VT_I4, so it fails with DISP_E_OVERFLOW instead of wrapping. OID, being text,
  // carries the full number.
  EXPECT_EQ(point.call("P21ID").hr, DISP_E_OVERFLOW);
  EXPECT_EQ(point.text("OID"), "#3000000000");
  // 3000000000 mod 2^32 is not an instance number to be found either.
  EXPECT_TRUE(design.call("FindObjectByP21Id", {static_cast<int32_t>(3000000000u - 4294967296ll)})
                  .is_null_object());
  // Polyline #3 refers to the big point twice. Its Points must print the full numbers, and
  // GetUsedIn from the point must report #3 once.
  Object polyline = design.object("FindObjectByP21Id", {3});
  EXPECT_EQ(client::describe(client::attribute(polyline, "Points").get("Value").v),
            "{#3000000000,#3000000000}");
  EXPECT_EQ(point.object("GetUsedIn", {"IfcPolyline", "Points"}).i4("Count"), 1);

  // 5e9 does not fit in 32 bits and comes as r8. -2147483648 and 2147483647, the two ends of the
  // VT_I4 range, stay i4. NodeType stays 1 either way.
  Object exponents = design.object("FindObjectByP21Id", {1});
  struct Case {
    const char* attribute;
    const char* value;
  } cases[] = {
      {"LengthExponent", "r8:5e+09"},
      {"MassExponent", "i4:-2147483648"},
      {"TimeExponent", "i4:2147483647"},
  };
  for (const auto& c : cases) {
    Object a = client::attribute(exponents, c.attribute);
    EXPECT_EQ(client::describe(a.get("Value").v), c.value) << c.attribute;
    EXPECT_EQ(a.i4("NodeType"), 1);
  }
  // One member of the aggregate, 9e9, exceeds 32 bits, and the whole aggregate then comes as
  // doubles, the small members included.
  Object site = design.object("FindObjectByP21Id", {2});
  EXPECT_EQ(client::describe(client::attribute(site, "RefLatitude").get("Value").v),
            "r8[52,30,15,9e+09]");
}

}  // namespace
