// Identifier and time services of the server object, free of Automation
// types: GUID text, the compressed GlobalId forms, random GUIDs and the
// timestamp texts.
#ifndef TESSRA_SERVER_CODEC_H
#define TESSRA_SERVER_CODEC_H

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessra::server {

// 16 GUID bytes in the order their hex digits are written
// ({00112233-4455-6677-8899-AABBCCDDEEFF}).
using GuidBytes = std::array<uint8_t, 16>;

// The alphabet of the 22-character GlobalId form: the one IFC uses.
inline constexpr std::string_view kDefaultBase64Alphabet =
    "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz_$";
// The alphabet of the 20-character form. It leaves out the apostrophe, the
// backslash, the comma and the semicolon so that an identifier can be written
// inside a STEP string without escapes.
inline constexpr std::string_view kDefaultBase85Alphabet =
    "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ.-:+=^!/*?&<>()[]{}@%$#";

inline constexpr size_t kBase64Length = 22;
inline constexpr size_t kBase85Length = 20;

// An alphabet for one of the compressed forms: its characters and the reverse
// map from character to digit.
class Alphabet {
 public:
  // Accepts exactly `radix` distinct printable ASCII characters (0x20..0x7E);
  // a refused text leaves the alphabet unchanged and fills `why`.
  bool assign(std::string_view chars, size_t radix, std::string* why);
  std::string_view chars() const { return {chars_.data(), radix_}; }
  size_t radix() const { return radix_; }
  // Digit of a character, or -1 when the character is not in the alphabet.
  int digit(char16_t c) const { return c < 128 ? digits_[c] : -1; }
  char symbol(unsigned d) const { return chars_[d]; }

 private:
  std::array<char, 85> chars_{};
  std::array<int8_t, 128> digits_{};
  size_t radix_ = 0;
};

// Parses GUID text: 32 hex digits, either plain or grouped 8-4-4-4-12 with
// hyphens, optionally enclosed in one pair of braces, in any letter case.
bool parse_guid_text(std::u16string_view text, GuidBytes* out);
// {XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}, upper-case hex digits.
std::string format_guid_text(const GuidBytes& guid);

// The GUID as a big-endian 128-bit number written with `length` digits of
// the alphabet (22 digits of base 64, 20 of base 85).
std::string encode_compressed(const GuidBytes& guid, const Alphabet& alphabet, size_t length);
// The reverse; refuses wrong lengths, characters outside the alphabet and
// numbers of more than 128 bits, filling `why`.
bool decode_compressed(std::u16string_view text, const Alphabet& alphabet, size_t length,
                       GuidBytes* out, std::string* why);

// A new random GUID of version 4 (variant bits 10).
GuidBytes random_guid();

// Seconds since 1970-01-01T00:00:00 UTC.
int64_t utc_seconds_now();
// YYYY-MM-DDThh:mm:ss of a second count, as UTC or as local time. False
// when the calendar conversion fails.
bool format_time(int64_t seconds, bool local, std::string* out);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_CODEC_H
