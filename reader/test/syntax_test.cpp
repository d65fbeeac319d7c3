/*
 * Tests the reader's text layer. It covers `decode_string` (STEP string escapes to UTF-8), number
 * tokens in every form, tokens that make a record unreadable, comments between any tokens, reuse
 * of a `Record`, long strings, files cut off inside a record, and strict rejection of NUL
 * characters. Small files are built in memory and opened with `open_memory` or `open_view`. An
 * unreadable record does not stop the open: it is left out of the model and listed in `skipped()`
 * with its instance number and a reason string.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "tessra/reader/model.h"
#include "tessra/reader/value.h"

using namespace tessra::reader;

namespace {

// When `ok` is false, decoding must fail and `utf8` is not compared.
struct DecodeCase {
  const char* raw;  // string content between the apostrophes
  const char* utf8;
  bool ok;
};

// Wraps `params` in a single record `#1` of a type name that is not in the schema. On a failed
// open it reports the error and returns null, so callers `ASSERT_TRUE` the result; that record is
// at index 0.
std::unique_ptr<Model> one_record(const std::string& params) {
  const std::string text =
      "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC2X3'));ENDSEC;DATA;\n#1=IFCTHING(" + params +
      ");\nENDSEC;";
  OpenResult r = Model::open_memory(text, "one.ifc");
  EXPECT_TRUE(r.model) << r.error;
  return std::move(r.model);
}

}  // namespace

TEST(DecodeString, Vectors) {
  const std::vector<DecodeCase> cases = {
      {"", "", true},
      {"plain", "plain", true},
      {"It''s", "It's", true},
      {"''''", "''", true},
      {"a\\\\b", "a\\b", true},
      {"\\X\\A7", "\xC2\xA7", true},
      {"\\X\\41\\X\\e9", "A\xC3\xA9", true},
      {"\\X2\\03C0\\X0\\", "\xCF\x80", true},
      {"\\X2\\03C003A3\\X0\\x", "\xCF\x80\xCE\xA3x", true},
      {"\\X2\\D83DDE00\\X0\\", "\xF0\x9F\x98\x80", true},
      {"\\X2\\D83D\\X0\\", "\xEF\xBF\xBD", true},  // lone surrogate
      {"\\X4\\0001F600\\X0\\", "\xF0\x9F\x98\x80", true},
      {"\\X4\\000000410001F600\\X0\\", "A\xF0\x9F\x98\x80", true},
      {"\\S\\Drger", "\xC3\x84rger", true},
      {"\\S\\'", "\xC2\xA7", true},
      {"\\S\\\\", "\xC3\x9C", true},
      {"\\PE\\\\S\\*", "\xD0\x8A", true},
      {"\\PA\\\\S\\*", "\xC2\xAA", true},
      {"\\PI\\\\S\\]", "\xC4\xB0", true},  // ISO 8859-9 0xDD
      {"\\PB\\\\S\\9\\PA\\\\S\\9", "\xC5\xA1\xC2\xB9", true},
      {"C:\\Temp", "C:\\Temp", true},                      // no directive: kept
      {"\\X0\\", "", true},                                // stray end marker
      {"\\s\\D", "\\s\\D", true},                          // directives are upper case
      {"caf\xE9", "caf\xC3\xA9", true},                    // lone high byte as ISO 8859-1
      {"\xC3\xA4", "\xC3\xA4", true},                      // UTF-8 kept
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80", true},  // encoded surrogate is not UTF-8
      {"\\X\\G1", "", false},
      {"\\X2\\03C\\X0\\", "", false},
      {"\\X2\\03C0", "", false},
      {"\\X4\\00110000\\X0\\", "", false},
      {"\\PZ\\", "", false},
  };
  for (const DecodeCase& c : cases) {
    // `out` is fresh for each case, so nothing from an earlier case can remain in it.
    std::string out;
    EXPECT_EQ(decode_string(c.raw, out), c.ok) << c.raw;
    if (c.ok) {
      EXPECT_EQ(out, c.utf8) << c.raw;
    }
  }
}

TEST(Tokens, NumbersInEveryLegalForm) {
  const std::vector<std::pair<const char*, double>> reals = {
      {"1.", 1.0},       {"-2.5E-3", -2.5e-3},
      {"+3.25", 3.25},   {"1.E5", 1e5},
      {"1.0e-05", 1e-5}, {"0.", 0.0},
      {"-0.", -0.0},     {"12E2", 1200.0},
      {"1.E-999", 0.0},  {"123456789012345678901234567890.", 1.2345678901234568e29},
  };
  for (const auto& [text, value] : reals) {
    auto m = one_record(text);
    ASSERT_TRUE(m);
    Record r;
    ASSERT_TRUE(m->decode(0, r));
    EXPECT_EQ(r[0].kind(), ValueKind::Real) << text;
    EXPECT_DOUBLE_EQ(r[0].real(), value) << text;
    // `raw()` keeps the exact source spelling, including a leading `+`.
    EXPECT_EQ(r[0].raw(), text);
  }
  const std::vector<std::pair<const char*, std::int64_t>> ints = {
      {"0", 0},
      {"-7", -7},
      {"+12", 12},
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
  };
  for (const auto& [text, value] : ints) {
    auto m = one_record(text);
    ASSERT_TRUE(m);
    Record r;
    ASSERT_TRUE(m->decode(0, r));
    EXPECT_EQ(r[0].kind(), ValueKind::Integer) << text;
    EXPECT_EQ(r[0].integer(), value) << text;
  }
}

TEST(Tokens, RejectedForms) {
  // Each of these makes the record unreadable: the open skips it.
  const std::vector<std::pair<const char*, const char*>> bad = {
      {"1.5.3", "bad number"},
      {"1.E", "bad number"},
      {"1E+", "bad number"},
      {"-", "bad number"},
      {"+.5", "bad number"},
      {"9223372036854775808", "integer out of range"},
      {"1.E400", "real number out of range"},
      {"1 2", "expected ',' or ')' between parameters"},
      {"1,", "unexpected character in parameters"},
      {".T", "bad enumeration value"},
      {"..", "bad enumeration value"},
      {"\"4F\"", "bad binary value"},
      {"#", "bad instance reference"},
      {"#18446744073709551616", "instance number out of range"},
      {"IFCLABEL('a','b')", "typed parameter with more than one value"},
      {"IFCLABEL", "expected '(' after type name"},
      {"@", "unexpected character in parameters"},
      {"'abc\\X2\\00E\\X0\\'", "bad \\X2\\ escape in string"},
  };
  for (const auto& [params, reason] : bad) {
    // Record `#2` follows the bad `#1`, so each case checks that the open goes on, skips only
    // `#1`, and keeps `#2` as index 0.
    const std::string text = "ISO-10303-21;HEADER;ENDSEC;DATA;\n#1=IFCTHING(" +
                             std::string(params) + ");\n#2=IFCOK(1);\nENDSEC;";
    OpenResult r = Model::open_memory(text, "bad.ifc");
    ASSERT_TRUE(r.model) << params << ": " << r.error;
    ASSERT_EQ(r.model->skipped().size(), 1u) << params;
    // `STREQ` compares the reason text, since the reason is a C string.
    EXPECT_STREQ(r.model->skipped()[0].reason, reason) << params;
    EXPECT_EQ(r.model->skipped()[0].id, 1u) << params;
    ASSERT_EQ(r.model->size(), 1u) << params;
    EXPECT_EQ(r.model->id(0), 2u) << params;
  }
}

TEST(Tokens, CommentsAndSpacingAnywhere) {
  const std::string text =
      "/*a*/ISO-10303-21/*b*/;HEADER/*c*/;FILE_SCHEMA(/*d*/('IFC2X3'/*e*/));ENDSEC;DATA;"
      "/*f*/ #7 /*g*/ = /*h*/ IFCDIRECTION /*i*/ ( /*j*/ ( 1. /*k*/, -0.5 ) /*l*/ ) /*m*/ ;"
      "#8=IFCDIRECTION((0.,1.))/**/;ENDSEC;";
  OpenResult r = Model::open_memory(text, "c.ifc");
  ASSERT_TRUE(r.model) << r.error;
  const Model& m = *r.model;
  EXPECT_EQ(m.size(), 2u);
  EXPECT_TRUE(m.skipped().empty());
  Record rec;
  // `find` maps an instance number to an index. `type_name` gives the schema's spelling, even
  // though the file writes the name in upper case.
  ASSERT_TRUE(m.decode(m.find(7), rec));
  ASSERT_EQ(rec[0].size(), 2u);
  EXPECT_DOUBLE_EQ(rec[0].at(1).real(), -0.5);
  EXPECT_EQ(m.type_name(m.find(7)), "IfcDirection");
}

