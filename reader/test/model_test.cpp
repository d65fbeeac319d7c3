/*
 * Exercises the reader's public API end to end, using fixture files from the test-data directory
 * and texts opened from memory. Small helpers open fixtures leniently or strictly, build files
 * from a shared header and decode an instance by its number. Tests then check open outcomes and
 * error messages, skip reasons, header fields, every value form, id lookup, schema and inverse
 * queries, cancellation and the scan tool's JSON output. Fixture names carry their expected
 * outcome in the first letter, and one test checks this for every file it finds.
 */
#include "tessra/reader/model.h"

#include <dirent.h>
#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <string>
#include <thread>
#include <vector>

using namespace tessra::reader;

namespace {

// The directory comes from the TESSRA_READER_TEST_DATA build definition; error messages are
// expected to start with exactly this path.
std::string data_path(const std::string& name) {
  return std::string(TESSRA_READER_TEST_DATA) + "/" + name;
}

OpenResult open_fixture(const std::string& name, bool strict = false) {
  OpenOptions o;
  o.strict = strict;
  return Model::open_file(data_path(name), o);
}

// A failed open records a non-fatal failure and returns null, so the caller's ASSERT_TRUE ends the
// test.
std::unique_ptr<Model> must_open(const std::string& name) {
  OpenResult r = open_fixture(name);
  EXPECT_TRUE(r.model) << r.error;
  return std::move(r.model);
}

// "mem.ifc" is the name an error message from this text would start with.
std::unique_ptr<Model> open_text(const std::string& text, bool strict = false) {
  OpenOptions o;
  o.strict = strict;
  OpenResult r = Model::open_memory(text, "mem.ifc", o);
  EXPECT_TRUE(r.model) << r.error;
  return std::move(r.model);
}

const char* kHeader =
    "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION(('d'),'2;1');\n"
    "FILE_NAME('m','t',('a'),('o'),'p','s','');\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n";

// An absent instance number fails the expectation and yields an empty Record instead of stopping
// the test.
Record decode(const Model& m, std::uint64_t id) {
  Record r;
  const InstanceIndex i = m.find(id);
  EXPECT_NE(i, kNoInstance) << "#" << id;
  if (i != kNoInstance) {
    EXPECT_TRUE(m.decode(i, r));
  }
  return r;
}

// Returns bare file names, not paths, in the order readdir gives them; a missing directory gives
// an empty list.
std::vector<std::string> list_fixtures() {
  std::vector<std::string> out;
  DIR* d = opendir(TESSRA_READER_TEST_DATA);
  if (d == nullptr) return out;
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".ifc") == 0) out.push_back(n);
  }
  closedir(d);
  return out;
}

}  // namespace

// Every fixture's name says its outcome: y_ opens cleanly even in strict
// mode, n_ never opens, i_ opens leniently with skipped records and fails
// in strict mode.
TEST(Fixtures, OutcomeMatchesName) {
  const std::vector<std::string> files = list_fixtures();
  // At least twenty fixtures must be found, so a wrong or empty data directory fails instead of
  // passing with nothing checked.
  ASSERT_GE(files.size(), 20u);
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    OpenResult lenient = open_fixture(f);
    OpenResult strict = open_fixture(f, true);
    // Both opens run for every file, but each prefix checks only the outcomes its rule names.
    switch (f[0]) {
      case 'y':
        ASSERT_TRUE(strict.model) << strict.error;
        EXPECT_TRUE(strict.model->skipped().empty());
        break;
      case 'n':
        EXPECT_FALSE(lenient.model);
        EXPECT_FALSE(strict.model);
        // "FILE:LINE: what"
        EXPECT_EQ(lenient.error.rfind(data_path(f) + ":", 0), 0u) << lenient.error;
        break;
      case 'i':
        ASSERT_TRUE(lenient.model) << lenient.error;
        EXPECT_FALSE(lenient.model->skipped().empty());
        EXPECT_FALSE(strict.model);
        EXPECT_NE(strict.error.find("cannot be read"), std::string::npos) << strict.error;
        break;
      default:
        ADD_FAILURE() << "fixture name without outcome prefix";
    }
  }
}

// One fixture's expected result: surviving holds the instance numbers still in the model, in index
// order.
struct SkipCase {
  const char* file;
  std::vector<std::uint64_t> surviving;
  // (instance number, line, reason) of each skip, in file order.
  std::vector<std::tuple<std::uint64_t, std::uint64_t, std::string>> skipped;
};

