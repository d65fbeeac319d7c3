// The server object: member lookup, argument checks, the GUID codecs, the
// alphabets and the time services, all through IDispatch.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <regex>
#include <set>

#include "client.h"
#include "tessra/server.h"

using client::Arg;
using client::Object;
using client::Result;

namespace {

// Default 64-character alphabet that Base64String reports; later tests build reversed and
// malformed alphabets from it.
const char kIfc64[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
// Default 85-character alphabet that Base85String reports.
const char kDefault85[] =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

TEST(ServerRegistration, ProgIdNamesTheComponentClass) {
  // Registering a second time must succeed as well.
  ASSERT_EQ(TessraServerRegister(), S_OK);
  ASSERT_EQ(TessraServerRegister(), S_OK);
  CLSID clsid;
  ASSERT_EQ(CLSIDFromProgID(u"Tessra.R300", &clsid), S_OK);
  EXPECT_TRUE(clsid == CLSID_TessraR300);
  Object server = client::create_server();
  ASSERT_TRUE(server);
  IUnknown* unknown = nullptr;
  ASSERT_EQ(server.get()->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unknown)), S_OK);
  unknown->Release();
  // The out pointer starts non-null so the check below proves that a refused QueryInterface clears
  // it.
  void* none = reinterpret_cast<void*>(1);
  EXPECT_EQ(server.get()->QueryInterface(IID_IEnumVARIANT, &none), E_NOINTERFACE);
  EXPECT_EQ(none, nullptr);
}

TEST(ServerDispatch, MemberNamesIgnoreLetterCase) {
  Object server = client::create_server();
  DISPID reference = 0;
  std::u16string canonical = u"EncodeBase64";
  OLECHAR* names[] = {canonical.data()};
  // The canonical spelling gives the reference DISPID. Every other casing must map to that same
  // id.
  ASSERT_EQ(server.get()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &reference),
            S_OK);
  for (std::u16string spelling : {u"encodebase64", u"ENCODEBASE64", u"eNcOdEbAsE64"}) {
    DISPID id = 0;
    names[0] = spelling.data();
    EXPECT_EQ(server.get()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id), S_OK);
    EXPECT_EQ(id, reference);
  }
  // The lower-case name also reaches GenGUID through the client. A braced GUID is 38 characters:
  // 32 hex digits, 4 hyphens and 2 braces.
  EXPECT_EQ(server.text("genguid").size(), 38u);
}

TEST(ServerDispatch, UnknownNamesAndIdsAreRefused) {
  Object server = client::create_server();
  struct Case {
    std::u16string name;
  } cases[] = {{u"NoSuchMember"}, {u""}, {u"EncodeBase6"}, {u"EncodeBase644"}, {u"OpenDesignX"}};
  for (auto& c : cases) {
    // The id starts at 7 so the test shows that a refused lookup writes DISPID_UNKNOWN.
    DISPID id = 7;
    OLECHAR* names[] = {c.name.data()};
    EXPECT_EQ(server.get()->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id),
              DISP_E_UNKNOWNNAME);
    EXPECT_EQ(id, DISPID_UNKNOWN);
  }
  // A member name followed by parameter names: no member has named parameters.
  std::u16string member = u"OpenDesign", param = u"FileName";
  OLECHAR* two[] = {member.data(), param.data()};
  DISPID ids[2] = {0, 0};
  // With two names the member is still resolved into ids[0]. The parameter name gets
  // DISPID_UNKNOWN, and the call as a whole returns DISP_E_UNKNOWNNAME.
  EXPECT_EQ(server.get()->GetIDsOfNames(IID_NULL, two, 2, LOCALE_SYSTEM_DEFAULT, ids),
            DISP_E_UNKNOWNNAME);
  EXPECT_NE(ids[0], DISPID_UNKNOWN);
  EXPECT_EQ(ids[1], DISPID_UNKNOWN);
  // Any riid other than IID_NULL is refused, both for lookup and, below, for Invoke.
  EXPECT_EQ(server.get()->GetIDsOfNames(IID_IDispatch, two, 1, LOCALE_SYSTEM_DEFAULT, ids),
            DISP_E_UNKNOWNINTERFACE);

  EXPECT_EQ(server.invoke(12345, DISPATCH_METHOD).hr, DISP_E_MEMBERNOTFOUND);
  // The server is not enumerable: DISPID_NEWENUM answers as an unknown member, just like an id no
  // member has.
  EXPECT_EQ(server.invoke(DISPID_NEWENUM, DISPATCH_METHOD | DISPATCH_PROPERTYGET).hr,
            DISP_E_MEMBERNOTFOUND);
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(server.get()->Invoke(ids[0], IID_IDispatch, 0, DISPATCH_METHOD, nullptr, &result,
                                 nullptr, nullptr),
            DISP_E_UNKNOWNINTERFACE);
}

