// Text conversion between narrow text and UTF-16. The system code page is
// UTF-8, so CP_ACP and CP_UTF8 convert alike; other code pages are refused.
//
// Ill-formed input never stops a conversion: each maximal ill-formed
// subsequence of UTF-8 becomes one U+FFFD, and an unpaired UTF-16 surrogate
// becomes U+FFFD (EF BF BD) in the narrow text. Output is written only while
// whole characters fit; when they do not, the call answers 0.
#include <climits>
#include <cstring>

#include "tessra/automation.h"

namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool known_code_page(UINT cp) { return cp == CP_ACP || cp == CP_UTF8; }

bool in(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

// Decodes one character at s[0..n) (n > 0), stores it in *cp and answers the
// number of bytes used. Ill-formed input gives U+FFFD for the longest prefix
// that could have started a well-formed sequence (at least one byte).
size_t decode_utf8(const unsigned char* s, size_t n, char32_t* cp) {
  const unsigned char b = s[0];
  *cp = kReplacement;
  if (b < 0x80) {
    *cp = b;
    return 1;
  }
  size_t need;
  unsigned char lo = 0x80, hi = 0xBF;  // range of the second byte
  char32_t value;
  if (in(b, 0xC2, 0xDF)) {
    need = 1, value = b & 0x1F;
  } else if (in(b, 0xE0, 0xEF)) {
    need = 2, value = b & 0x0F;
    if (b == 0xE0) lo = 0xA0;  // no overlong forms
    if (b == 0xED) hi = 0x9F;  // no surrogates
  } else if (in(b, 0xF0, 0xF4)) {
    need = 3, value = b & 0x07;
    if (b == 0xF0) lo = 0x90;  // no overlong forms
    if (b == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
  } else {
    return 1;  // continuation byte, C0, C1 or F5..FF
  }
  size_t used = 1;
  for (; used <= need; ++used) {
    if (used >= n || !in(s[used], lo, hi)) return used;
    value = (value << 6) | (s[used] & 0x3F);
    lo = 0x80, hi = 0xBF;
  }
  *cp = value;
  return used;
}

// Encodes cp as UTF-8 into out (room for 4) and answers the byte count.
size_t encode_utf8(char32_t cp, char* out) {
  if (cp < 0x80) {
    out[0] = static_cast<char>(cp);
    return 1;
  }
  if (cp < 0x800) {
    out[0] = static_cast<char>(0xC0 | (cp >> 6));
    out[1] = static_cast<char>(0x80 | (cp & 0x3F));
    return 2;
  }
  if (cp < 0x10000) {
    out[0] = static_cast<char>(0xE0 | (cp >> 12));
    out[1] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out[2] = static_cast<char>(0x80 | (cp & 0x3F));
    return 3;
  }
  out[0] = static_cast<char>(0xF0 | (cp >> 18));
  out[1] = static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
  out[2] = static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
  out[3] = static_cast<char>(0x80 | (cp & 0x3F));
  return 4;
}

bool is_high_surrogate(char32_t u) { return u >= 0xD800 && u <= 0xDBFF; }
bool is_low_surrogate(char32_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

}  // namespace

int MultiByteToWideChar(UINT CodePage, DWORD /*dwFlags*/, const char* lpMultiByteStr,
                        int cbMultiByte, OLECHAR* lpWideCharStr, int cchWideChar) {
  if (!known_code_page(CodePage) || !lpMultiByteStr || cbMultiByte == 0 || cbMultiByte < -1 ||
      cchWideChar < 0 || (cchWideChar > 0 && !lpWideCharStr)) {
    return 0;
  }
  const size_t n = cbMultiByte == -1 ? std::strlen(lpMultiByteStr) + 1 : size_t(cbMultiByte);
  const auto* src = reinterpret_cast<const unsigned char*>(lpMultiByteStr);
  const size_t room = size_t(cchWideChar);
  size_t count = 0;  // UTF-16 units produced (or needed)
  for (size_t i = 0; i < n;) {
    char32_t cp;
    i += decode_utf8(src + i, n - i, &cp);
    OLECHAR units[2];
    size_t len = 1;
    if (cp >= 0x10000) {
      units[0] = static_cast<OLECHAR>(0xD800 + ((cp - 0x10000) >> 10));
      units[1] = static_cast<OLECHAR>(0xDC00 + ((cp - 0x10000) & 0x3FF));
      len = 2;
    } else {
      units[0] = static_cast<OLECHAR>(cp);
    }
    if (room > 0) {
      if (count + len > room) return 0;
      std::memcpy(lpWideCharStr + count, units, len * sizeof(OLECHAR));
    }
    count += len;
    if (count > INT_MAX) return 0;
  }
  return static_cast<int>(count);
}

int WideCharToMultiByte(UINT CodePage, DWORD /*dwFlags*/, const OLECHAR* lpWideCharStr,
                        int cchWideChar, char* lpMultiByteStr, int cbMultiByte,
                        const char* /*lpDefaultChar*/, int* lpUsedDefaultChar) {
  // Every code point has a UTF-8 form, so no default character is ever
  // needed; *lpUsedDefaultChar reports whether an unpaired surrogate was
  // replaced by U+FFFD.
  if (lpUsedDefaultChar) *lpUsedDefaultChar = 0;
  if (!known_code_page(CodePage) || !lpWideCharStr || cchWideChar == 0 || cchWideChar < -1 ||
      cbMultiByte < 0 || (cbMultiByte > 0 && !lpMultiByteStr)) {
    return 0;
  }
  size_t n = size_t(cchWideChar);
  if (cchWideChar == -1) {
    n = 0;
    while (lpWideCharStr[n]) ++n;
    ++n;  // the terminator is converted too
  }
  const size_t room = size_t(cbMultiByte);
  size_t count = 0;  // bytes produced (or needed)
  for (size_t i = 0; i < n;) {
    char32_t cp = lpWideCharStr[i++];
    if (is_high_surrogate(cp) && i < n && is_low_surrogate(lpWideCharStr[i])) {
      cp = 0x10000 + ((cp - 0xD800) << 10) + (lpWideCharStr[i++] - 0xDC00);
    } else if (is_high_surrogate(cp) || is_low_surrogate(cp)) {
      cp = kReplacement;
      if (lpUsedDefaultChar) *lpUsedDefaultChar = 1;
    }
    char bytes[4];
    const size_t len = encode_utf8(cp, bytes);
    if (room > 0) {
      if (count + len > room) return 0;
      std::memcpy(lpMultiByteStr + count, bytes, len);
    }
    count += len;
    if (count > INT_MAX) return 0;
  }
  return static_cast<int>(count);
}

int lstrlenA(const char* lpString) {
  if (!lpString) return 0;
  const size_t len = std::strlen(lpString);
  return len > INT_MAX ? INT_MAX : static_cast<int>(len);
}