TEST(Tokens, RecordReuseDoesNotLeakOldValues) {
  auto m = one_record("(1,2,3),'x'");
  ASSERT_TRUE(m);
  Record r;
  ASSERT_TRUE(m->decode(0, r));
  EXPECT_EQ(r.size(), 2u);
  ASSERT_TRUE(m->decode(0, r));
  EXPECT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].size(), 3u);
  // Only index 0 exists, so decoding index 1 fails and also empties the record; reading `r[0]`
  // afterwards gives `Missing` rather than the old value.
  EXPECT_FALSE(m->decode(1, r));
  EXPECT_EQ(r.size(), 0u);
  EXPECT_EQ(r[0].kind(), ValueKind::Missing);
}

TEST(Tokens, LongStringsAndTokensCutOffByTheEndOfTheFile) {
  // String lengths are not limited to 16 bits.
  const std::string long_text(70000, 'x');
  auto m = one_record("'" + long_text + "\\X2\\03C0\\X0\\'");
  ASSERT_TRUE(m);
  Record r;
  ASSERT_TRUE(m->decode(0, r));
  EXPECT_EQ(r[0].text(), long_text + "\xCF\x80");

  // Every token kind ending with the file: the record is skipped, nothing
  // reads past the end (the sanitizer build checks that).
  const std::vector<std::pair<const char*, const char*>> cut = {
      {".ABC", "bad enumeration value"},
      {"'abc", "string not terminated"},
      {"\"0AB", "bad binary value"},
      {"#12", "record cut off by end of file"},
      {"1.5E", "bad number"},
      {"IFCLABEL", "record cut off by end of file"},
      {"'a\\X2\\00", "bad \\X2\\ escape in string"},
      {"(1,(2,", "record cut off by end of file"},
      {"/* open", "comment not terminated"},
  };
  for (const auto& [tail, reason] : cut) {
    const std::string text =
        std::string("ISO-10303-21;HEADER;ENDSEC;DATA;#1=IFCOK(1);#2=IFCTHING(") + tail;
    // An exactly sized heap buffer: the sanitizer build reports any read
    // past its end.
    std::unique_ptr<char[]> exact(new char[text.size()]);
    std::memcpy(exact.get(), text.data(), text.size());
    OpenResult res = Model::open_view(exact.get(), text.size(), "cut.ifc");
    ASSERT_TRUE(res.model) << tail;
    ASSERT_EQ(res.model->skipped().size(), 1u) << tail;
    EXPECT_STREQ(res.model->skipped()[0].reason, reason) << tail;
    EXPECT_EQ(res.model->size(), 1u) << tail;
  }
}