TEST(ServerDispatch, NamedArgumentsOtherThanPutAreRefused) {
  Object server = client::create_server();
  std::u16string name = u"GenGUID";
  OLECHAR* names[] = {name.data()};
  DISPID id;
  ASSERT_EQ(server.get()->GetIDsOfNames(IID_NULL, names, 1, 0, &id), S_OK);
  Arg value(1);
  DISPID named = 5;
  // One argument carries named DISPID 5, which is not DISPID_PROPERTYPUT, so the call is refused
  // and the result stays VT_EMPTY.
  DISPPARAMS params{&value.v, &named, 1, 1};
  VARIANT result;
  VariantInit(&result);
  EXPECT_EQ(
      server.get()->Invoke(id, IID_NULL, 0, DISPATCH_METHOD, &params, &result, nullptr, nullptr),
      DISP_E_NONAMEDARGS);
  EXPECT_EQ(result.vt, VT_EMPTY);
  // A put of a member that only answers.
  EXPECT_EQ(server.put("GenGUID", Arg("x")).hr, DISP_E_MEMBERNOTFOUND);
  EXPECT_EQ(server.put("GetUTCSecond", Arg(1)).hr, DISP_E_MEMBERNOTFOUND);
}

// Argument counts and types of every server member.
TEST(ServerDispatch, ArgumentCountsAndTypes) {
  Object server = client::create_server();
  struct Case {
    const char* member;
    std::vector<Arg> args;
    HRESULT expected;
  };
  // Too few or too many arguments give DISP_E_BADPARAMCOUNT, and an argument of the wrong variant
  // type gives DISP_E_TYPEMISMATCH. OpenDesign takes one or two arguments, and its second must not
  // be text.
  std::vector<Case> cases = {
      {"GenGUID", {Arg(1)}, DISP_E_BADPARAMCOUNT},
      {"GetUTCSecond", {Arg("x")}, DISP_E_BADPARAMCOUNT},
      {"GetTime", {Arg(1)}, DISP_E_BADPARAMCOUNT},
      {"GetGMTime", {Arg(1)}, DISP_E_BADPARAMCOUNT},
      {"CancelOpen", {Arg(1)}, DISP_E_BADPARAMCOUNT},
      {"Base64String", {Arg("x")}, DISP_E_BADPARAMCOUNT},
      {"Base85String", {Arg("x")}, DISP_E_BADPARAMCOUNT},
      {"EncodeBase64", {}, DISP_E_BADPARAMCOUNT},
      {"EncodeBase64", {Arg("a"), Arg("b")}, DISP_E_BADPARAMCOUNT},
      {"EncodeBase64", {Arg(5)}, DISP_E_TYPEMISMATCH},
      {"DecodeBase64", {Arg(1.5)}, DISP_E_TYPEMISMATCH},
      {"EncodeBase85", {Arg(nullptr)}, DISP_E_TYPEMISMATCH},
      {"DecodeBase85", {}, DISP_E_BADPARAMCOUNT},
      {"CnvUTCToAsc", {}, DISP_E_BADPARAMCOUNT},
      {"CnvUTCToAsc", {Arg(1), Arg(2)}, DISP_E_BADPARAMCOUNT},
      {"CnvUTCToAsc", {Arg("0")}, DISP_E_TYPEMISMATCH},
      {"CnvUTCToAsc", {Arg(0.0)}, DISP_E_TYPEMISMATCH},
      {"OpenDesign", {}, DISP_E_BADPARAMCOUNT},
      {"OpenDesign", {Arg("a.ifc"), Arg(0), Arg(0)}, DISP_E_BADPARAMCOUNT},
      {"OpenDesign", {Arg(1)}, DISP_E_TYPEMISMATCH},
      {"OpenDesign", {Arg("a.ifc"), Arg("1")}, DISP_E_TYPEMISMATCH},
  };
  for (const Case& c : cases) {
    Result r;
    // client::call takes an initializer list, so the vector is spread by its size; three is the
    // largest count in the table.
    switch (c.args.size()) {
      case 0:
        r = server.call(c.member);
        break;
      case 1:
        r = server.call(c.member, {c.args[0]});
        break;
      case 2:
        r = server.call(c.member, {c.args[0], c.args[1]});
        break;
      default:
        r = server.call(c.member, {c.args[0], c.args[1], c.args[2]});
        break;
    }
    EXPECT_EQ(r.hr, c.expected) << c.member << " with " << c.args.size() << " arguments";
    // A refused call must leave the result VT_EMPTY.
    EXPECT_EQ(r.v.vt, VT_EMPTY) << c.member;
    if (c.expected == DISP_E_TYPEMISMATCH) {
      // The culprit is reported by its DISPPARAMS slot (last argument first).
      EXPECT_LT(r.arg_err, c.args.size()) << c.member;
    }
  }
}