TEST(Fixtures, MalformedRecordsAreSkippedWithReason) {
  // Line numbers are lines of the fixture file; entries sharing a reason show that each malformed
  // record is skipped on its own and reading goes on with the next one.
  const std::vector<SkipCase> cases = {
      {"i_truncated.ifc", {1}, {{2, 9, "record cut off by end of file"}}},
      {"i_unbalanced_parentheses.ifc",
       {4},
       {{1, 8, "expected ',' or ')' between parameters"},
        {2, 9, "expected ';' after the record"},
        {3, 10, "expected ';' after the record"}}},
      {"i_bad_numbers.ifc",
       {9},
       {{1, 8, "bad number"},
        {2, 9, "bad number"},
        {3, 10, "bad number"},
        {4, 11, "bad enumeration value"},
        {5, 12, "integer out of range"},
        {6, 13, "real number out of range"},
        {7, 14, "bad number"},
        {8, 15, "expected '(' after type name"}}},
      {"i_bad_escapes.ifc",
       {7},
       {{1, 8, "bad \\X\\ escape in string"},
        {2, 9, "bad \\X2\\ escape in string"},
        {3, 10, "bad \\X2\\ escape in string"},
        {4, 11, "code point out of range in \\X4\\ escape"},
        {5, 12, "unknown code page in string escape"},
        {6, 13, "bad \\X\\ escape in string"}}},
      {"i_duplicate_ids.ifc", {1, 2}, {{1, 10, "duplicate instance number"}}},
      {"i_huge_ids.ifc",
       {3},
       {{0, 8, "instance number out of range"}, {2, 9, "instance number out of range"}}},
      {"i_comment_not_closed.ifc", {1}, {{2, 9, "comment not terminated"}}},
      {"i_stray_quote.ifc",
       {3, 4},
       {{1, 8, "expected ',' or ')' between parameters"}, {2, 9, "string not terminated"}}},
      {"i_deep_nesting.ifc", {2}, {{1, 8, "parameters nested too deeply"}}},
      {"i_structure.ifc",
       {5, 10, 12},
       {{1, 8, "complex entity instances are not supported"},
        {2, 9, "expected '=' after the instance name"},
        {3, 11, "expected ';' after the record"},
        {6, 13, "typed parameter without a value"},
        {7, 14, "bad enumeration value"},
        {8, 15, "bad binary value"},
        {9, 16, "bad binary value"},
        {0, 18, "unexpected text between records"},
        {0, 19, "bad instance name"},
        {11, 20, "expected a type name"}}},
  };
  for (const SkipCase& c : cases) {
    SCOPED_TRACE(c.file);
    auto m = must_open(c.file);
    ASSERT_TRUE(m);
    std::vector<std::uint64_t> ids;
    for (InstanceIndex i = 0; i < m->size(); ++i) ids.push_back(m->id(i));
    EXPECT_EQ(ids, c.surviving);
    // The sizes must agree before the loop indexes both lists by the same k.
    ASSERT_EQ(m->skipped().size(), c.skipped.size());
    for (std::size_t k = 0; k < c.skipped.size(); ++k) {
      const SkippedInstance& s = m->skipped()[k];
      EXPECT_EQ(s.id, std::get<0>(c.skipped[k])) << k;
      EXPECT_EQ(s.line, std::get<1>(c.skipped[k])) << k;
      EXPECT_EQ(std::string(s.reason), std::get<2>(c.skipped[k])) << k;
    }
  }
}

TEST(Fixtures, FailedOpensSayWhereAndWhat) {
  // Each expected text follows the path directly, so it carries the colon, the line number and the
  // message.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"n_not_step.ifc", ":1: not an ISO 10303-21 file"},
      {"n_empty.ifc", ":1: not an ISO 10303-21 file: the file is empty"},
      {"n_header_cut_off.ifc", ":5: header cut off inside FILE_NAME"},
      {"n_header_comment_not_closed.ifc", ":4: header cut off: comment not terminated"},
      {"n_no_header.ifc", ":2: expected HEADER;"},
      {"n_header_bad_syntax.ifc", ":4: bad FILE_NAME in the header"},
  };
  for (const auto& [file, what] : cases) {
    OpenResult r = open_fixture(file);
    EXPECT_FALSE(r.model);
    EXPECT_EQ(r.error.rfind(data_path(file) + what, 0), 0u) << r.error;
  }
  // The message includes the system's text for a missing file.
  OpenResult missing = Model::open_file(data_path("does_not_exist.ifc"));
  EXPECT_FALSE(missing.model);
  EXPECT_NE(missing.error.find("does_not_exist.ifc: cannot open: No such file"), std::string::npos)
      << missing.error;
  // A directory passed as a file must be refused with a message that mentions it.
  OpenResult dir = Model::open_file(TESSRA_READER_TEST_DATA);
  EXPECT_FALSE(dir.model);
  EXPECT_NE(dir.error.find("directory"), std::string::npos);
}

