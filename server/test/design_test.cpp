// Opening files and the design object: header fields, queries by type,
// GlobalId, name, instance number and attribute value, type names, object
// lifetimes and cancelling an open from another thread.
#include <gtest/gtest.h>
#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <thread>

#include "client.h"
#include "dispatch_object.h"

using client::Arg;
using client::Object;
using client::Result;

namespace {

// Thin wrapper over the collection's ids(), so that a collection result can be compared against a
// plain vector of instance numbers, order included.
std::vector<int32_t> ids_of(const Object& collection) { return collection.ids(); }

// Calls a member of the design that yields a collection and reduces it to instance numbers. A
// failing HRESULT is only a non-fatal expectation naming the member, so loops go on to the next
// case. When no object comes back the result is {-1}, a number no expected list here contains.
// That keeps a null collection apart from an empty one ({}).
std::vector<int32_t> found(const Object& design, const char* member,
                           std::initializer_list<Arg> args) {
  Result r = design.call(member, args);
  EXPECT_EQ(r.hr, S_OK) << member << ": " << r.description;
  Object c = r.object();
  return c ? ids_of(c) : std::vector<int32_t>{-1};
}

// Each case names a file that cannot be read as a design. The open must fail as DISP_E_EXCEPTION
// with scode E_FAIL and an empty result variant. The description must contain the given text. For
// "not-step.txt:1" and "cut-header.ifc:4" that text is a file name, a colon and a number, so the
// description has to place the fault within the file. In the last case `mentions` is empty, and
// std::string::find of an empty string returns 0. For that case only the HRESULT, scode and
// variant type are really checked.
TEST(OpenDesign, FailuresCarryTheReadersDescription) {
  Object server = client::create_server();
  struct Case {
    std::string path;
    std::string mentions;
  } cases[] = {
      {client::test_data("no-such-file.ifc"), "no-such-file.ifc"},
      {client::test_data("not-step.txt"), "not-step.txt:1"},
      {client::test_data("cut-header.ifc"), "cut-header.ifc:4"},
      {client::test_data(""), ""},
  };
  for (const Case& c : cases) {
    Result r = server.call("OpenDesign", {c.path});
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION) << c.path;
    EXPECT_NE(r.description.find(c.mentions), std::string::npos) << r.description;
    EXPECT_EQ(r.scode, E_FAIL);
    EXPECT_EQ(r.v.vt, VT_EMPTY);
  }
}

// bad-record.ifc holds one unreadable record. The lenient open keeps the file and leaves points #1
// and #3. Option 1 refuses the same file, and any option other than 0 or 1 is refused with a
// description mentioning "option".
TEST(OpenDesign, OptionOneRefusesFilesWithUnreadableInstances) {
  Object server = client::create_server();
  std::string path = client::test_data("bad-record.ifc");
  // Three spellings of the lenient choice: an empty variant, a 4-byte 0 and a 2-byte 0. All three
  // must behave alike, so the integer width of the option does not change its meaning.
  for (Arg lenient : {Arg::empty(), Arg(0), Arg::i2(0)}) {
    Result r = server.call("OpenDesign", {path, lenient});
    ASSERT_EQ(r.hr, S_OK) << r.description;
    Object design = r.object();
    EXPECT_EQ(found(design, "FindObjects", {"IfcCartesianPoint"}), (std::vector<int32_t>{1, 3}));
  }
  // With only the path and no option argument at all, the open is lenient too. "*" then lists
  // every instance, and #2 is missing from the list.
  EXPECT_EQ(found(server.object("OpenDesign", {path}), "FindObjects", {"*"}),
            (std::vector<int32_t>{1, 3}));
  // Strict mode turns the one skipped record into a failed open, and its description names the
  // file.
  Result strict = server.call("OpenDesign", {path, 1});
  EXPECT_EQ(strict.hr, DISP_E_EXCEPTION);
  EXPECT_NE(strict.description.find("bad-record.ifc"), std::string::npos) << strict.description;
  // -1 and 65536 (one past the 16-bit range) are neither strict nor lenient. They are refused
  // rather than truncated or clamped into an accepted value.
  for (int32_t option : {2, -1, 65536}) {
    Result r = server.call("OpenDesign", {path, option});
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION) << option;
    EXPECT_NE(r.description.find("option"), std::string::npos);
  }
  // A strict open of a sound file succeeds.
  EXPECT_EQ(server.call("OpenDesign", {client::test_data("model-ifc2x3.ifc"), 1}).hr, S_OK);
}