// Known GUIDs and their compressed forms under the default alphabets
// (computed independently as base-64 / base-85 numbers).
struct Vector {
  const char* guid;
  const char* b64;
  const char* b85;
};
// Each row pairs a braced GUID with its 22-character base-64 text and 20-character base-85 text.
// The all-zero GUID maps to repeats of digit 0, which is '0' in both default alphabets.
const Vector kVectors[] = {
    {"{3F2504E0-4F89-11D3-9A0C-0305E82C3301}", "0$9GJWJuaHqveC0mNeB3C1", "iyMEec?WCAA?wioDX@!#"},
    {"{00000000-0000-0000-0000-000000000000}", "0000000000000000000000", "00000000000000000000"},
    {"{FFFFFFFF-FFFF-FFFF-FFFF-FFFFFFFFFFFF}", "3$$$$$$$$$$$$$$$$$$$$$", ">R54LJ=nuuo#hI+C2YM0"},
    {"{01234567-89AB-CDEF-0123-456789ABCDEF}", "018qLdYQlDxm4ZHMU9gytl", "0sgmWx5@X/240b8=woXO"},
};

TEST(ServerCodecs, KnownVectorsBothWays) {
  Object server = client::create_server();
  for (const Vector& v : kVectors) {
    EXPECT_EQ(server.text("EncodeBase64", {v.guid}), v.b64) << v.guid;
    EXPECT_EQ(server.text("EncodeBase85", {v.guid}), v.b85) << v.guid;
    // Decoding always yields the braced, upper-case, hyphenated form.
    EXPECT_EQ(server.text("DecodeBase64", {v.b64}), v.guid) << v.b64;
    EXPECT_EQ(server.text("DecodeBase85", {v.b85}), v.guid) << v.b85;
  }
}