TEST(Header, FieldsAreDecoded) {
  auto m = open_text(
      "ISO-10303-21;\nHEADER;\n"
      "FILE_DESCRIPTION(('ViewDefinition [CoordinationView_V2.0]','second'),'2;1');\n"
      "FILE_NAME('H\\X2\\00E4\\X0\\user.ifc','2024-05-06T07:08:09',('Ann','Bob'),('"
      "Org\\X\\0D\\X\\0A'),"
      "'pre 1.0','sys \\S\\D','auth');\n"
      "FILE_SCHEMA(('IFC2X2_FINAL','OTHER'));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n");
  ASSERT_TRUE(m);
  const Header& h = m->header();
  EXPECT_EQ(h.description,
            (std::vector<std::string>{"ViewDefinition [CoordinationView_V2.0]", "second"}));
  EXPECT_EQ(h.implementation_level, "2;1");
  EXPECT_EQ(h.name, "H\xC3\xA4user.ifc");
  EXPECT_EQ(h.time_stamp, "2024-05-06T07:08:09");
  EXPECT_EQ(h.author, (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_EQ(h.organization, (std::vector<std::string>{"Org\r\n"}));
  EXPECT_EQ(h.preprocessor_version, "pre 1.0");
  EXPECT_EQ(h.originating_system, "sys \xC3\x84");
  EXPECT_EQ(h.authorization, "auth");
  // The first name in FILE_SCHEMA picks the schema; the second is ignored here.
  EXPECT_EQ(m->schema_name(), "IFC2X2_FINAL");
  ASSERT_NE(m->schema(), nullptr);
  EXPECT_EQ(m->schema()->id(), SchemaId::Ifc2x2);
  EXPECT_EQ(m->size(), 0u);
}

// A schema the reader does not know still opens: there is no schema or entity type, but instance
// type names remain.
TEST(Header, UnknownSchemaStillOpens) {
  auto m =
      open_text("ISO-10303-21;HEADER;FILE_SCHEMA(('IFC4X3_ADD2'));ENDSEC;DATA;#1=IFCWALL('x',$);ENDSEC;");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->schema(), nullptr);
  EXPECT_EQ(m->schema_name(), "IFC4X3_ADD2");
  EXPECT_EQ(m->type_name(0), "IFCWALL");
  EXPECT_FALSE(m->entity_type(0));
  // The lookup by name matches the file's upper-case keyword from a mixed-case name.
  EXPECT_EQ(m->instances_named("IfcWall").size(), 1u);
}

TEST(Values, EveryTokenForm) {
  auto m = must_open("y_tokens_all_forms.ifc");
  ASSERT_TRUE(m);
  Record r = decode(*m, 1);
  ASSERT_EQ(r.size(), 1u);
  ASSERT_EQ(r[0].kind(), ValueKind::List);
  ASSERT_EQ(r[0].size(), 3u);
  EXPECT_DOUBLE_EQ(r[0].at(0).real(), 0.0);
  EXPECT_DOUBLE_EQ(r[0].at(1).real(), 1.5);
  EXPECT_DOUBLE_EQ(r[0].at(2).real(), -2.5e-3);
  // Indexing past the list's three items gives Missing instead of failing.
  EXPECT_EQ(r[0].at(3).kind(), ValueKind::Missing);

  r = decode(*m, 2);
  EXPECT_DOUBLE_EQ(r[0].at(0).real(), 1e5);
  EXPECT_DOUBLE_EQ(r[0].at(1).real(), 314.0);
  // raw() keeps the number exactly as the file wrote it.
  EXPECT_EQ(r[0].at(2).raw(), "-0.");

  r = decode(*m, 4);
  EXPECT_EQ(r[0].kind(), ValueKind::Reference);
  EXPECT_EQ(r[0].reference(), 1u);
  EXPECT_EQ(r[1].kind(), ValueKind::Unset);
  EXPECT_TRUE(r[1].is_null());
  // A parameter position past what the record wrote reads as Missing.
  EXPECT_EQ(r[5].kind(), ValueKind::Missing);

  r = decode(*m, 5);  // lower-case keyword
  // type_name gives the schema's spelling although the file wrote the keyword in lower case.
  EXPECT_EQ(m->type_name(m->find(5)), "IfcPropertySingleValue");
  EXPECT_EQ(r[2].kind(), ValueKind::Typed);
  EXPECT_EQ(r[2].type_keyword(), "IFCBOOLEAN");
  EXPECT_EQ(r[2].inner().logical(), Logical::True);
  // typed_value_type maps the typed value's keyword to the schema type, including its kind.
  EXPECT_EQ(m->typed_value_type(r[2]).name(), "IfcBoolean");
  EXPECT_EQ(m->typed_value_type(r[2]).kind(), TypeKind::Boolean);

  r = decode(*m, 6);  // comment inside the record
  EXPECT_EQ(r[1].text(), "x");
  EXPECT_EQ(r[2].inner().kind(), ValueKind::Integer);
  EXPECT_EQ(r[2].inner().integer(), -42);
  // The same integer also reads through real(), widened to double.
  EXPECT_DOUBLE_EQ(r[2].inner().real(), -42.0);

  r = decode(*m, 7);
  EXPECT_EQ(r[2].inner().logical(), Logical::Unknown);

  r = decode(*m, 8);
  ASSERT_EQ(r[1].size(), 2u);
  EXPECT_EQ(r[1].at(1).inner().text(), "b");

  r = decode(*m, 9);  // list across a line break
  ASSERT_EQ(r[3].size(), 3u);
  EXPECT_EQ(r[3].at(2).reference(), 7u);

  r = decode(*m, 10);
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(r[k].kind(), ValueKind::Derived);
  }
  EXPECT_EQ(r[8].enumeration(), "MODEL_VIEW");

  r = decode(*m, 12);
  EXPECT_EQ(r[0].logical(), Logical::True);
  EXPECT_EQ(r[1].logical(), Logical::False);
  EXPECT_EQ(r[4].integer(), 2);
  ASSERT_EQ(r[7].size(), 3u);
  EXPECT_EQ(r[7].at(0).kind(), ValueKind::Binary);
  EXPECT_EQ(r[7].at(0).raw(), "0FF");
  // The first digit counts unused high bits and is skipped; the remaining digits "FF" give one
  // byte.
  EXPECT_EQ(r[7].at(0).binary_bytes(), (std::vector<std::uint8_t>{0xFF}));
  EXPECT_EQ(r[7].at(1).binary_bytes(), (std::vector<std::uint8_t>{0x0A}));
  EXPECT_EQ(r[7].at(2).binary_bytes(), (std::vector<std::uint8_t>{0x00}));

  r = decode(*m, 13);  // nested lists and an empty list
  ASSERT_EQ(r[0].size(), 2u);
  EXPECT_DOUBLE_EQ(r[0].at(1).at(0).real(), 3.0);
  // next_sibling stops at the end of the enclosing list instead of running into r[1].
  EXPECT_EQ(r[0].at(1).next_sibling().kind(), ValueKind::Missing);
  EXPECT_EQ(r[1].kind(), ValueKind::List);
  EXPECT_EQ(r[1].size(), 0u);
  // An empty list has no first element, so first() gives Missing.
  EXPECT_EQ(r[1].first().kind(), ValueKind::Missing);

  r = decode(*m, 15);
  EXPECT_EQ(r[1].enumeration(), "LENGTHUNIT");
  // An enumeration longer than one letter is not a logical value.
  EXPECT_EQ(r[1].logical(), std::nullopt);
}