TEST(DesignQueries, SkippedRecordsCarryNumberOffsetLineAndReason) {
  Object server = client::create_server();
  Object design = server.object("OpenDesign", {client::test_data("bad-record.ifc")});
  // SkippedCount is a VT_I4 count of the records a lenient open dropped. It is 1 for
  // bad-record.ifc.
  Result count = design.get("SkippedCount");
  ASSERT_EQ(count.hr, S_OK) << count.description;
  EXPECT_EQ(count.v.vt, VT_I4);
  EXPECT_EQ(count.v.lVal, 1);
  // With one skipped record and limit 10 the answer is exactly four texts. The first is "2", the
  // number of the dropped record. The second is a byte offset checked below. The third is "9". The
  // fourth is a non-empty reason.
  std::vector<std::string> texts = design.call("SkippedRecords", {10}).texts();
  ASSERT_EQ(texts.size(), 4u);
  EXPECT_EQ(texts[0], "2");
  EXPECT_EQ(texts[2], "9");
  EXPECT_FALSE(texts[3].empty());
  // The offset is where the record starts.
  std::ifstream file(client::test_data("bad-record.ifc"), std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // compare returns 0 only when the three bytes at the reported offset are "#2=". The offset must
  // therefore point at the start of the record, not at the fault inside it.
  EXPECT_EQ(bytes.compare(std::stoull(texts[1]), 3, "#2="), 0) << texts[1];
  // The limit cuts the list; a negative one is refused.
  EXPECT_TRUE(design.call("SkippedRecords", {0}).texts().empty());
  EXPECT_EQ(design.call("SkippedRecords", {-1}).hr, DISP_E_EXCEPTION);
  Object sound = server.object("OpenDesign", {client::test_data("model-ifc2x3.ifc")});
  EXPECT_EQ(sound.get("SkippedCount").v.lVal, 0);
}

// One row of expected header values for a model. The vectors hold the list-valued fields, and the
// rest are single texts compared with the property of the same name.
struct HeaderCase {
  const char* file;
  const char* name;
  std::vector<std::string> authors;
  std::vector<std::string> organizations;
  std::vector<std::string> description;
  const char* level;
  const char* schema;
  const char* stamp;
  const char* preprocessor;
  const char* system;
  const char* authorisation;
};

TEST(DesignHeader, FieldsOfEachSchemasModel) {
  const std::vector<std::string> two_authors{"Ann Author", "Bob Builder"},
      two_orgs{"Org One", "Org Two"},
      description{"ViewDefinition [CoordinationView]", "Tessra test model"};
  // The IFC 2.0 model differs in every field and has an empty FileAuthorisation. An absent text
  // must therefore come back as "" rather than fail.
  const HeaderCase cases[] = {
      {"model-ifc2x3.ifc", "model-ifc2x3.ifc", two_authors, two_orgs, description, "2;1", "IFC2X3",
       "2024-05-01T10:20:30", "Preproc 1.0", "Origin System 2", "Authorised Person"},
      {"model-ifc2x2.ifc", "model-ifc2x2.ifc", two_authors, two_orgs, description, "2;1",
       "IFC2X2_FINAL", "2024-05-01T10:20:30", "Preproc 1.0", "Origin System 2",
       "Authorised Person"},
      {"model-ifc2x.ifc", "model-ifc2x.ifc", two_authors, two_orgs, description, "2;1",
       "IFC2X_FINAL", "2024-05-01T10:20:30", "Preproc 1.0", "Origin System 2", "Authorised Person"},
      {"model-ifc20.ifc",
       "model-ifc20.ifc",
       {"Ann Author"},
       {"Org One"},
       {"IFC Release 2.0 test model"},
       "1;1",
       "IFC20_LONGFORM",
       "2001-08-01T12:00:00",
       "Preproc 0.9",
       "Origin System 1",
       ""},
  };
  // FileDirectory is expected to be the canonical absolute directory of the opened file. POSIX
  // realpath with a null buffer returns a malloc'd canonical path. It is copied and freed at once,
  // so an ASSERT in the loop cannot leak it.
  char* real = realpath(SERVER_TEST_DATA, nullptr);
  ASSERT_NE(real, nullptr);
  std::string directory = real;
  free(real);
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(c.file);
    Object design = client::open_test_design(c.file);
    ASSERT_TRUE(design);
    EXPECT_EQ(design.text("Name"), c.name);
    EXPECT_EQ(design.get("FileAuthor").texts(), c.authors);
    EXPECT_EQ(design.get("FileOrganization").texts(), c.organizations);
    EXPECT_EQ(design.get("FileDescription").texts(), c.description);
    EXPECT_EQ(design.text("FileImplementationLevel"), c.level);
    EXPECT_EQ(design.text("SchemaName"), c.schema);
    EXPECT_EQ(design.text("FileTimeStamp"), c.stamp);
    EXPECT_EQ(design.text("FilePreprocessorVersion"), c.preprocessor);
    EXPECT_EQ(design.text("FileOriginatingSystem"), c.system);
    EXPECT_EQ(design.text("FileAuthorisation"), c.authorisation);
    EXPECT_EQ(design.text("FileDirectory"), directory);
  }
}

