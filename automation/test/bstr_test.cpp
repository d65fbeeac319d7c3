/*
 * Tests the BSTR allocation functions. Lengths come from the stored length rather than a scan for
 * a terminator, so embedded zeros survive. Every allocation has a zero one unit past its length,
 * and a null source gives zeroed content. Null strings count as empty and are freed harmlessly,
 * and lengths whose byte count does not fit are refused.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "tessra/automation.h"

namespace {

TEST(Bstr, LengthsComeFromThePrefixAndEmbeddedZerosSurvive) {
  const OLECHAR text[] = u"ab\0cd";
  BSTR b = SysAllocStringLen(text, 5);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(SysStringLen(b), 5u);
  EXPECT_EQ(SysStringByteLen(b), 10u);
  EXPECT_EQ(std::memcmp(b, text, 5 * sizeof(OLECHAR)), 0);
  EXPECT_EQ(b[5], 0);  // always terminated
  SysFreeString(b);
}

TEST(Bstr, AllocationVariants) {
  struct Case {
    const char* name;
    const OLECHAR* source;
    UINT len;
    UINT expect_len;
  };
  const Case cases[] = {
      {"empty", u"", 0, 0},
      {"prefix of longer text", u"hello", 3, 3},
      {"no source gives zeroed content", nullptr, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BSTR b = SysAllocStringLen(c.source, c.len);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(SysStringLen(b), c.expect_len);
    // With a null source all four units must read zero, so the expected value falls back to 0 when
    // c.source is null.
    for (UINT i = 0; i < c.len; ++i) EXPECT_EQ(b[i], c.source ? c.source[i] : 0);
    EXPECT_EQ(b[c.len], 0);
    SysFreeString(b);
  }
}

TEST(Bstr, SysAllocStringStopsAtTheTerminator) {
  BSTR b = SysAllocString(u"π§x");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(SysStringLen(b), 3u);
  EXPECT_EQ(b[0], 0x03C0);
  SysFreeString(b);
  EXPECT_EQ(SysAllocString(nullptr), nullptr);
}

TEST(Bstr, NullIsEmptyAndFreeingItIsHarmless) {
  EXPECT_EQ(SysStringLen(nullptr), 0u);
  EXPECT_EQ(SysStringByteLen(nullptr), 0u);
  SysFreeString(nullptr);
}

TEST(Bstr, LengthsBeyondThePrefixAreRefused) {
  // 0x80000000 units at two bytes each is 2^32 bytes, the smallest length whose byte count no
  // longer fits in 32 bits; both lengths must give null rather than a wrapped, short allocation.
  EXPECT_EQ(SysAllocStringLen(nullptr, 0x80000000u), nullptr);
  EXPECT_EQ(SysAllocStringLen(nullptr, UINT32_MAX), nullptr);
}

}  // namespace