TEST(Values, CrlfBomAndMissingEndsec) {
  auto m = must_open("y_crlf_line_ends.ifc");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->header().name, "crlf.ifc");
  Record r = decode(*m, 2);
  EXPECT_EQ(r[0].text(), "two\r\nlines");  // line breaks inside strings are kept

  auto b = must_open("y_bom_no_endsec.ifc");
  ASSERT_TRUE(b);
  EXPECT_EQ(b->size(), 2u);
  // The byte-order mark and a missing ENDSEC must not keep the second record from being read.
  EXPECT_DOUBLE_EQ(decode(*b, 2)[0].at(1).real(), 4.0);
}

TEST(Values, StringEscapesFromFile) {
  auto m = must_open("y_strings_escapes.ifc");
  ASSERT_TRUE(m);
  // Each instance's first parameter is compared after decoding; the comments give the expected
  // character.
  const std::vector<std::pair<std::uint64_t, std::string>> expect = {
      {1, "It's"},
      {2, "back\\slash"},
      {3, "\xC2\xA7"},          // §
      {4, "\xCF\x80"},          // π
      {5, "\xF0\x9F\x98\x80"},  // U+1F600
      {6, "\xC3\x84rger"},      // Ärger
      {7, "\xD0\x8A"},          // ISO 8859-5 0xAA
      {8, "\xC2\xA7"},          // \S\' does not end the string
      {9,
       "a\xC2\xA7"
       "b"},
      {10, "2O2Fr$t4X7Zf8NOew3FL/*"},  // comment opener inside a string
      {11, "semi; #12=IFCFAKE(1); hash"},
      {12, "C:\\Temp\\file"},
      {13, "\xF0\x9F\x98\x80"},  // surrogate pair in \X2\ joined
      {14, "Stockt\xC3\xBCr"},
      {16, "\xC3\x83\xC2\xA4"},  // valid UTF-8 kept
      {17, "\xC5\xA1"},          // ISO 8859-2 0xB9
      {18, ""},
      {19, ""},
      {20, "*/ not a comment /*"},
      {21, "caf\xC3\xA9"},  // lone Latin-1 byte
  };
  for (const auto& [id, text] : expect) {
    EXPECT_EQ(decode(*m, id)[0].text(), text) << "#" << id;
  }
  EXPECT_EQ(m->size(), 21u);  // #12 inside the string of #11 is not a record
  // #12 is also written as a real record elsewhere in the file, with its own type name.
  EXPECT_EQ(m->find(12) != kNoInstance, true);
  EXPECT_EQ(m->type_name(m->find(12)), "IFCLABELS");
}