TEST(ServerCodecs, GuidTextMayLackBracesAndHyphensInAnyCase) {
  Object server = client::create_server();
  for (const char* spelling :
       {"{3F2504E0-4F89-11D3-9A0C-0305E82C3301}", "3F2504E0-4F89-11D3-9A0C-0305E82C3301",
        "3f2504e0-4f89-11d3-9a0c-0305e82c3301", "{3f2504e04f8911d39a0c0305e82c3301}",
        "3F2504E04F8911D39A0C0305E82C3301"}) {
    // The braces must come as a pair or not at all. Hyphens may be left out and hex digits may be
    // in either case; all five spellings encode alike.
    EXPECT_EQ(server.text("EncodeBase64", {spelling}), "0$9GJWJuaHqveC0mNeB3C1") << spelling;
  }
}

// Rejected inputs are unbalanced or doubled braces, a misplaced hyphen, 31 or 33 digits, a non-hex
// letter, a leading space, a 0x prefix and other separators. On the decode side: wrong lengths,
// values of 2^128 or more, characters outside the alphabet, and base-64 text given to the base-85
// decoder.
TEST(ServerCodecs, MalformedInputFailsWithADescription) {
  Object server = client::create_server();
  struct Case {
    const char* member;
    const char* input;
  } cases[] = {
      {"EncodeBase64", ""},
      {"EncodeBase64", "{3F2504E0-4F89-11D3-9A0C-0305E82C3301"},
      {"EncodeBase64", "3F2504E0-4F89-11D3-9A0C-0305E82C3301}"},
      {"EncodeBase64", "{{3F2504E0-4F89-11D3-9A0C-0305E82C3301}}"},
      {"EncodeBase64", "3F2504E04-F89-11D3-9A0C-0305E82C3301"},
      {"EncodeBase64", "3F2504E0-4F89-11D3-9A0C-0305E82C330"},
      {"EncodeBase64", "3F2504E0-4F89-11D3-9A0C-0305E82C33012"},
      {"EncodeBase64", "3G2504E0-4F89-11D3-9A0C-0305E82C3301"},
      {"EncodeBase64", " 3F2504E0-4F89-11D3-9A0C-0305E82C3301"},
      {"EncodeBase85", "0x3F2504E04F8911D39A0C0305E82C3301"},
      {"EncodeBase85", "3F2504E0_4F89_11D3_9A0C_0305E82C3301"},
      {"DecodeBase64", ""},
      {"DecodeBase64", "0$9GJWJuaHqveC0mNeB3C"},    // 21 characters
      {"DecodeBase64", "0$9GJWJuaHqveC0mNeB3C11"},  // 23 characters
      {"DecodeBase64", "4000000000000000000000"},   // more than 128 bits
      {"DecodeBase64", "0$9GJWJuaHqveC0mNeB3C-"},   // '-' is not in the alphabet
      {"DecodeBase64", "0$9GJWJuaHqveC0mNeB3Cé"},
      {"DecodeBase85", ">R54LJ=nuuo#hI+C2YM1"},  // 2^128
      {"DecodeBase85", "iyMEec?WCAA?wioDX@!"},
      {"DecodeBase85", "iyMEec?WCAA?wioDX@!,"},  // ',' is not in the alphabet
      {"DecodeBase85", "0$9GJWJuaHqveC0mNeB3C1"},
  };
  for (const Case& c : cases) {
    Result r = server.call(c.member, {c.input});
    // Each failure is an exception with a description and the server's ProgID as source, not a
    // bad-argument status.
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION) << c.member << " " << c.input;
    EXPECT_EQ(r.source, "Tessra.R300");
    EXPECT_EQ(r.v.vt, VT_EMPTY);
  }
}

