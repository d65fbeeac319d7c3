// Attribute objects: value, node types, size, null state, declared type and
// select types for every value kind, on each schema's test model.
#include <gtest/gtest.h>

#include "client.h"

using client::Arg;
using client::Object;
using client::Result;

namespace {

// Each schema file has its own bit, and a row is checked in every run whose file bit it contains.
// kCore is 1|2|4 = 7, so the IFC 2.0 run (8) sees only the k20 rows.
enum Files : unsigned {
  k2x3 = 1,
  k2x2 = 2,
  k2x = 4,
  k20 = 8,
  kCore = k2x3 | k2x2 | k2x,  // instances all three later schemas' models share
};

// Takes exactly one bit. Any other value, k20 included, falls through to the IFC 2.0 file, so
// passing a combined mask like kCore would also land there.
const char* file_of(unsigned f) {
  switch (f) {
    case k2x3:
      return "model-ifc2x3.ifc";
    case k2x2:
      return "model-ifc2x2.ifc";
    case k2x:
      return "model-ifc2x.ifc";
    default:
      return "model-ifc20.ifc";
  }
}

// value is compared with the output of client::describe. A null type skips the "Type" check, while
// "" expects an empty type name.
struct Row {
  unsigned files;
  int32_t instance;
  const char* attribute;
  const char* value;   // client::describe of "Value"
  int32_t node;        // "NodeType"
  int32_t agg;         // "AggNodeType"
  int32_t size;        // "Size"
  bool is_null;        // "IsNull"
  const char* type;    // "Type"
  const char* select;  // "GetSelectType"
};

// In select rows, node keeps the select's code while agg follows the held value. In aggregate
// rows, agg gives the members' kind. An untyped empty aggregate has agg 0.
const Row kRows[] = {
    // Text, identifiers, escapes.
    {kCore, 70, "GlobalId", "'1xS3BCk291UvhgP2a6eflK'", 5, 5, 1, false, "IfcGloballyUniqueId",
     "IfcGloballyUniqueId"},
    {kCore, 70, "Name", "'Wall A'", 5, 5, 1, false, "IfcLabel", "IfcLabel"},
    {kCore, 70, "Description", "'It's a wall'", 5, 5, 1, false, "IfcText", "IfcText"},
    {kCore, 150, "Name", "'Proxy \xF0\x9F\x98\x80'", 5, 5, 1, false, "IfcLabel", "IfcLabel"},
    // Unset optional attributes.
    {kCore, 70, "ObjectType", "empty", 5, 5, 0, true, "IfcLabel", ""},
    {kCore, 11, "Prefix", "empty", 16, 16, 0, true, "IfcSIPrefix", ""},
    {kCore, 70, "Representation", "empty", 18, 18, 0, true, "IfcProductRepresentation", ""},
    // A derived attribute holds nothing.
    {kCore, 10, "Dimensions", "empty", 18, 18, 0, true, "IfcDimensionalExponents", ""},
    // Entity references.
    {kCore, 70, "OwnerHistory", "#5", 18, 18, 1, false, "IfcOwnerHistory", "IfcOwnerHistory"},
    {kCore, 82, "RelatingBuildingElement", "#70", 18, 18, 1, false, nullptr, "IfcWallStandardCase"},
    // Numbers.
    {kCore, 5, "CreationDate", "i4:1700000000", 1, 1, 1, false, "IfcTimeStamp", "IfcTimeStamp"},
    {kCore, 24, "CoordinateSpaceDimension", "i4:3", 1, 1, 1, false, "IfcDimensionCount",
     "IfcDimensionCount"},
    {kCore, 24, "Precision", "r8:1e-05", 7, 7, 1, false, "REAL", ""},
    {kCore, 40, "RefElevation", "r8:34.5", 7, 7, 1, false, "IfcLengthMeasure", "IfcLengthMeasure"},
    {kCore, 121, "Radius", "r8:250", 7, 7, 1, false, "IfcPositiveLengthMeasure",
     "IfcPositiveLengthMeasure"},
    {kCore, 132, "CountValue", "r8:3", 7, 7, 1, false, "IfcCountMeasure", "IfcCountMeasure"},
    // Enumerations and booleans.
    {kCore, 5, "ChangeAction", "'ADDED'", 16, 16, 1, false, "IfcChangeActionEnum",
     "IfcChangeActionEnum"},
    {kCore, 10, "UnitType", "'LENGTHUNIT'", 16, 16, 1, false, "IfcUnitEnum", "IfcUnitEnum"},
    {kCore, 122, "SenseAgreement", "true", 3, 3, 1, false, "BOOLEAN", ""},
    {kCore, 122, "MasterRepresentation", "'PARAMETER'", 16, 16, 1, false, "IfcTrimmingPreference",
     "IfcTrimmingPreference"},
    // Selects: the held value, its kind and its type.
    {kCore, 24, "WorldCoordinateSystem", "#23", 19, 18, 1, false, "IfcAxis2Placement",
     "IfcAxis2Placement3D"},
    {kCore, 12, "ValueComponent", "r8:0.0174533", 19, 7, 1, false, "IfcValue",
     "IfcPlaneAngleMeasure"},
    {kCore, 12, "UnitComponent", "#11", 19, 18, 1, false, "IfcUnit", "IfcSIUnit"},
    {kCore, 100, "NominalValue", "'caf\xC3\xA9'", 19, 5, 1, false, "IfcValue", "IfcLabel"},
    {kCore, 101, "NominalValue", "i4:42", 19, 1, 1, false, "IfcValue", "IfcInteger"},
    {kCore, 102, "NominalValue", "true", 19, 3, 1, false, "IfcValue", "IfcBoolean"},
    {kCore, 103, "NominalValue", "null", 19, 4, 1, false, "IfcValue", "IfcLogical"},
    {kCore, 104, "NominalValue", "r8:2500", 19, 7, 1, false, "IfcValue", "IfcLengthMeasure"},
    {kCore, 104, "Unit", "#10", 19, 18, 1, false, "IfcUnit", "IfcSIUnit"},
    {kCore, 105, "NominalValue", "empty", 19, 19, 0, true, "IfcValue", ""},
    // Aggregates of entity references are entity collections, dangling
    // members included as null objects.
    {kCore, 30, "RepresentationContexts", "{#24}", 20, 18, 1, false,
     "SET [1:?] OF IfcRepresentationContext", ""},
    {kCore, 112, "Points", "{#20,#110,#111}", 20, 18, 3, false, "LIST [2:?] OF IfcCartesianPoint",
     ""},
    {kCore, 113, "Points", "{#110,nothing}", 20, 18, 2, false, "LIST [2:?] OF IfcCartesianPoint",
     ""},
    // Aggregates of selects are arrays of VARIANTs.
    {kCore, 15, "Units", "variant[#10,#14]", 20, 19, 2, false, "SET [1:?] OF IfcUnit", ""},
    {kCore, 122, "Trim1", "variant[r8:0,#110]", 20, 19, 2, false, "SET [1:2] OF IfcTrimmingSelect",
     ""},
    {kCore, 122, "Trim2", "variant[r8:90]", 20, 19, 1, false, "SET [1:2] OF IfcTrimmingSelect", ""},
    // Aggregates of simple values are typed arrays from index 0.
    {kCore, 20, "Coordinates", "r8[0,0,0]", 20, 7, 3, false, "LIST [1:3] OF IfcLengthMeasure", ""},
    {kCore, 110, "Coordinates", "r8[1000,0]", 20, 7, 2, false, "LIST [1:3] OF IfcLengthMeasure",
     ""},
    {kCore, 21, "DirectionRatios", "r8[0,0,1]", 20, 7, 3, false, "LIST [2:3] OF REAL", ""},
    {kCore, 40, "RefLatitude", "i4[52,30,15,500000]", 20, 1, 4, false,
     "IfcCompoundPlaneAngleMeasure", "IfcCompoundPlaneAngleMeasure"},
    // IFC2X3 only.
    {k2x3, 106, "ListValues", "variant['a',r8:1.5,i4:7,i4[10,20,30]]", 20, 19, 4, false,
     "LIST [1:?] OF IfcValue", ""},
    {k2x3, 130, "Degree", "i4:3", 1, 1, 1, false, "INTEGER", ""},
    {k2x3, 130, "ClosedCurve", "null", 4, 4, 1, false, "LOGICAL", ""},
    {k2x3, 130, "SelfIntersect", "false", 4, 4, 1, false, "LOGICAL", ""},
    {k2x3, 130, "ControlPointsList", "{#20,#110,#111,#20}", 20, 18, 4, false,
     "LIST [2:?] OF IfcCartesianPoint", ""},
    {k2x3, 131, "RepeatS", "true", 3, 3, 1, false, "BOOLEAN", ""},
    {k2x3, 131, "Pixel", "bstr['0FF00FF','00000FF']", 20, 15, 2, false, "LIST [1:?] OF BINARY", ""},
    // IFC 2.0: attributes whose types are not recorded deliver values as
    // the file writes them.
    {k20, 20, "GlobalId", "'0DWgwt6o1FOx7466fPk$jl'", 5, 5, 1, false, "", ""},
    {k20, 20, "OwnerHistory", "#5", 18, 18, 1, false, "", "IfcOwnerHistory"},
    {k20, 20, "calcWallArea", "r8:2.73", 7, 7, 1, false, "", ""},
    {k20, 21, "calcWallArea", "i4:3", 1, 1, 1, false, "", ""},
    {k20, 20, "UserDefinedType", "empty", 0, 0, 0, true, "", ""},
    {k20, 20, "DocumentReferences", "variant[]", 20, 0, 0, false, "", ""},
    {k20, 1, "Coordinates", "r8[0,0,0]", 20, 7, 3, false, "", ""},
    {k20, 10, "UnitType", "'LENGTHUNIT'", 16, 16, 1, false, "", ""},
    {k20, 10, "Dimensions", "empty", 0, 0, 0, true, "", ""},
    {k20, 40, "HasProperties", "{#41,#42}", 20, 18, 2, false, "", ""},
    // A typed value whose type the schema does not record keeps the keyword
    // as written.
    {k20, 41, "ValueComponent", "r8:3", 7, 7, 1, false, "", "IFCLENGTHMEASURE"},
    {k20, 42, "ValueComponent", "true", 3, 3, 1, false, "", ""},
    {k20, 50, "EnumerationValues", "bstr['RED','GREEN']", 20, 5, 2, false, "LIST [1:?] OF STRING",
     ""},
    {k20, 5, "ModifiedFlag", "'NOCHANGE'", 16, 16, 1, false, "IfcModifiedFlag", "IfcModifiedFlag"},
};

// The parameter is one Files bit, which names both the model file and the rows that apply to it.
class AttributeValues : public testing::TestWithParam<unsigned> {};

// Opens the design once per schema and checks every applicable row against it. An ASSERT failure
// ends the remaining rows of that schema.
TEST_P(AttributeValues, EveryValueKind) {
  const unsigned file = GetParam();
  Object design = client::open_test_design(file_of(file));
  ASSERT_TRUE(design);
  // Counts the checked rows so that a masking mistake which skips almost every row still fails the
  // test.
  int checked = 0;
  for (const Row& row : kRows) {
    if (!(row.files & file)) continue;
    // Each failure then names its row, for example "model-ifc2x3.ifc #70.Name".
    SCOPED_TRACE(std::string(file_of(file)) + " #" + std::to_string(row.instance) + "." +
                 row.attribute);
    Object entity = design.object("FindObjectByP21Id", {row.instance});
    ASSERT_TRUE(entity);
    Object a = client::attribute(entity, row.attribute);
    ASSERT_TRUE(a);
    Result value = a.get("Value");
    // Value must succeed before it is described. On failure, the EXCEPINFO description is printed.
    ASSERT_EQ(value.hr, S_OK) << value.description;
    EXPECT_EQ(client::describe(value.v), row.value);
    EXPECT_EQ(a.i4("NodeType"), row.node);
    EXPECT_EQ(a.i4("AggNodeType"), row.agg);
    EXPECT_EQ(a.i4("Size"), row.size);
    EXPECT_EQ(a.boolean("IsNull"), row.is_null);
    EXPECT_EQ(a.text("Name"), row.attribute);
    if (row.type) {
      EXPECT_EQ(a.text("Type"), row.type);
    }
    // GetSelectType is always checked; rows that expect no select type use "".
    EXPECT_EQ(a.text("GetSelectType"), row.select);
    ++checked;
  }
  EXPECT_GT(checked, 10);
}

// Strips the six-character "model-" prefix and the four-character ".ifc" suffix. For example,
// "model-ifc2x3.ifc" (16 chars) gives substr(6, 6) = "ifc2x3", which is a valid gtest name.
std::string schema_of(const testing::TestParamInfo<unsigned>& info) {
  std::string file = file_of(info.param);
  return file.substr(6, file.size() - 10);  // model-XXX.ifc
}

// There are four runs, one for each single-bit value that file_of maps.
INSTANTIATE_TEST_SUITE_P(Schemas, AttributeValues, testing::Values(k2x3, k2x2, k2x, k20),
                         schema_of);

// Indices count from 1, and both 0 and any index past the member count give DISP_E_BADINDEX. A
// single value counts as member 1, and an unset value has no members. A null type means only the
// HRESULT is checked.
TEST(AttributeSelectItems, TypesOfAggregateMembersCountFromOne) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  struct Case {
    int32_t instance;
    const char* attribute;
    int32_t n;
    HRESULT hr;
    const char* type;
  } cases[] = {
      {15, "Units", 1, S_OK, "IfcSIUnit"},
      {15, "Units", 2, S_OK, "IfcConversionBasedUnit"},
      {15, "Units", 0, DISP_E_BADINDEX, nullptr},
      {15, "Units", 3, DISP_E_BADINDEX, nullptr},
      {106, "ListValues", 1, S_OK, "IfcLabel"},
      {106, "ListValues", 2, S_OK, "IfcReal"},
      {106, "ListValues", 4, S_OK, "IfcCompoundPlaneAngleMeasure"},
      {122, "Trim1", 1, S_OK, "IfcParameterValue"},
      {122, "Trim1", 2, S_OK, "IfcCartesianPoint"},
      {112, "Points", 3, S_OK, "IfcCartesianPoint"},
      {113, "Points", 2, S_OK, ""},  // a dangling reference has no type
      {20, "Coordinates", 1, S_OK, "IfcLengthMeasure"},
      {100, "NominalValue", 1, S_OK, "IfcLabel"},  // a single value is member 1
      {100, "NominalValue", 2, DISP_E_BADINDEX, nullptr},
      {105, "NominalValue", 1, DISP_E_BADINDEX, nullptr},  // unset: no members
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.instance) + "." + c.attribute + " " + std::to_string(c.n));
    Object a = client::attribute(design.object("FindObjectByP21Id", {c.instance}), c.attribute);
    // The index is passed as a VT_I4 argument.
    Result r = a.call("GetSelectItemType", {c.n});
    EXPECT_EQ(r.hr, c.hr);
    if (c.type) {
      EXPECT_EQ(r.text(), c.type);
    }
  }
}