TEST(Values, LargeAndUnorderedIds) {
  auto m = must_open("y_ids_large_and_unordered.ifc");
  ASSERT_TRUE(m);
  ASSERT_EQ(m->size(), 5u);
  std::vector<std::uint64_t> ids;
  for (InstanceIndex i = 0; i < m->size(); ++i) ids.push_back(m->id(i));
  // Index order is ascending instance number, whatever order the file wrote them in.
  EXPECT_EQ(ids, (std::vector<std::uint64_t>{1, 5, 12, 4294967297ull, 9223372036854775807ull}));
  // 2^32 + 1 must not alias #1.
  const InstanceIndex big = m->find(4294967297ull);
  ASSERT_NE(big, kNoInstance);
  EXPECT_EQ(m->type_name(big), "IfcCartesianPoint");
  EXPECT_EQ(m->type_name(m->find(1)), "IfcLocalPlacement");
  Record r = decode(*m, 12);
  EXPECT_EQ(r[0].reference(), 4294967297ull);
  EXPECT_EQ(m->resolve(r[0]), big);
  EXPECT_EQ(m->find(0), kNoInstance);
  // Neighbours of the large ids and the largest 64-bit value must all miss.
  EXPECT_EQ(m->find(4294967296ull), kNoInstance);
  EXPECT_EQ(m->find(~0ull), kNoInstance);
}

TEST(Values, DanglingAndCyclicReferences) {
  auto m = must_open("y_dangling_and_cyclic.ifc");
  ASSERT_TRUE(m);
  Record r = decode(*m, 1);
  EXPECT_EQ(m->resolve(r[1]), kNoInstance);  // #99 does not exist
  // Following PlacementRelTo from #1 cycles; a walk that remembers what it
  // visited ends.
  std::set<InstanceIndex> seen;
  InstanceIndex at = m->find(1);
  // insert returns false on the first revisit, which ends the walk around the cycle.
  while (at != kNoInstance && seen.insert(at).second) {
    ASSERT_TRUE(m->decode(at, r));
    at = m->resolve(r[0]);
  }
  EXPECT_EQ(seen.size(), 2u);
  // referrers gives a begin and end pointer over the Referrer entries naming an instance.
  auto [b, e] = m->referrers(m->find(3));
  ASSERT_EQ(e - b, 1);
  EXPECT_EQ(m->id(b->source), 3u);  // refers to itself
  EXPECT_EQ(b->position, 0u);
}

TEST(Queries, TypesSubtypesReferrersAndGlobalIds) {
  auto m = must_open("y_ifc2x3_wall.ifc");
  ASSERT_TRUE(m);
  const Schema& s = *m->schema();
  EXPECT_EQ(s.id(), SchemaId::Ifc2x3);

  auto ids = [&](const std::vector<InstanceIndex>& v) {
    std::vector<std::uint64_t> out;
    for (InstanceIndex i : v) out.push_back(m->id(i));
    return out;
  };
  EXPECT_EQ(ids(m->instances_of(s.find_entity("IfcWall"))), (std::vector<std::uint64_t>{21}));
  // With false, only instances of exactly that type count; #21 is an instance of a subtype.
  EXPECT_TRUE(m->instances_of(s.find_entity("IfcWall"), false).empty());
  EXPECT_EQ(ids(m->instances_of(s.find_entity("IFCBUILDINGELEMENT"))),
            (std::vector<std::uint64_t>{21, 34}));
  EXPECT_EQ(ids(m->instances_of(s.find_entity("IfcRoot"))).size(), 12u);
  EXPECT_TRUE(m->instances_of(s.find_entity("IfcWindow")).empty());
  // A default EntityType matches nothing.
  EXPECT_TRUE(m->instances_of(EntityType()).empty());

  // Inverse: the wall is referred to by two voids relations (position 4)
  // and by the containment and property relations inside lists.
  const InstanceIndex wall = m->find(21);
  auto [b, e] = m->referrers(wall);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> refs;
  // position is the referring parameter's index, the same whether the wall is written directly or
  // inside a list.
  for (const Referrer* p = b; p != e; ++p) refs.emplace_back(m->id(p->source), p->position);
  EXPECT_EQ(refs, (std::vector<std::pair<std::uint64_t, std::uint32_t>>{
                      {32, 4}, {33, 4}, {36, 4}, {40, 4}}));
  auto [b2, e2] = m->referrers(m->find(12));
  ASSERT_EQ(e2 - b2, 1);
  EXPECT_EQ(m->id(b2->source), 13u);

  // The index restricted to relationships (supertypes name their subtypes)
  // sees only them, in the same order, and is kept for the next caller.
  const std::vector<EntityType> rels{s.find_entity("IfcRelConnects"), s.find_entity("IfcRelDefines")};
  const ReferrerIndex& partial = m->referrers_from(rels);
  // The same address on a second call shows the index was kept, not rebuilt.
  EXPECT_EQ(&partial, &m->referrers_from(rels));
  auto [pb, pe] = partial.of(wall);
  std::vector<std::pair<std::uint64_t, std::uint32_t>> from_rels;
  for (const Referrer* p = pb; p != pe; ++p) from_rels.emplace_back(m->id(p->source), p->position);
  // Every referrer of the wall is one of these relationships, so the restricted list equals the
  // full one.
  EXPECT_EQ(from_rels, refs);
  auto [db, de] = partial.of(m->find(34));  // the door: filled into, contained, defined
  EXPECT_EQ(de - db, 3);
  auto [ub, ue] = partial.of(m->find(12));  // only a measure refers to the unit
  EXPECT_EQ(ue - ub, 0);

  EXPECT_EQ(m->find_global_id("2O2Fr$t4X7Zf8NOew3FLOJ"), wall);
  // The lookup is case-sensitive: changing the case of the last character finds nothing.
  EXPECT_EQ(m->find_global_id("2O2Fr$t4X7Zf8NOew3FLOj"), kNoInstance);
  EXPECT_EQ(m->find_global_id(""), kNoInstance);

  Record r = decode(*m, 19);
  // text() decodes the string's escapes into UTF-8.
  EXPECT_EQ(r[2].text(), "Erdgescho\xC3\x9F");
  r = decode(*m, 37);
  EXPECT_EQ(r[2].inner().text(), "T\xC3\xBCr \xCF\x80");
  EXPECT_EQ(m->typed_value_type(r[2]).name(), "IfcLabel");
  // The label type must be one that the select type accepts.
  EXPECT_TRUE(s.find_type("IfcValue").select_accepts(m->typed_value_type(r[2])));
}