// Opens by a bare file name from inside the data directory and expects an absolute FileDirectory.
// The name must therefore be resolved against the working directory at open time.
TEST(DesignHeader, DirectoryIsAbsoluteForARelativeName) {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // chdir changes the whole process's working directory. The old one is restored straight after
  // the open and before the ASSERT on the result. A failed open therefore cannot leave later tests
  // running in the data directory.
  ASSERT_EQ(chdir(SERVER_TEST_DATA), 0);
  Object server = client::create_server();
  Result r = server.call("OpenDesign", {"model-ifc2x.ifc"});
  ASSERT_EQ(chdir(cwd), 0);
  ASSERT_EQ(r.hr, S_OK) << r.description;
  char* real = realpath(SERVER_TEST_DATA, nullptr);
  ASSERT_NE(real, nullptr);
  // Read after the directory was restored, so the value must have been fixed at open, not derived
  // from the current directory on each read.
  EXPECT_EQ(r.object().text("FileDirectory"), real);
  free(real);
}

struct QueryCase {
  // A row applies to file kFiles[f] when bit 1 << f is set. For example, 7 means the first three
  // files, 8 means IFC 2.0 alone, and 15 means all four.
  unsigned files;  // 1 IFC2X3, 2 IFC2X2, 4 IFC2X, 8 IFC 2.0
  const char* type;
  std::vector<int32_t> ids;
};

// Index f here is bit 1 << f in the `files` masks of the case tables.
const char* kFiles[] = {"model-ifc2x3.ifc", "model-ifc2x2.ifc", "model-ifc2x.ifc",
                        "model-ifc20.ifc"};

TEST(DesignQueries, FindObjectsAndCountEntitiesByType) {
  // Type names match without regard to case and include subtypes, so IfcWall also finds the
  // IfcWallStandardCase #70. IfcBuildingElement finds #65 only in IFC2X3, so that expectation is
  // split by mask. Unknown and empty type names give an empty list, not an error.
  const QueryCase cases[] = {
      {7, "IfcWall", {70, 72}},
      {7, "IFCWALL", {70, 72}},
      {7, "ifcwallstandardcase", {70}},
      {7, "IfcDoor", {90}},
      {1, "IfcBuildingElement", {65, 70, 72, 90, 150}},
      {6, "IfcBuildingElement", {70, 72, 90, 150}},
      {7, "IfcOpeningElement", {80, 81}},
      {7, "IfcRelVoidsElement", {82, 83}},
      {7, "IfcNamedUnit", {10, 11, 14}},
      {7, "IfcProject", {30}},
      {7, "IfcSlab", {}},  // a type of the schema without instances
      {15, "IfcNoSuchType", {}},
      {15, "", {}},
      {8, "IfcWall", {20, 21}},
      {8, "IfcBuildingElement", {20, 21, 22, 23}},
      {8, "IFCSIUNIT", {10}},
      {8, "IfcRoot", {20, 21, 22, 23, 30, 40}},
  };
  for (int f = 0; f < 4; ++f) {
    Object design = client::open_test_design(kFiles[f]);
    for (const QueryCase& c : cases) {
      // Skips rows whose bit for this file is clear; for f = 3 only rows containing 8 run.
      if (!(c.files & (1u << f))) continue;
      SCOPED_TRACE(std::string(kFiles[f]) + " " + c.type);
      EXPECT_EQ(found(design, "FindObjects", {c.type}), c.ids);
      // CountEntities must agree with the length of the FindObjects answer for the same type,
      // empty lists included.
      EXPECT_EQ(design.i4("CountEntities", {c.type}), static_cast<int32_t>(c.ids.size()));
    }
  }
}