// The eight read-only properties refuse an argument with DISP_E_BADPARAMCOUNT and refuse a put
// with DISP_E_MEMBERNOTFOUND.
TEST(AttributeArguments, CountsAndTypes) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  Object a = client::attribute(design.object("FindObjectByP21Id", {15}), "Units");
  for (const char* member :
       {"Value", "NodeType", "AggNodeType", "Size", "IsNull", "Name", "Type", "GetSelectType"}) {
    EXPECT_EQ(a.call(member, {1}).hr, DISP_E_BADPARAMCOUNT) << member;
    EXPECT_EQ(a.put(member, Arg(1)).hr, DISP_E_MEMBERNOTFOUND) << member;
  }
  EXPECT_EQ(a.call("GetSelectItemType").hr, DISP_E_BADPARAMCOUNT);
  EXPECT_EQ(a.call("GetSelectItemType", {1, 2}).hr, DISP_E_BADPARAMCOUNT);
  // A text "1" is not converted to a number, so the call gives DISP_E_TYPEMISMATCH.
  EXPECT_EQ(a.call("GetSelectItemType", {"1"}).hr, DISP_E_TYPEMISMATCH);
  // A lowercase name still resolves, and a VT_I2 index is accepted.
  EXPECT_EQ(a.call("getselectitemtype", {Arg::i2(1)}).text(), "IfcSIUnit");
  // An unknown name fails during GetIDsOfNames, and that HRESULT is returned without calling
  // Invoke.
  EXPECT_EQ(a.call("Count").hr, DISP_E_UNKNOWNNAME);
}

}  // namespace