TEST(Queries, AttributesLineUpWithTheSchema) {
  auto m = must_open("y_ifc2x3_wall.ifc");
  ASSERT_TRUE(m);
  // Every instance writes exactly as many parameters as its type declares.
  Record r;
  for (InstanceIndex i = 0; i < m->size(); ++i) {
    ASSERT_TRUE(m->decode(i, r));
    const EntityType t = m->entity_type(i);
    ASSERT_TRUE(t) << m->file_type(i).name;
    EXPECT_EQ(r.size(), t.attribute_count()) << t.name();
  }
  const InstanceIndex wall = m->find(21);
  const EntityType t = m->entity_type(wall);
  ASSERT_TRUE(m->decode(wall, r));
  // The lookup ignores case; the result is a position usable as a record index.
  const int name = t.find_attribute("name");
  ASSERT_EQ(name, 2);
  EXPECT_EQ(r[static_cast<std::size_t>(name)].text(), "Wall A");
  EXPECT_EQ(t.attribute(static_cast<std::size_t>(name)).type.name(), "IfcLabel");
}

TEST(Schemas, EachSchemaOpensItsFile) {
  // Each case gives the file, its schema, the wall entity to look for and that entity's attribute
  // count.
  const std::vector<std::tuple<const char*, SchemaId, const char*, std::size_t>> cases = {
      {"y_ifc2x3_wall.ifc", SchemaId::Ifc2x3, "IfcWallStandardCase", 8},
      {"y_ifc2x2.ifc", SchemaId::Ifc2x2, "IfcWallStandardCase", 8},
      {"y_ifc2x.ifc", SchemaId::Ifc2x, "IfcWallStandardCase", 8},
      {"y_ifc20.ifc", SchemaId::Ifc20Longform, "IfcWall", 12},
      {"y_ifc4.ifc", SchemaId::Ifc4, "IfcWallStandardCase", 9},
  };
  for (const auto& [file, id, wall, count] : cases) {
    SCOPED_TRACE(file);
    auto m = must_open(file);
    ASSERT_TRUE(m);
    ASSERT_NE(m->schema(), nullptr);
    EXPECT_EQ(m->schema()->id(), id);
    const auto walls = m->instances_of(m->schema()->find_entity(wall));
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_EQ(m->entity_type(walls[0]).attribute_count(), count);
    Record r;
    ASSERT_TRUE(m->decode(walls[0], r));
    EXPECT_EQ(r.size(), count);
    // Every instance's type is known to its schema.
    for (InstanceIndex i = 0; i < m->size(); ++i) {
      EXPECT_TRUE(m->entity_type(i)) << m->file_type(i).name;
    }
  }
  auto m = must_open("y_ifc20.ifc");
  Record r = decode(*m, 7);
  const EntityType wall = m->entity_type(m->find(7));
  EXPECT_EQ(wall.attribute(0).name, "GlobalId");
  // The global id holds an escaped quote, which must decode and still be found by find_global_id
  // below.
  EXPECT_EQ(r[0].text(), "3Z!#%abcdefghij'klm");
  EXPECT_EQ(wall.attribute(10).name, "calcWallArea");
  EXPECT_DOUBLE_EQ(r[10].real(), 2.73);
  // A type whose order is not fully established exposes the attributes at
  // established positions only.
  const EntityType material = m->entity_type(m->find(5));
  EXPECT_EQ(material.name(), "IfcMaterial");
  EXPECT_FALSE(material.attributes_known());
  EXPECT_EQ(material.attribute_count(), 2u);
  EXPECT_EQ(material.attribute(0).name, "MaterialName");
  EXPECT_EQ(m->find_global_id("3Z!#%abcdefghij'klm"), m->find(7));
}

