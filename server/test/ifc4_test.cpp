// IFC4 designs: the test model's IFC4 attributes and nested lists, and every
// IFC4 sample file walked through the component, entity by entity and
// attribute by attribute.
#include <dirent.h>
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>

#include "client.h"
#include "tessra/reader/model.h"

using client::Object;
using client::Result;

namespace {

// Upper-cases ASCII letters so the reader's type names and the server's compare without regard to
// case; each char goes to toupper as unsigned char, since a negative char value there is undefined
// behaviour.
std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Reads the attribute's Value member and returns its describe() text. A failing HRESULT is only a
// non-fatal expectation tagged with the attribute name, so the text is still compared and a wrong
// value shows up too.
std::string value_of(const Object& entity, const char* attribute) {
  Result r = client::attribute(entity, attribute).get("Value");
  EXPECT_EQ(r.hr, S_OK) << attribute;
  return client::describe(r.v);
}

TEST(Ifc4Design, ServesTheSchemaAsTheFileWritesIt) {
  Object design = client::open_test_design("model-ifc4.ifc");
  ASSERT_TRUE(design);
  EXPECT_EQ(design.text("SchemaName"), "IFC4");
  EXPECT_EQ(design.object("FindObjects", {"IfcWall"}).ids(), (std::vector<int32_t>{70, 72}));
  EXPECT_EQ(design.i4("CountEntities", {"IfcBuildingElement"}), 3);
  EXPECT_EQ(design.call("EntityTypeNames", {1}).texts().size(), 776u);

  Object wall = design.object("FindObjectByP21Id", {70});
  EXPECT_EQ(wall.text("Type"), "IfcWallStandardCase");
  // The entity's own type is IfcWallStandardCase, yet IsInherit answers true for
  // IfcBuildingElement, a supertype it inherits from.
  EXPECT_TRUE(wall.boolean("IsInherit", {"IfcBuildingElement"}));
  Object predefined = client::attribute(wall, "PredefinedType");
  EXPECT_EQ(client::describe(predefined.get("Value").v), "'SOLIDWALL'");
  EXPECT_EQ(predefined.text("Type"), "IfcWallTypeEnum");
  EXPECT_EQ(predefined.i4("NodeType"), 16);
  EXPECT_EQ(value_of(design.object("FindObjectByP21Id", {90}), "OperationType"), "'SINGLE_SWING_LEFT'");

  // Lists of lists arrive as arrays of arrays.
  Object faces = design.object("FindObjectByP21Id", {77});
  // The outer list describes as a variant array whose elements are typed arrays: integer index
  // triples here, r8 coordinate triples for CoordList below.
  EXPECT_EQ(value_of(faces, "CoordIndex"), "variant[i4[1,2,3],i4[1,3,4],i4[1,2,4],i4[2,3,4]]");
  // An entity reference describes as '#' and the referenced instance's P21 id.
  EXPECT_EQ(value_of(faces, "Coordinates"), "#78");
  EXPECT_EQ(value_of(design.object("FindObjectByP21Id", {78}), "CoordList"),
            "variant[r8[0,0,0],r8[1000,0,0],r8[0,1000,0],r8[0,0,1000]]");
  EXPECT_EQ(value_of(design.object("FindObjectByP21Id", {111}), "Segments"),
            "variant[i4[1,2],i4[1,2,3]]");
  // An unset optional attribute still answers, with IsNull true.
  EXPECT_TRUE(client::attribute(design.object("FindObjectByP21Id", {10}), "Dimensions")
                  .boolean("IsNull"));
}

TEST(Ifc4Design, EverySampleWalksWithCountsOfTheReader) {
  const std::string dir = SERVER_IFC4_SAMPLES;
  DIR* d = opendir(dir.c_str());
  // A missing sample directory skips the test rather than failing it.
  if (d == nullptr) GTEST_SKIP() << "no IFC4 samples at " << dir;
  std::vector<std::string> files;
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    // Only names longer than four characters that end in exactly ".ifc" are taken; an upper-case
    // ".IFC" suffix is not matched.
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".ifc") == 0) files.push_back(dir + "/" + n);
  }
  closedir(d);
  std::size_t walked = 0;
  for (const std::string& path : files) {
    SCOPED_TRACE(path);
    auto opened = tessra::reader::Model::open_file(path);
    // An ASSERT inside the loop ends the whole test at the first file the reader cannot open, not
    // just this file.
    ASSERT_TRUE(opened.model) << opened.error;
    // Samples of any other schema are left out of both the walk and the count.
    if (upper(std::string(opened.model->schema_name())) != "IFC4") continue;
    std::map<std::string, long> expected;
    // The reader's per-type counts are summed under upper-cased names, so names that differ only
    // in case merge into one key.
    for (const auto& t : opened.model->file_types()) expected[upper(std::string(t.name))] += t.count;

    Result r = client::create_server().call("OpenDesign", {path});
    ASSERT_EQ(r.hr, S_OK) << r.description;
    Object design = r.object();
    EXPECT_EQ(design.text("SchemaName"), opened.model->schema_name());
    std::map<std::string, long> got;
    // "*" finds every entity. Each is tallied under its upper-cased type name so the tally can be
    // compared with the reader's map.
    for (const Object& entity : design.object("FindObjects", {"*"}).enumerate()) {
      ++got[upper(entity.text("Type"))];
      for (const Object& attribute : entity.object("Attributes").enumerate()) {
        // Every attribute of every entity must answer all five members with S_OK; a failure names
        // the entity OID, the attribute and the member.
        for (const char* member : {"Value", "NodeType", "AggNodeType", "Type", "IsNull"}) {
          Result answer = attribute.get(member);
          ASSERT_EQ(answer.hr, S_OK) << entity.text("OID") << " " << attribute.text("Name") << " "
                                     << member << ": " << answer.description;
        }
      }
    }
    // Map equality needs the same set of type names with the same count for each.
    EXPECT_EQ(got, expected);
    ++walked;
  }
  // At least one IFC4 sample must have been walked, so a directory holding only other schemas
  // fails.
  EXPECT_GT(walked, 0u);
}

}  // namespace
