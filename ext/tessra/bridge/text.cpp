#include "bridge/text.h"

#include <ruby/encoding.h>

#include <cctype>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

// Narrow text converted from a BSTR, on the stack when it is short. Never
// raises: a failed allocation or conversion gives empty text.
struct NarrowText {
  char small[256];
  char* heap = nullptr;
  const char* text = "";
  size_t length = 0;

  explicit NarrowText(const OLECHAR* wide) {
    if (!wide || !wide[0]) return;
    const int size = WideCharToMultiByte(CP_ACP, 0, wide, -1, nullptr, 0, nullptr, nullptr);
    if (size <= 0) return;
    char* out = small;
    if (size_t(size) > sizeof small) {
      heap = static_cast<char*>(std::malloc(size_t(size)));
      if (!heap) return;
      out = heap;
    }
    if (WideCharToMultiByte(CP_ACP, 0, wide, -1, out, size, nullptr, nullptr) <= 0) return;
    text = out;
    length = std::strlen(out);
  }
  ~NarrowText() { std::free(heap); }
  NarrowText(const NarrowText&) = delete;
  NarrowText& operator=(const NarrowText&) = delete;
};

int compare_bytes(const char* a, const char* b) {
  return std::strcmp(a, b);  // strcmp compares as unsigned char
}

}  // namespace

BSTR to_bstr_len(const char* text, long length, UINT code_page) {
  if (length <= 0) return SysAllocStringLen(nullptr, 0);
  const int bytes = static_cast<int>(length);
  const int units = MultiByteToWideChar(code_page, 0, text, bytes, nullptr, 0);
  if (units <= 0) return SysAllocStringLen(nullptr, 0);
  BSTR out = SysAllocStringLen(nullptr, UINT(units));
  if (out && MultiByteToWideChar(code_page, 0, text, bytes, out, units) != units) {
    SysFreeString(out);
    return SysAllocStringLen(nullptr, 0);
  }
  return out;
}

BSTR to_bstr(const char* text) {
  return to_bstr_len(text, text ? long(std::strlen(text)) : 0, CP_ACP);
}

void check_bstr_length(VALUE string) {
  // A UTF-16 text of n bytes of UTF-8 has at most n units; keep the byte
  // count of the BSTR within its 32-bit prefix and within int.
  if (RSTRING_LEN(string) > INT_MAX / 2) rb_raise(rb_eArgError, "string too long");
}

BSTR string_to_bstr(VALUE string, UINT code_page) {
  rb_encoding* enc = rb_enc_get(string);
  if (enc != rb_utf8_encoding() && enc != rb_ascii8bit_encoding() && enc != rb_usascii_encoding()) {
    // rb_str_conv_enc gives the String unchanged when it cannot convert; its
    // bytes are then taken as UTF-8 (ill-formed bytes become U+FFFD).
    string = rb_str_conv_enc(string, enc, rb_utf8_encoding());
  }
  const long length = RSTRING_LEN(string);
  if (length > INT_MAX / 2) return SysAllocStringLen(nullptr, 0);  // checked by callers
  BSTR out = to_bstr_len(RSTRING_PTR(string), length, code_page);
  RB_GC_GUARD(string);
  return out;
}

namespace {

// units UTF-16 units of wide text as a UTF-8 String, zero characters kept.
VALUE wide_units_to_string(const OLECHAR* text, UINT units) {
  if (!text || units == 0 || units > UINT(INT_MAX)) return rb_utf8_str_new("", 0);
  const int count = int(units);
  const int size = WideCharToMultiByte(CP_ACP, 0, text, count, nullptr, 0, nullptr, nullptr);
  if (size <= 0) return rb_utf8_str_new("", 0);
  // Convert straight into the String's buffer.
  VALUE out = rb_utf8_str_new(nullptr, size);
  if (WideCharToMultiByte(CP_ACP, 0, text, count, RSTRING_PTR(out), size, nullptr, nullptr) !=
      size) {
    rb_str_set_len(out, 0);
  }
  return out;
}

}  // namespace

VALUE bstr_to_string(BSTR text) { return wide_units_to_string(text, SysStringLen(text)); }

VALUE wide_to_string(const OLECHAR* text) {
  UINT units = 0;
  while (text && text[units]) ++units;
  return wide_units_to_string(text, units);
}

ID bstr_to_id(BSTR text) {
  NarrowText narrow(text);
  return rb_intern3(narrow.text, long(narrow.length), rb_utf8_encoding());
}

int compare_bstr(const char* text, BSTR bstr) {
  NarrowText narrow(bstr);
  return compare_bytes(text, narrow.text);
}

int compare_bstr_nocase(const char* text, BSTR bstr) {
  NarrowText narrow(bstr);
  if (!narrow.length) return compare_bytes(text, "");
  char* bytes = const_cast<char*>(narrow.text);
  for (size_t i = 0; i < narrow.length; ++i) {
    bytes[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(bytes[i])));
  }
  return compare_bytes(text, bytes);
}