TEST(DesignQueries, StarNamesEveryInstanceInAscendingOrder) {
  // Instance counts of the four models, in kFiles order.
  const int32_t counts[] = {57, 53, 53, 18};
  for (int f = 0; f < 4; ++f) {
    Object design = client::open_test_design(kFiles[f]);
    std::vector<int32_t> all = found(design, "FindObjects", {"*"});
    EXPECT_EQ(static_cast<int32_t>(all.size()), counts[f]) << kFiles[f];
    // Sorted plus no equal neighbours means strictly ascending: no instance is listed twice.
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    EXPECT_EQ(design.i4("CountEntities", {"*"}), counts[f]);
  }
}

TEST(DesignQueries, SingleObjectLookups) {
  struct Case {
    unsigned files;
    const char* member;
    Arg arg;
    int32_t id;  // 0: a null object
  };
  // FindObject compares GlobalIds exactly, so a change of case misses. FindObjectByName compares
  // Name texts exactly and does not look at enumerations, labels or other text attributes.
  // FindObjectByP21Id gives a null object for 0, negatives, INT32_MAX and numbers absent from the
  // file. It accepts a VT_I2 number as well as VT_I4. In IFC2X3, #65 has a Name equal to another
  // object's GlobalId, and by name it is #65 that is found.
  const Case cases[] = {
      {7, "FindObject", "1xS3BCk291UvhgP2a6eflK", 70},
      {7, "FindObject", "1XS3BCK291UVHGP2A6EFLK", 0},  // GlobalIds are case-sensitive
      {7, "FindObject", "", 0},
      {7, "FindObject", "Wall A", 0},
      {8, "FindObject", "0DWgwt6o1FOx7466fPk$jl", 20},
      {7, "FindObjectByName", "Wall A", 70},
      {7, "FindObjectByName", "wall a", 0},
      {7, "FindObjectByName", "Label", 100},
      {7, "FindObjectByName", "Org One", 2},
      {7, "FindObjectByName", "DEGREE", 14},
      {7, "FindObjectByName", "METRE", 0},     // an enumeration, not a name text
      {7, "FindObjectByName", "Test App", 0},  // ApplicationFullName is not Name
      {7, "FindObjectByName", "Proxy \xF0\x9F\x98\x80", 150},
      {1, "FindObjectByName", "0DWgwt6o1FOx7466fPk$jl", 65},
      {8, "FindObjectByName", "Common", 40},
      {8, "FindObjectByName", "PS", 0},  // the Label, not the Name
      {8, "FindObjectByName", "Colours", 50},
      {8, "FindObjectByName", "W-1", 0},
      {15, "FindObjectByP21Id", 5, 5},
      {7, "FindObjectByP21Id", 70, 70},
      {15, "FindObjectByP21Id", 999, 0},
      {15, "FindObjectByP21Id", 16, 0},
      {15, "FindObjectByP21Id", 0, 0},
      {15, "FindObjectByP21Id", -70, 0},
      {15, "FindObjectByP21Id", INT32_MAX, 0},
      {7, "FindObjectByP21Id", Arg::i2(72), 72},
  };
  for (int f = 0; f < 4; ++f) {
    Object design = client::open_test_design(kFiles[f]);
    for (const Case& c : cases) {
      if (!(c.files & (1u << f))) continue;
      // describe renders the argument variant, so a failure names the exact case.
      SCOPED_TRACE(std::string(kFiles[f]) + " " + c.member + " " + client::describe(c.arg.v));
      Result r = design.call(c.member, {c.arg});
      // Lookups always answer S_OK with VT_DISPATCH; a miss is a null pointer, not an error. The
      // ASSERTs stop here because r.object() below needs a dispatch.
      ASSERT_EQ(r.hr, S_OK) << r.description;
      ASSERT_EQ(r.v.vt, VT_DISPATCH);
      if (c.id == 0) {
        EXPECT_EQ(r.v.pdispVal, nullptr);
      } else {
        EXPECT_EQ(r.object().i4("P21ID"), c.id);
      }
    }
  }
}