TEST(ServerCodecs, RandomGuidsRoundTripThroughBothForms) {
  Object server = client::create_server();
  // GenGUID must give random (version 4) GUIDs. The third group starts with 4 and the fourth with
  // 8, 9, A or B.
  const std::regex form(
      "\\{[0-9A-F]{8}-[0-9A-F]{4}-4[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    std::string guid = server.text("GenGUID");
    ASSERT_TRUE(std::regex_match(guid, form)) << guid;
    seen.insert(guid);
    std::string b64 = server.text("EncodeBase64", {guid});
    ASSERT_EQ(b64.size(), 22u);
    // 64^21 is 2^126, so a leading digit of 3 or less keeps 22 digits below 2^128. This is also
    // why "4000000000000000000000" is refused above.
    EXPECT_LE(b64[0], '3');
    EXPECT_EQ(server.text("DecodeBase64", {b64}), guid);
    std::string b85 = server.text("EncodeBase85", {guid});
    // 85^20 is about 3.9e38 and covers 2^128, about 3.4e38. So 20 digits are enough, but not every
    // 20-digit text is a valid value: all F's ends in '0', and changing that to '1' gives 2^128.
    ASSERT_EQ(b85.size(), 20u);
    EXPECT_EQ(server.text("DecodeBase85", {b85}), guid);
  }
  EXPECT_EQ(seen.size(), 200u);
}

TEST(ServerAlphabets, DefaultsAndReplacement) {
  Object server = client::create_server();
  EXPECT_EQ(server.text("Base64String"), kIfc64);
  EXPECT_EQ(server.text("Base85String"), kDefault85);

  // A reversed alphabet changes both directions of the codec.
  std::string reversed(kIfc64);
  // Reversed, digit 0 is '$' and digit 63 is '0'. The zero GUID therefore encodes as 22 '$', and
  // "000…0" now reads as a leading 63, which is over 2^128 and refused.
  std::reverse(reversed.begin(), reversed.end());
  Result put = server.put("Base64String", Arg(reversed));
  ASSERT_EQ(put.hr, S_OK) << put.description;
  EXPECT_EQ(server.text("Base64String"), reversed);
  std::string zero = server.text("EncodeBase64", {"{00000000-0000-0000-0000-000000000000}"});
  EXPECT_EQ(zero, std::string(22, '$'));
  EXPECT_EQ(server.text("DecodeBase64", {zero}), "{00000000-0000-0000-0000-000000000000}");
  EXPECT_EQ(server.call("DecodeBase64", {"0000000000000000000000"}).hr, DISP_E_EXCEPTION);

  // Alphabets belong to one server object.
  Object other = client::create_server();
  // A fresh server still reports the default, so a replaced alphabet stays with the object that
  // received it.
  EXPECT_EQ(other.text("Base64String"), kIfc64);

  // Any printable ASCII characters, the space included.
  std::string ascii85;
  // Takes characters from space (0x20) through 't' (0x74), which is 85 characters. Digit 0 is then
  // a space, so the zero GUID, here written without braces or hyphens, encodes as 20 spaces.
  for (char c = ' '; ascii85.size() < 85; ++c) ascii85 += c;
  ASSERT_EQ(server.put("Base85String", Arg(ascii85)).hr, S_OK);
  EXPECT_EQ(server.text("Base85String"), ascii85);
  EXPECT_EQ(server.text("EncodeBase85", {"00000000000000000000000000000000"}),
            std::string(20, ' '));
  EXPECT_EQ(server.text("DecodeBase85", {std::string(20, ' ')}),
            "{00000000-0000-0000-0000-000000000000}");
}