// A strict open refuses text holding a NUL character, in every form a file
// can write it; a lenient open keeps the record (and the NUL).
TEST(Strict, StringsHoldingANulCharacter) {
  // `holds_nul` marks the escapes that yield a NUL; the other cases are near misses that must
  // still open in strict mode.
  const std::pair<std::string, bool> cases[] = {
      {std::string("'a\0b'", 5), true}, {"'a\\X\\00b'", true},      {"'\\X2\\00410000\\X0\\'", true},
      {"'\\X4\\0000004100000000\\X0\\'", true},                     {"'a\\X\\01b'", false},
      {"'\\X2\\0041\\X0\\00'", false},  {"'\\X4\\00010000\\X0\\'", false}, {"'\\\\X\\\\00'", false},
  };
  for (const auto& [param, holds_nul] : cases) {
    const std::string text =
        "ISO-10303-21;HEADER;FILE_SCHEMA(('IFC2X3'));ENDSEC;DATA;\n#1=IFCTHING(" + param +
        ");\nENDSEC;";
    OpenOptions strict;
    strict.strict = true;
    OpenResult r = Model::open_memory(text, "nul.ifc", strict);
    // Strict mode refuses the whole file, not just the record, so the model is null and the error
    // names the NUL.
    EXPECT_EQ(r.model == nullptr, holds_nul) << param << ": " << r.error;
    if (holds_nul) {
      EXPECT_NE(r.error.find("string holds a NUL character"), std::string::npos);
    }
    // The default lenient open returns a model for every case.
    EXPECT_TRUE(Model::open_memory(text, "nul.ifc").model) << param;
  }
}