// FindObjectsByValue takes a type, an attribute name, a value and an option.
TEST(DesignQueries, FindObjectsByValue) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  // Reference values for the entity rows: wall #70 and point #20.
  Object wall = design.object("FindObjectByP21Id", {70});
  Object origin = design.object("FindObjectByP21Id", {20});
  struct Case {
    const char* type;
    const char* attribute;
    Arg value;
    Arg option;
    std::vector<int32_t> ids;
  };
  // Text matches a STRING only as a whole text. Option 1 ignores case there, while
  // "planeangleunit" matches an ENUMERATION only with option 3. Numbers compare by value, so 42
  // and 42.0 both find #101 and 42.5 finds nothing. An aggregate matches when any member does. The
  // logical .U. matches neither true nor false. A VT_NULL and a null dispatch both match unset
  // values. A reference matches directly or inside an aggregate.
  const Case cases[] = {
      // Text against STRING values, exactly or ignoring case.
      {"IfcPropertySingleValue", "Name", "label", Arg::i2(0), {}},
      {"IfcPropertySingleValue", "Name", "label", Arg::i2(1), {100}},
      {"IfcPropertySingleValue", "name", "Label", Arg::i2(0), {100}},
      {"IfcPropertySingleValue", "NominalValue", "café", Arg::i2(0), {100}},
      {"IfcPropertySingleValue", "NominalValue", "CAFÉ", Arg::i2(1), {100}},
      {"IfcPropertySingleValue", "NominalValue", "CAFÉ", Arg::i2(0), {}},
      {"*", "Name", "Wall B", Arg::i2(0), {72}},
      {"IfcRoot", "Name", "Wall", Arg::i2(1), {}},  // whole text only
      // Text against ENUMERATION values.
      {"IfcSIUnit", "UnitType", "LENGTHUNIT", Arg::i2(0), {10}},
      {"IfcNamedUnit", "UnitType", "PLANEANGLEUNIT", Arg::i2(0), {11, 14}},
      {"IfcNamedUnit", "UnitType", "planeangleunit", Arg::i2(0), {}},
      {"IfcNamedUnit", "UnitType", "planeangleunit", Arg::i2(3), {11, 14}},
      // Numbers numerically against INTEGER and REAL values.
      {"IfcPropertySingleValue", "NominalValue", 42, Arg::i2(0), {101}},
      {"IfcPropertySingleValue", "NominalValue", 42.0, Arg::i2(0), {101}},
      {"IfcPropertySingleValue", "NominalValue", 2500, Arg::i2(0), {104}},
      {"IfcPropertySingleValue", "NominalValue", 2500.0, Arg::i2(0), {104}},
      {"IfcPropertySingleValue", "NominalValue", 42.5, Arg::i2(0), {}},
      {"IfcBezierCurve", "Degree", Arg::i2(3), Arg::i2(0), {130}},
      {"IfcSite", "RefLatitude", 30, Arg::i2(0), {40}},  // any member of an aggregate
      {"IfcSite", "RefLatitude", 31, Arg::i2(0), {}},
      {"IfcPropertySingleValue", "Name", 42, Arg::i2(0), {}},
      // Booleans against BOOLEAN and LOGICAL values.
      {"IfcPropertySingleValue", "NominalValue", true, Arg::i2(0), {102}},
      {"IfcPropertySingleValue", "NominalValue", false, Arg::i2(0), {}},
      {"IfcBezierCurve", "SelfIntersect", false, Arg::i2(0), {130}},
      {"IfcBezierCurve", "ClosedCurve", true, Arg::i2(0), {}},  // .U. is neither
      {"IfcTrimmedCurve", "SenseAgreement", true, Arg::i2(0), {122}},
      // Null against unset values.
      {"IfcPropertySingleValue", "NominalValue", nullptr, Arg::i2(0), {105}},
      {"IfcPropertySingleValue", "Unit", nullptr, Arg::i2(0), {100, 101, 102, 103, 105}},
      {"IfcWall", "Description", nullptr, Arg::i2(0), {72}},
      {"IfcWall", "Description", static_cast<IDispatch*>(nullptr), Arg::i2(0), {72}},
      // An entity against references to it, also inside aggregates.
      {"IfcRelVoidsElement", "RelatingBuildingElement", wall.get(), Arg::i2(0), {82, 83}},
      {"IfcRelationship", "RelatedObjects", wall.get(), Arg::i2(0), {108}},
      {"IfcRelVoidsElement", "RelatedOpeningElement", wall.get(), Arg::i2(0), {}},
      {"IfcCurve", "Points", origin.get(), Arg::i2(0), {112}},
      {"IfcCurve", "ControlPointsList", origin.get(), Arg::i2(0), {130}},
      // Nothing matches an attribute the type lacks, or an unknown type.
      {"IfcWall", "NoSuchAttribute", "x", Arg::i2(0), {}},
      {"IfcNoSuchType", "Name", "Wall A", Arg::i2(0), {}},
      {"IfcWall", "Name", "Wall A", 0, {70}},  // the option as I4
  };
  // Every row runs against the same IFC2X3 design opened above.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + "." + c.attribute + " = " + client::describe(c.value.v));
    EXPECT_EQ(found(design, "FindObjectsByValue", {c.type, c.attribute, c.value, c.option}), c.ids);
  }

  // Objects that are not entities of this component, and other values
  // without a meaning here, are refused.
  Object server = client::create_server();
  // An empty variant, a dispatch that is not an entity (the server) and the raw variant of
  // FileAuthor all fail with DISP_E_TYPEMISMATCH, not with an empty result.
  for (Arg bad : {Arg::empty(), Arg(server.get()), Arg::raw(design.get("FileAuthor").v)}) {
    Result r = design.call("FindObjectsByValue", {"IfcWall", "Name", bad, Arg::i2(0)});
    EXPECT_EQ(r.hr, DISP_E_TYPEMISMATCH) << client::describe(bad.v);
    EXPECT_EQ(r.arg_err, 1u);  // the third of four arguments, counted from the last
  }
  // An entity of another design is referred to by nothing here.
  Object other = client::open_test_design("model-ifc2x3.ifc");
  Object other_wall = other.object("FindObjectByP21Id", {70});
  EXPECT_EQ(found(design, "FindObjectsByValue",
                  {"IfcRelVoidsElement", "RelatingBuildingElement", other_wall.get(), Arg::i2(0)}),
            std::vector<int32_t>{});
}

