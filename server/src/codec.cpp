/*
 * Converts GUID bytes to and from their texts: hex text in braces, and compressed forms that write
 * the GUID as one 128-bit number in the digits of an Alphabet. It also makes random version-4
 * GUIDs and formats second counts as timestamps. The compressed forms go through to_number and
 * from_number, which read the 16 bytes big-endian, so the digits follow the order of the written
 * hex digits.
 */
#include "codec.h"

#include <sys/random.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <random>

namespace tessra::server {

namespace {

using U128 = unsigned __int128;

int hex_value(char16_t c) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

// The first byte becomes the most significant, so the number's order matches the written hex
// digits.
U128 to_number(const GuidBytes& guid) {
  U128 n = 0;
  for (uint8_t b : guid) n = (n << 8) | b;
  return n;
}

GuidBytes from_number(U128 n) {
  GuidBytes guid{};
  for (size_t i = guid.size(); i-- > 0;) {
    guid[i] = static_cast<uint8_t>(n & 0xFF);
    n >>= 8;
  }
  return guid;
}

}  // namespace

// Builds the reverse map in a local table and copies into the members only after every character
// passes, so a refused alphabet leaves the old one whole. A radix above 85 is refused because
// chars_ holds 85 characters.
bool Alphabet::assign(std::string_view chars, size_t radix, std::string* why) {
  if (radix > chars_.size()) {
    *why = "unsupported radix";
    return false;
  }
  if (chars.size() != radix) {
    *why = "alphabet must have exactly " + std::to_string(radix) + " characters, not " +
           std::to_string(chars.size());
    return false;
  }
  std::array<int8_t, 128> digits;
  digits.fill(-1);
  for (size_t i = 0; i < chars.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(chars[i]);
    if (c < 0x20 || c > 0x7E) {
      *why = "alphabet character " + std::to_string(i + 1) + " is not a printable ASCII character";
      return false;
    }
    if (digits[c] >= 0) {
      *why = std::string("alphabet repeats the character '") + static_cast<char>(c) + "'";
      return false;
    }
    digits[c] = static_cast<int8_t>(i);
  }
  for (size_t i = 0; i < chars.size(); ++i) chars_[i] = chars[i];
  digits_ = digits;
  radix_ = radix;
  return true;
}

bool parse_guid_text(std::u16string_view text, GuidBytes* out) {
  if (!text.empty() && text.front() == u'{') {
    // Braces are removed only as a matching pair, so "{" alone fails here and "{}" fails the
    // length check below.
    if (text.size() < 2 || text.back() != u'}') return false;
    text = text.substr(1, text.size() - 2);
  }
  bool grouped;
  if (text.size() == 32) {
    grouped = false;
  } else if (text.size() == 36) {
    grouped = true;
  } else {
    return false;
  }
  GuidBytes guid{};
  size_t nibble = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (grouped && (i == 8 || i == 13 || i == 18 || i == 23)) {
      if (text[i] != u'-') return false;
      continue;
    }
    int v = hex_value(text[i]);
    if (v < 0) return false;
    // Each hex digit fills one nibble, even nibbles the high half: text starting "0A" puts 0x0A
    // into guid[0].
    guid[nibble / 2] = static_cast<uint8_t>(guid[nibble / 2] | (nibble % 2 ? v : v << 4));
    ++nibble;
  }
  *out = guid;
  return true;
}

std::string format_guid_text(const GuidBytes& guid) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string s;
  s.reserve(38);
  s += '{';
  for (size_t i = 0; i < guid.size(); ++i) {
    // Hyphens before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += kHex[guid[i] >> 4];
    s += kHex[guid[i] & 0xF];
  }
  s += '}';
  return s;
}

std::string encode_compressed(const GuidBytes& guid, const Alphabet& alphabet, size_t length) {
  U128 n = to_number(guid);
  std::string s(length, '\0');
  // Digits are written from the right, least significant first; unused high digits come out as the
  // alphabet's first character. 22 base-64 digits hold 132 bits, so the first digit is always one
  // of the first four characters.
  for (size_t i = length; i-- > 0;) {
    s[i] = alphabet.symbol(static_cast<unsigned>(n % alphabet.radix()));
    n /= alphabet.radix();
  }
  return s;
}

bool decode_compressed(std::u16string_view text, const Alphabet& alphabet, size_t length,
                       GuidBytes* out, std::string* why) {
  if (text.size() != length) {
    *why = "expected " + std::to_string(length) + " characters, got " + std::to_string(text.size());
    return false;
  }
  const U128 max = ~U128{0};
  const unsigned radix = static_cast<unsigned>(alphabet.radix());
  U128 n = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    int d = alphabet.digit(text[i]);
    if (d < 0) {
      *why = "character " + std::to_string(i + 1) + " is not in the alphabet";
      return false;
    }
    // n * radix + d stays within 128 bits exactly when n <= (max - d) / radix; a 22-digit base-64
    // text whose first digit is 4 or more fails here.
    if (n > (max - static_cast<unsigned>(d)) / radix) {
      *why = "value exceeds 128 bits";
      return false;
    }
    n = n * radix + static_cast<unsigned>(d);
  }
  *out = from_number(n);
  return true;
}

GuidBytes random_guid() {
  GuidBytes guid{};
  size_t got = 0;
  // Interrupted calls are retried; any other error stops the loop and the bytes still missing come
  // from std::random_device.
  while (got < guid.size()) {
    ssize_t r = getrandom(guid.data() + got, guid.size() - got, 0);
    if (r > 0) {
      got += static_cast<size_t>(r);
    } else if (r < 0 && errno != EINTR) {
      break;
    }
  }
  if (got < guid.size()) {
    // No kernel randomness: fall back to the library's source.
    std::random_device rd;
    for (size_t i = got; i < guid.size(); ++i) guid[i] = static_cast<uint8_t>(rd());
  }
  // The version nibble and the variant bits overwrite random bits, leaving 122 random ones.
  guid[6] = static_cast<uint8_t>((guid[6] & 0x0F) | 0x40);  // version 4
  guid[8] = static_cast<uint8_t>((guid[8] & 0x3F) | 0x80);  // variant 10
  return guid;
}

int64_t utc_seconds_now() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

bool format_time(int64_t seconds, bool local, std::string* out) {
  time_t t = static_cast<time_t>(seconds);
  std::tm tm{};
  if ((local ? localtime_r(&t, &tm) : gmtime_r(&t, &tm)) == nullptr) return false;
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", tm.tm_year + 1900,
                        tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec);
  // A negative or truncated snprintf result fails instead of answering a cut text.
  if (n <= 0 || static_cast<size_t>(n) >= sizeof buf) return false;
  out->assign(buf, static_cast<size_t>(n));
  return true;
}

}  // namespace tessra::server