// Types and attributes IFC4 added: the wall's predefined type, the derived
// unit dimensions, nested index lists and typed values in a select list.
TEST(Schemas, Ifc4TypesAndAttributes) {
  auto m = must_open("y_ifc4.ifc");
  ASSERT_TRUE(m);
  Record r = decode(*m, 4);
  const EntityType wall = m->entity_type(m->find(4));
  EXPECT_EQ(wall.attribute(8).name, "PredefinedType");
  EXPECT_EQ(wall.attribute(8).type.name(), "IfcWallTypeEnum");
  EXPECT_EQ(r[8].enumeration(), "SOLIDWALL");
  // Literal lookup ignores case; a non-negative result means the literal exists.
  EXPECT_GE(wall.attribute(8).type.find_literal("solidwall"), 0);

  EXPECT_TRUE(m->entity_type(m->find(1)).attribute(0).derived);

  const EntityType faces = m->entity_type(m->find(3));
  const int index = faces.find_attribute("CoordIndex");
  ASSERT_EQ(index, 3);
  // The name spells out the whole nested aggregate type.
  EXPECT_EQ(faces.attribute(3).type.name(), "LIST [1:?] OF LIST [3:3] OF IfcPositiveInteger");
  r = decode(*m, 3);
  EXPECT_EQ(r[3].at(0).at(2).integer(), 3);
  EXPECT_EQ(m->resolve(r[0]), m->find(2));

  r = decode(*m, 6);
  const TypeInfo segment = m->typed_value_type(r[1].at(1));
  EXPECT_EQ(segment.name(), "IfcArcIndex");
  // element() gives the list's element type, which must accept the typed segment.
  EXPECT_TRUE(m->entity_type(m->find(6)).attribute(1).type.element().select_accepts(segment));
  r = decode(*m, 7);
  // underlying() follows a defined type to the type it is built on.
  EXPECT_EQ(m->typed_value_type(r[2]).underlying().name(), "IfcRatioMeasure");
}

TEST(Open, StrictModeFailsOnFirstSkip) {
  const std::string text =
      std::string(kHeader) + "#1=IFCCARTESIANPOINT((0.,0.,0.));\n#2=IFCX(1.2.3);\nENDSEC;\n";
  auto lenient = open_text(text);
  ASSERT_TRUE(lenient);
  EXPECT_EQ(lenient->size(), 1u);
  OpenOptions o;
  o.strict = true;
  OpenResult r = Model::open_memory(text, "s.ifc", o);
  EXPECT_FALSE(r.model);
  // The strict message gives the source name, the record's line, its instance number and the skip
  // reason.
  EXPECT_EQ(r.error, "s.ifc:9: instance #2 cannot be read: bad number");
}

TEST(Open, CancelFlagStopsTheOpen) {
  std::string text = kHeader;
  // Two hundred thousand records make the open take long enough for the cancel flag to matter.
  for (int i = 1; i <= 200000; ++i)
    text += "#" + std::to_string(i) + "=IFCCARTESIANPOINT((1.,2.,3.));\n";
  // With the flag already set, the open gives no model and reports cancellation.
  std::atomic<bool> cancel{true};
  OpenOptions o;
  o.cancel = &cancel;
  OpenResult r = Model::open_memory(text, "big.ifc", o);
  EXPECT_FALSE(r.model);
  EXPECT_TRUE(r.cancelled);
  // The same options are reused with the flag cleared, so the full file must open.
  cancel = false;
  r = Model::open_memory(text, "big.ifc", o);
  ASSERT_TRUE(r.model);
  EXPECT_FALSE(r.cancelled);
  EXPECT_EQ(r.model->size(), 200000u);
  // Set from another thread while the open runs.
  std::atomic<bool> flag{false};
  o.cancel = &flag;
  std::thread t([&] { flag = true; });
  r = Model::open_memory(text, "big.ifc", o);
  t.join();
  // The thread may set the flag before or after the open finishes, so either outcome is accepted.
  EXPECT_TRUE(r.model || r.cancelled);
}