TEST(DesignQueries, EntityTypeNames) {
  for (int f = 0; f < 4; ++f) {
    SCOPED_TRACE(kFiles[f]);
    Object design = client::open_test_design(kFiles[f]);
    // Sorting is checked without regard to case because the names mix cases. binary_search must
    // use that same order to be valid on these vectors.
    auto case_less = [](const std::string& a, const std::string& b) {
      return strcasecmp(a.c_str(), b.c_str()) < 0;
    };
    // Types present: the distinct "Type" of every instance, sorted.
    std::vector<std::string> present = design.call("EntityTypeNames", {Arg::i2(0)}).texts();
    // The expected set is built from the Type of every "*" instance. Equal sets plus equal sizes
    // show that `present` has no duplicates and nothing extra.
    std::set<std::string> expected;
    for (const Object& e : design.object("FindObjects", {"*"}).enumerate())
      expected.insert(e.text("Type"));
    EXPECT_EQ(std::set<std::string>(present.begin(), present.end()), expected);
    EXPECT_EQ(present.size(), expected.size());
    EXPECT_TRUE(std::is_sorted(present.begin(), present.end(), case_less));

    // Every entity type of the schema, abstract ones included.
    std::vector<std::string> all = design.call("EntityTypeNames", {1}).texts();
    EXPECT_TRUE(std::is_sorted(all.begin(), all.end(), case_less));
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end());
    for (const std::string& name :
         {std::string("IfcWall"), std::string("IfcRoot"), std::string("IfcSlab")})
      EXPECT_TRUE(std::binary_search(all.begin(), all.end(), name, case_less)) << name;
    // IfcLabel is a defined type of the schema, not an entity, so option 1 must not list it.
    EXPECT_FALSE(std::binary_search(all.begin(), all.end(), std::string("IfcLabel"), case_less));
    for (const std::string& name : present)
      EXPECT_TRUE(std::binary_search(all.begin(), all.end(), name, case_less)) << name;

    // Only 0 and 1 are meaningful; 2 fails as DISP_E_EXCEPTION.
    Result bad = design.call("EntityTypeNames", {Arg::i2(2)});
    EXPECT_EQ(bad.hr, DISP_E_EXCEPTION);
  }
}