TEST(ServerAlphabets, InvalidAlphabetsAreRefusedAndLeaveTheOldOne) {
  Object server = client::create_server();
  std::string ok64(kIfc64), ok85(kDefault85);
  struct Case {
    const char* member;
    std::string alphabet;
  } cases[] = {
      {"Base64String", ok64.substr(1)},                  // 63 characters
      {"Base64String", ok64 + "#"},                      // 65 characters
      {"Base64String", "0" + ok64.substr(1, 62) + "0"},  // repeated character
      {"Base64String", "\x1f" + ok64.substr(1)},         // control character
      {"Base64String", ok64.substr(1) + "\x7f"},         // control character
      {"Base64String", "é" + ok64.substr(2)},            // not ASCII
      {"Base64String", ok85},                            // the other radix
      {"Base64String", ""},
      {"Base85String", ok85.substr(0, 84)},
      {"Base85String", ok85.substr(0, 84) + "0"},
      {"Base85String", ok64},
      {"Base85String", ok85.substr(0, 84) + "\t"},
  };
  // Each refused put reports an exception, and after all twelve both alphabets still equal the
  // defaults. A put of a non-text value is a type mismatch instead.
  for (const Case& c : cases) {
    Result r = server.put(c.member, Arg(c.alphabet));
    EXPECT_EQ(r.hr, DISP_E_EXCEPTION) << c.member << " [" << c.alphabet << "]";
  }
  EXPECT_EQ(server.text("Base64String"), ok64);
  EXPECT_EQ(server.text("Base85String"), ok85);
  EXPECT_EQ(server.put("Base64String", Arg(64)).hr, DISP_E_TYPEMISMATCH);
  EXPECT_EQ(server.put("Base85String", Arg(nullptr)).hr, DISP_E_TYPEMISMATCH);
}

TEST(ServerTime, UtcSecondsAndTheirText) {
  Object server = client::create_server();
  time_t before = time(nullptr);
  // The reported second must lie between two time() readings taken around the call.
  int32_t now = server.i4("GetUTCSecond");
  time_t after = time(nullptr);
  EXPECT_GE(now, static_cast<int32_t>(before));
  EXPECT_LE(now, static_cast<int32_t>(after));

  struct Case {
    int32_t seconds;
    const char* text;
  } cases[] = {
      {0, "1970-01-01T00:00:00"},         {-1, "1969-12-31T23:59:59"},
      {951782400, "2000-02-29T00:00:00"}, {1234567890, "2009-02-13T23:31:30"},
      {INT32_MAX, "2038-01-19T03:14:07"}, {INT32_MIN, "1901-12-13T20:45:52"},
  };
  for (const Case& c : cases) EXPECT_EQ(server.text("CnvUTCToAsc", {c.seconds}), c.text);
  // An i2 argument is widened: i2 -1 gives the same text as i4 -1.
  EXPECT_EQ(server.text("CnvUTCToAsc", {Arg::i2(-1)}), "1969-12-31T23:59:59");

  // GetGMTime is the text of the current second.
  for (int attempt = 0; attempt < 3; ++attempt) {
    int32_t s = server.i4("GetUTCSecond");
    std::string gm = server.text("GetGMTime");
    if (server.i4("GetUTCSecond") != s) continue;  // a second boundary passed
    EXPECT_EQ(gm, server.text("CnvUTCToAsc", {s}));
    break;
  }
}

TEST(ServerTime, LocalTimeFollowsTheTimeZone) {
  const char* old = getenv("TZ");
  std::string saved = old ? old : "";
  // In a POSIX TZ string the offset sign is inverted, so "XYZ-3" is UTC+3. GetTime must then equal
  // the text of s + 10800.
  setenv("TZ", "XYZ-3", 1);  // three hours east of UTC, no daylight saving
  tzset();
  Object server = client::create_server();
  const std::regex form("\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d");
  for (int attempt = 0; attempt < 3; ++attempt) {
    int32_t s = server.i4("GetUTCSecond");
    std::string local = server.text("GetTime");
    if (server.i4("GetUTCSecond") != s) continue;
    EXPECT_TRUE(std::regex_match(local, form)) << local;
    EXPECT_EQ(local, server.text("CnvUTCToAsc", {s + 3 * 3600}));
    break;
  }
  // TZ is put back, or removed if it was unset, and tzset runs again so later local-time calls in
  // this process see the old zone.
  if (old) {
    setenv("TZ", saved.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

TEST(ServerOpen, CancelWithoutARunningOpenReportsFalse) {
  Object server = client::create_server();
  // CancelOpen answers false when no OpenDesign is running.
  EXPECT_FALSE(server.boolean("CancelOpen"));
}

}  // namespace