TEST(Open, SparseIdsUseTheSortedIndex) {
  std::string text = kHeader;
  // Ids this far apart are meant to make the model use its sorted index.
  for (std::uint64_t id : {7000000000ull, 3ull, 500000ull, 123456789ull}) {
    text += "#" + std::to_string(id) + "=IFCDIRECTION((1.,0.,0.));\n";
  }
  auto m = open_text(text + "ENDSEC;\n");
  ASSERT_TRUE(m);
  for (std::uint64_t id : {7000000000ull, 3ull, 500000ull, 123456789ull}) {
    EXPECT_NE(m->find(id), kNoInstance);
  }
  EXPECT_EQ(m->find(4), kNoInstance);
  // Index 0 holds the smallest id although the file wrote it second.
  EXPECT_EQ(m->id(0), 3u);

  // Ids without gaps once sorted and rid of a duplicate (no id table),
  // and ids with a gap (the dense table).
  auto points = [&](std::initializer_list<std::uint64_t> list) {
    std::string t = kHeader;
    for (std::uint64_t id : list) t += "#" + std::to_string(id) + "=IFCDIRECTION((" + std::to_string(id) + ".,0.,0.));\n";
    return open_text(t + "ENDSEC;\n");
  };
  // Once sorted, 10, 11 and 12 leave no gap; the duplicate 11 is dropped, so three instances
  // remain.
  auto gapless = points({12, 10, 11, 11});
  ASSERT_TRUE(gapless);
  ASSERT_EQ(gapless->size(), 3u);
  EXPECT_EQ(gapless->id(2), 12u);
  EXPECT_EQ(gapless->find(11), 1u);
  EXPECT_EQ(decode(*gapless, 11)[0].first().real(), 11.0);  // the first #11 wins
  for (std::uint64_t absent : {0ull, 9ull, 13ull, ~0ull}) EXPECT_EQ(gapless->find(absent), kNoInstance);
  // With a gap at 3, the missing id must not be found.
  auto gap = points({1, 2, 4});
  ASSERT_TRUE(gap);
  EXPECT_EQ(gap->find(3), kNoInstance);
  EXPECT_EQ(gap->id(gap->find(4)), 4u);
}

TEST(Open, SeveralDataSectionsAndOtherSections) {
  // The ANCHOR section is passed over, both DATA sections contribute records, and text after the
  // end marker is ignored.
  auto m = open_text(
      "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC2X3'));ENDSEC;"
      "ANCHOR;<a>=#1;ENDSEC;"
      "DATA(('one'));#1=IFCDIRECTION((1.,0.,0.));ENDSEC;"
      "DATA;#2=IFCDIRECTION((0.,1.,0.));ENDSEC;END-ISO-10303-21;trailing text");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->size(), 2u);
}

namespace {
// Runs the scan tool through the shell with its error output discarded and returns its standard
// output; status is written only when the process starts.
std::string run_scan(const std::string& args, int* status) {
  std::string out;
  std::FILE* p = popen((std::string(TESSRA_SCAN_BIN) + " " + args + " 2>/dev/null").c_str(), "r");
  if (p == nullptr) return out;
  char buf[4096];
  while (std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  *status = pclose(p);
  return out;
}
}  // namespace

TEST(ScanTool, PrintsOneJsonObject) {
  int status = -1;
  std::string out = run_scan(data_path("i_duplicate_ids.ifc"), &status);
  EXPECT_EQ(status, 0);
  // The offset varies, so only the text up to it is matched; lenient mode still exits with status
  // 0 after skipping a record.
  EXPECT_EQ(out.rfind("{\"schema\": \"IFC2X3\", \"instances\": 2, "
                      "\"types\": {\"IFCCARTESIANPOINT\": 2}, "
                      "\"skipped\": [{\"id\": 1, \"offset\": ",
                      0),
            0u)
      << out;
  // The timing and memory figures vary, so only their keys are checked.
  EXPECT_NE(
      out.find("\"line\": 10, \"reason\": \"duplicate instance number\"}], \"open_seconds\": "),
      std::string::npos)
      << out;
  EXPECT_NE(out.find("\"peak_rss_bytes\": "), std::string::npos);
  EXPECT_EQ(out.back(), '\n');

  // In strict mode the same file must fail with a nonzero status and an error object.
  out = run_scan("--strict " + data_path("i_duplicate_ids.ifc"), &status);
  EXPECT_NE(status, 0);
  EXPECT_EQ(out.rfind("{\"error\": \"", 0), 0u) << out;

  out = run_scan(data_path("n_not_step.ifc"), &status);
  EXPECT_NE(status, 0);
  EXPECT_NE(out.find("not an ISO 10303-21 file"), std::string::npos) << out;
}