TEST(DesignArguments, CountsAndTypes) {
  Object design = client::open_test_design("model-ifc2x3.ifc");
  // Header properties take no arguments and cannot be written. An extra argument gives
  // DISP_E_BADPARAMCOUNT, and a put gives DISP_E_MEMBERNOTFOUND.
  for (const char* member :
       {"Name", "FileAuthor", "FileAuthorisation", "FileDescription", "FileDirectory",
        "FileImplementationLevel", "FileOrganization", "FileOriginatingSystem",
        "FilePreprocessorVersion", "FileTimeStamp", "SchemaName"}) {
    EXPECT_EQ(design.call(member, {1}).hr, DISP_E_BADPARAMCOUNT) << member;
    EXPECT_EQ(design.put(member, Arg("x")).hr, DISP_E_MEMBERNOTFOUND) << member;
  }
  struct Case {
    const char* member;
    std::vector<Arg> args;
    HRESULT hr;
  };
  // A wrong count gives DISP_E_BADPARAMCOUNT and a wrong type gives DISP_E_TYPEMISMATCH. The
  // double 70.0 and the texts "70" and "0" are refused where integers are due, so arguments are
  // not converted between kinds.
  const std::vector<Case> cases = {
      {"FindObjects", {}, DISP_E_BADPARAMCOUNT},
      {"FindObjects", {"IfcWall", "IfcDoor"}, DISP_E_BADPARAMCOUNT},
      {"FindObjects", {1}, DISP_E_TYPEMISMATCH},
      {"CountEntities", {}, DISP_E_BADPARAMCOUNT},
      {"CountEntities", {nullptr}, DISP_E_TYPEMISMATCH},
      {"FindObject", {}, DISP_E_BADPARAMCOUNT},
      {"FindObject", {70}, DISP_E_TYPEMISMATCH},
      {"FindObjectByName", {true}, DISP_E_TYPEMISMATCH},
      {"FindObjectByP21Id", {}, DISP_E_BADPARAMCOUNT},
      {"FindObjectByP21Id", {"70"}, DISP_E_TYPEMISMATCH},
      {"FindObjectByP21Id", {70.0}, DISP_E_TYPEMISMATCH},
      {"EntityTypeNames", {}, DISP_E_BADPARAMCOUNT},
      {"EntityTypeNames", {"0"}, DISP_E_TYPEMISMATCH},
      {"FindObjectsByValue", {"IfcWall", "Name", "x"}, DISP_E_BADPARAMCOUNT},
      {"FindObjectsByValue", {1, "Name", "x", 0}, DISP_E_TYPEMISMATCH},
      {"FindObjectsByValue", {"IfcWall", 1, "x", 0}, DISP_E_TYPEMISMATCH},
      {"FindObjectsByValue", {"IfcWall", "Name", "x", "0"}, DISP_E_TYPEMISMATCH},
  };
  for (const Case& c : cases) {
    Result r;
    // call takes an initializer_list, which cannot be built from a vector's run-time length. The
    // argument count therefore picks the call form. The default branch serves four, the largest
    // count in the table.
    switch (c.args.size()) {
      case 0:
        r = design.call(c.member);
        break;
      case 1:
        r = design.call(c.member, {c.args[0]});
        break;
      case 2:
        r = design.call(c.member, {c.args[0], c.args[1]});
        break;
      case 3:
        r = design.call(c.member, {c.args[0], c.args[1], c.args[2]});
        break;
      default:
        r = design.call(c.member, {c.args[0], c.args[1], c.args[2], c.args[3]});
        break;
    }
    EXPECT_EQ(r.hr, c.hr) << c.member << " with " << c.args.size() << " arguments";
  }
  // The design is no collection: asking it for DISPID_NEWENUM is refused.
  EXPECT_EQ(design.invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET).hr,
            DISP_E_MEMBERNOTFOUND);
}

