/*
 * Tests MultiByteToWideChar and WideCharToMultiByte, where CP_ACP is expected to give the same
 * results as CP_UTF8. Well-formed text round-trips. Ill-formed UTF-8 becomes one U+FFFD per
 * maximal subpart, and unpaired surrogates become the three-byte U+FFFD encoding with the
 * used-default flag set. A length of -1 includes the terminator, a null output with size 0 returns
 * the needed size, and output one unit short yields 0. Unsupported code pages and bad arguments
 * yield 0.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tessra/automation.h"

namespace {

// Two passes: a null buffer of size 0 returns the needed count, then a second call fills exactly
// that many units. Empty input skips the second call because a length of 0 is refused and gives 0.
std::u16string to_wide(const std::string& narrow, UINT cp = CP_UTF8) {
  const int n = MultiByteToWideChar(cp, 0, narrow.data(), int(narrow.size()), nullptr, 0);
  std::u16string out(size_t(n), u'\0');
  if (n > 0) {
    EXPECT_EQ(MultiByteToWideChar(cp, 0, narrow.data(), int(narrow.size()), &out[0], n), n);
  }
  return out;
}

// Same two-pass scheme as to_wide, in bytes; the last two null arguments ask for no default
// character and no used flag.
std::string to_narrow(const std::u16string& wide, UINT cp = CP_UTF8) {
  const int n =
      WideCharToMultiByte(cp, 0, wide.data(), int(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(size_t(n), '\0');
  if (n > 0) {
    EXPECT_EQ(
        WideCharToMultiByte(cp, 0, wide.data(), int(wide.size()), &out[0], n, nullptr, nullptr), n);
  }
  return out;
}

struct RoundTrip {
  const char* name;
  std::string narrow;
  std::u16string wide;
};

TEST(Text, WellFormedTextRoundTrips) {
  // Covers one- to four-byte sequences, U+10FFFF as the highest surrogate pair, and an embedded
  // zero kept by explicit lengths.
  const RoundTrip cases[] = {
      {"ascii", "IfcWall", u"IfcWall"},
      {"pi", "\xCF\x80", u"\u03C0"},
      {"section", "\xC2\xA7", u"\u00A7"},
      {"three bytes", "\xE2\x82\xAC", u"\u20AC"},
      {"four bytes", "\xF0\x9F\x98\x80", u"\xD83D\xDE00"},
      {"highest", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
      {"embedded zero", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    for (UINT cp : {UINT(CP_ACP), UINT(CP_UTF8)}) {
      EXPECT_EQ(to_wide(c.narrow, cp), c.wide);
      EXPECT_EQ(to_narrow(c.wide, cp), c.narrow);
    }
  }
}

TEST(Text, IllFormedUtf8BecomesReplacementPerMaximalSubpart) {
  // A truncated but otherwise valid prefix such as E2 82 counts as one subpart, so it gives one
  // U+FFFD. Bytes that can never continue a valid sequence at that point, as in overlong or
  // surrogate encodings, give one U+FFFD each.
  const RoundTrip cases[] = {
      {"lone continuation", "a\x80z", u"a\uFFFDz"},
      {"overlong two bytes", "\xC0\xAF", u"\uFFFD\uFFFD"},
      {"overlong three bytes", "\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"F5 and up", "\xF5\xFF", u"\uFFFD\uFFFD"},
      {"truncated at end", "x\xE2\x82", u"x\uFFFD"},
      {"truncated before ascii",
       "\xF0\x9F\x98"
       "A",
       u"\uFFFD"
       "A"},
      {"truncated before lead", "\xE2\xCF\x80", u"\uFFFD\u03C0"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(to_wide(c.narrow), c.wide);
  }
}

TEST(Text, UnpairedSurrogatesBecomeReplacement) {
  const RoundTrip cases[] = {
      {"lone high at end", "a\xEF\xBF\xBD", std::u16string(u"a") + char16_t(0xD800)},
      {"lone low", "\xEF\xBF\xBDz", std::u16string(1, char16_t(0xDC00)) + u"z"},
      {"reversed pair", "\xEF\xBF\xBD\xEF\xBF\xBD",
       std::u16string{char16_t(0xDC00), char16_t(0xD800)}},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(to_narrow(c.wide), c.narrow);
    int used = -1;
    // The last argument reports whether a default character was used; with a size-0 call it is
    // still set, to 1, by the one replacement.
    WideCharToMultiByte(CP_UTF8, 0, c.wide.data(), int(c.wide.size()), nullptr, 0, nullptr, &used);
    EXPECT_EQ(used, 1);
  }
}

TEST(Text, TerminatedInputCountsTheTerminator) {
  // A length of -1 reads through the terminator: two units come from the two bytes of pi and x,
  // plus one for the zero, giving 3.
  EXPECT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xCF\x80x", -1, nullptr, 0), 3);
  OLECHAR wide[4] = {9, 9, 9, 9};
  ASSERT_EQ(MultiByteToWideChar(CP_ACP, 0, "\xCF\x80x", -1, wide, 4), 3);
  EXPECT_EQ(wide[0], 0x03C0);
  EXPECT_EQ(wide[2], 0);
  // wide[3] keeps its 9, so nothing is written past the returned count.
  EXPECT_EQ(wide[3], 9);

  // Pi becomes two bytes, then x and the terminator give 4.
  EXPECT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u03C0x", -1, nullptr, 0, nullptr, nullptr), 4);
  char narrow[5] = {9, 9, 9, 9, 9};
  ASSERT_EQ(WideCharToMultiByte(CP_ACP, 0, u"\u03C0x", -1, narrow, 5, nullptr, nullptr), 4);
  EXPECT_STREQ(narrow, "\xCF\x80x");
  EXPECT_EQ(narrow[4], 9);
}

// Output exactly as large as needed succeeds; one unit smaller fails without
// writing past the size given. The buffers are heap blocks of exactly that
// size, so AddressSanitizer catches any overrun, and the guard checks that
// nothing beyond the allowed size changed.
TEST(Text, OutputSizeIsRespected) {
  const char* inputs[] = {"abc", "\xCF\x80\xC2\xA7", "\xF0\x9F\x98\x80", "x\xF0\x9F\x98\x80"};
  for (const char* in : inputs) {
    SCOPED_TRACE(in);
    // need includes the terminator, for example 4 for "abc" and 3 for the four-byte sequence,
    // which becomes a surrogate pair.
    const int need = MultiByteToWideChar(CP_UTF8, 0, in, -1, nullptr, 0);
    ASSERT_GT(need, 0);
    for (int size : {need, need - 1}) {
      // One guard unit past size, preset to 0x7777, must be unchanged after the call whether it
      // succeeded or not.
      std::vector<OLECHAR> out(size_t(size) + 1, 0x7777);
      const int got = MultiByteToWideChar(CP_UTF8, 0, in, -1, out.data(), size);
      EXPECT_EQ(got, size == need ? need : 0);
      EXPECT_EQ(out[size_t(size)], 0x7777);
      auto exact = std::make_unique<OLECHAR[]>(size_t(size));
      EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, in, -1, exact.get(), size), got);
    }

    const std::u16string wide = to_wide(std::string(in) + '\0');
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr);
    // These inputs are well-formed, so converting back gives the same bytes plus the terminator.
    ASSERT_EQ(size_t(bytes), std::string(in).size() + 1);
    for (int size : {bytes, bytes - 1}) {
      std::vector<char> out(size_t(size) + 1, 'G');
      const int got =
          WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out.data(), size, nullptr, nullptr);
      EXPECT_EQ(got, size == bytes ? bytes : 0);
      EXPECT_EQ(out[size_t(size)], 'G');
      auto exact = std::make_unique<char[]>(size_t(size));
      EXPECT_EQ(
          WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, exact.get(), size, nullptr, nullptr),
          got);
    }
  }
}

TEST(Text, BadArgumentsGiveZero) {
  OLECHAR wide[8];
  char narrow[8];
  // Each call breaks one rule: an unsupported code page, a null source, a length of 0 or below -1,
  // a null output with a nonzero size, or a negative output size.
  EXPECT_EQ(MultiByteToWideChar(1252, 0, "a", -1, wide, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, nullptr, -1, wide, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 0, wide, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", -2, wide, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 1, nullptr, 8), 0);
  EXPECT_EQ(MultiByteToWideChar(CP_UTF8, 0, "a", 1, wide, -1), 0);
  EXPECT_EQ(WideCharToMultiByte(1252, 0, u"a", -1, narrow, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, nullptr, -1, narrow, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 0, narrow, 8, nullptr, nullptr), 0);
  EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, nullptr, 8, nullptr, nullptr), 0);
}

TEST(Text, Lstrlen) {
  EXPECT_EQ(lstrlenA(nullptr), 0);
  EXPECT_EQ(lstrlenA(""), 0);
  // lstrlenA counts bytes, not characters: the two bytes of pi plus z give 3.
  EXPECT_EQ(lstrlenA("\xCF\x80z"), 3);
}

}  // namespace