TEST(DesignLifetime, ObjectsKeepTheirDesignAlive) {
  // live_objects counts server objects still alive. It must rise while handles exist and return to
  // this baseline once they are all gone.
  const long before = tessra::server::live_objects();
  {
    // Declared outside the inner block so that these handles outlive the design and server
    // handles.
    Object entity, collection, attribute, attributes;
    {
      Object design = client::open_test_design("model-ifc2x3.ifc");
      entity = design.object("FindObjectByP21Id", {70});
      collection = design.object("FindObjects", {"IfcWall"});
      // #15 is reached twice, for its attribute collection and for its Units attribute on its own.
      attributes = design.object("FindObjectByP21Id", {15}).object("Attributes");
      attribute = client::attribute(design.object("FindObjectByP21Id", {15}), "Units");
    }
    // The design and server objects are gone from the caller's hands; every
    // object reached from the design still answers.
    EXPECT_EQ(entity.text("Name"), "Wall A");
    EXPECT_EQ(collection.ids(), (std::vector<int32_t>{70, 72}));
    EXPECT_EQ(attributes.i4("Count"), 1);
    // The Units value must still read as the list of references #10 and #14 after the design
    // handle is gone.
    EXPECT_EQ(client::describe(attribute.get("Value").v), "variant[#10,#14]");
    // Following OwnerHistory makes a new entity object after the design handle was dropped, so
    // navigation still works, not just cached objects.
    EXPECT_EQ(client::attribute(entity, "OwnerHistory").object("Value").text("Type"),
              "IfcOwnerHistory");
    EXPECT_GT(tessra::server::live_objects(), before);
  }
  // With every handle released the count is back at the baseline, so objects keep their design
  // only as long as they live.
  EXPECT_EQ(tessra::server::live_objects(), before);
}

// Writes a large model (points only) so that opening it takes a while.
std::string write_large_model(size_t points) {
  // mkstemp fills in the X characters with a unique name and creates the file. The descriptor is
  // closed and the file reopened by name, so stdio can write the formatted text.
  char path[] = "/tmp/tessra-server-cancel-XXXXXX";
  int fd = mkstemp(path);
  EXPECT_GE(fd, 0);
  close(fd);
  std::FILE* f = std::fopen(path, "w");
  // Minimal IFC2X3 header with empty fields, enough for the reader to accept the DATA section.
  std::fputs(
      "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\n"
      "FILE_NAME('','',(''),(''),'','','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n",
      f);
  // Numbers start at 1 with one point per line; for example, i = 7 writes
  // "#7=IFCCARTESIANPOINT((7.,7.5,-3.25E2));".
  for (size_t i = 1; i <= points; ++i)
    std::fprintf(f, "#%zu=IFCCARTESIANPOINT((%zu.,%zu.5,-3.25E2));\n", i, i, i);
  std::fputs("ENDSEC;\nEND-ISO-10303-21;\n", f);
  std::fclose(f);
  return path;
}

TEST(OpenDesign, CancelOpenStopsARunningOpenOnAnotherThread) {
  // 600000 points make the open long enough for CancelOpen from this thread to land while it runs.
  std::string path = write_large_model(600000);
  Object server = client::create_server();
  bool cancelled = false;
  // The race can miss in both directions, so there are up to five attempts. Only an attempt where
  // the cancel reached the open and the open then failed counts as proof.
  for (int attempt = 0; attempt < 5 && !cancelled; ++attempt) {
    Result result;
    // OLE is initialised on the new thread because COM state is per thread. `result` is captured
    // by reference and read only after join.
    std::thread opener([&] {
      OleInitialize(nullptr);
      result = server.call("OpenDesign", {path});
      OleUninitialize();
    });
    // CancelOpen answers true once it reached a running open.
    bool reached = false;
    // CancelOpen is polled up to 2,000,000 times. It answers false while no open runs, including
    // before the thread has started its open, so a single call could come too early.
    for (int spin = 0; spin < 2000000 && !reached; ++spin) reached = server.boolean("CancelOpen");
    opener.join();
    if (!reached) continue;           // the open finished before a cancel got to it
    if (result.hr == S_OK) continue;  // the cancel arrived after the reader's last check
    EXPECT_EQ(result.hr, DISP_E_EXCEPTION);
    // A cancelled open fails with E_ABORT, which keeps it apart from the E_FAIL of an unreadable
    // file.
    EXPECT_EQ(result.scode, E_ABORT) << result.description;
    cancelled = true;
  }
  EXPECT_TRUE(cancelled);
  // A cancel does not outlive the open it stopped.
  EXPECT_FALSE(server.boolean("CancelOpen"));
  // A fresh open of the same file must run to the end and count all 600000 points, showing that
  // the earlier cancel left no state behind.
  Result again = server.call("OpenDesign", {path});
  EXPECT_EQ(again.hr, S_OK) << again.description;
  EXPECT_EQ(again.object().i4("CountEntities", {"IfcCartesianPoint"}), 600000);
  std::remove(path.c_str());
}

}  // namespace
