// The token grammar of exchange files, shared by the structural pass (which
// only validates), the value decoder (which builds nodes) and the reference
// scan (which collects instance names). The parser is a template over a
// sink so that each user pays only for what it keeps.
#pragma once

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <system_error>

namespace tessra::reader::detail {

// Nesting of lists and typed parameters deeper than this rejects the
// record. Real files nest three or four levels.
constexpr int kMaxDepth = 64;

inline bool is_space(unsigned char c) { return c <= 0x20; }
inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
inline bool is_alpha(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
inline bool is_word(unsigned char c) { return is_alpha(c) || is_digit(c); }
inline int hex_value(unsigned char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Skips white space (any byte up to 0x20) and /* comments */. Returns false
// when a comment is not closed; p is then at the comment's start.
inline bool skip_space(const char*& p, const char* end) {
  for (;;) {
    while (p < end && is_space(static_cast<unsigned char>(*p))) ++p;
    if (p + 1 < end && p[0] == '/' && p[1] == '*') {
      const char* q = p + 2;
      for (;;) {
        while (q < end && *q != '*') ++q;
        if (q + 1 >= end) return false;
        if (q[1] == '/') break;
        ++q;
      }
      p = q + 2;
      continue;
    }
    return true;
  }
}

// ------------------------------------------------------------ string escapes

enum class EscapeKind : std::uint8_t {
  Literal,      // a backslash that starts no directive: taken as written
  Backslash,    // "\\"
  Page,         // "\S\c": c + 0x80 in the current code page
  CodePage,     // "\PA\" .. "\PI\": ISO 8859-1 .. -9
  Hex8,         // "\X\hh"
  Ucs2,         // "\X2\hhhh...\X0\"
  Ucs4,         // "\X4\hhhhhhhh...\X0\"
  EndExtended,  // a stray "\X0\": ignored
  Bad,
};

struct Escape {
  EscapeKind kind = EscapeKind::Literal;
  std::size_t length = 1;
  const char* error = nullptr;
};

// Classifies the escape that starts at p[0] == '\\'. Escapes never contain
// an unescaped apostrophe except the character of "\S\'", so a scanner that
// steps over them finds the true end of the string.
inline Escape scan_escape(const char* p, const char* end) {
  const std::size_t n = static_cast<std::size_t>(end - p);
  Escape e;
  if (n >= 2 && p[1] == '\\') {
    e.kind = EscapeKind::Backslash;
    e.length = 2;
    return e;
  }
  if (n >= 4 && p[1] == 'S' && p[2] == '\\') {
    e.kind = EscapeKind::Page;
    e.length = 4;
    return e;
  }
  if (n >= 4 && p[1] == 'P' && p[3] == '\\' && p[2] >= 'A' && p[2] <= 'Z') {
    if (p[2] > 'I') {
      e.kind = EscapeKind::Bad;
      e.error = "unknown code page in string escape";
      return e;
    }
    e.kind = EscapeKind::CodePage;
    e.length = 4;
    return e;
  }
  if (n >= 3 && p[1] == 'X' && p[2] == '\\') {
    if (n < 5 || hex_value(static_cast<unsigned char>(p[3])) < 0 ||
        hex_value(static_cast<unsigned char>(p[4])) < 0) {
      e.kind = EscapeKind::Bad;
      e.error = "bad \\X\\ escape in string";
      return e;
    }
    e.kind = EscapeKind::Hex8;
    e.length = 5;
    return e;
  }
  if (n >= 4 && p[1] == 'X' && p[3] == '\\' && (p[2] == '2' || p[2] == '4')) {
    const bool wide = p[2] == '4';
    const std::size_t group = wide ? 8 : 4;
    const char* q = p + 4;
    std::size_t digits = 0;
    std::uint32_t value = 0;
    while (q < end && hex_value(static_cast<unsigned char>(*q)) >= 0) {
      value = (value << 4) | static_cast<std::uint32_t>(hex_value(static_cast<unsigned char>(*q)));
      ++q;
      if (++digits % group == 0) {
        if (wide && value > 0x10FFFF) {
          e.kind = EscapeKind::Bad;
          e.error = "code point out of range in \\X4\\ escape";
          return e;
        }
        value = 0;
      }
    }
    if (end - q < 4 || q[0] != '\\' || q[1] != 'X' || q[2] != '0' || q[3] != '\\' ||
        digits % group != 0) {
      e.kind = EscapeKind::Bad;
      e.error = wide ? "bad \\X4\\ escape in string" : "bad \\X2\\ escape in string";
      return e;
    }
    e.kind = wide ? EscapeKind::Ucs4 : EscapeKind::Ucs2;
    e.length = static_cast<std::size_t>(q + 4 - p);
    return e;
  }
  if (n >= 4 && p[1] == 'X' && p[2] == '0' && p[3] == '\\') {
    e.kind = EscapeKind::EndExtended;
    e.length = 4;
    return e;
  }
  return e;  // Literal
}

// Whether the raw content [b, e) of a string stands for a text holding a
// NUL character: a zero byte, or an escape of code point 0 (\X\00, a
// \X2\ group 0000, a \X4\ group 00000000).
inline bool string_holds_nul(const char* b, const char* e) {
  for (const char* q = b; q < e;) {
    if (*q == '\0') return true;
    if (*q != '\\') {
      ++q;
      continue;
    }
    const Escape esc = scan_escape(q, e);
    if (esc.kind == EscapeKind::Hex8 && q[3] == '0' && q[4] == '0') return true;
    if (esc.kind == EscapeKind::Ucs2 || esc.kind == EscapeKind::Ucs4) {
      const std::size_t group = esc.kind == EscapeKind::Ucs4 ? 8 : 4;
      const char* digits = q + 4;
      const char* stop = q + esc.length - 4;  // the closing \X0\ ends the groups
      for (; digits + group <= stop; digits += group) {
        if (std::all_of(digits, digits + group, [](char c) { return c == '0'; })) return true;
      }
    }
    q += esc.kind == EscapeKind::Bad ? 1 : esc.length;
  }
  return false;
}

// ------------------------------------------------------------ parameters

struct ParseError {
  const char* reason = nullptr;
  const char* at = nullptr;
};

// Scans a string whose opening apostrophe is at p. On success p is past
// the closing apostrophe and [begin, finish) is the raw content.
inline bool scan_string(const char*& p, const char* end, const char*& begin, const char*& finish,
                        ParseError& err) {
  const char* q = p + 1;
  begin = q;
  for (;;) {
    while (q < end && *q != '\'' && *q != '\\') ++q;
    if (q >= end) {
      err = {"string not terminated", p};
      return false;
    }
    if (*q == '\'') {
      if (q + 1 < end && q[1] == '\'') {
        q += 2;
        continue;
      }
      break;
    }
    const Escape e = scan_escape(q, end);
    if (e.kind == EscapeKind::Bad) {
      err = {e.error, q};
      return false;
    }
    q += e.length;
  }
  if (static_cast<std::uint64_t>(q - begin) > 0xFFFFFFFFu) {
    err = {"string longer than 4 GiB", p};
    return false;
  }
  finish = q;
  p = q + 1;
  return true;
}

// Reads the digits of an instance name after '#'. False when there are no
// digits or the number does not fit 63 bits.
inline bool scan_instance_name(const char*& p, const char* end, std::uint64_t& id) {
  const char* start = p;
  std::uint64_t v = 0;
  while (p < end && is_digit(static_cast<unsigned char>(*p))) {
    const std::uint64_t d = static_cast<std::uint64_t>(*p - '0');
    if (v > (static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) - d) / 10) {
      return false;
    }
    v = v * 10 + d;
    ++p;
  }
  id = v;
  return p != start;
}

// A sink receives the parameter tokens in file order:
//   unset(at) derived(at) integer(b, e, value) real(b, e) string(b, e)
//   binary(b, e) enumeration(b, e) reference(id, at)
//   open_list(at) open_typed(keyword_begin, keyword_end) close()
// Strings, binaries and enumerations arrive as their raw content without
// delimiters.
struct NullSink {
  void unset(const char*) {}
  void derived(const char*) {}
  void integer(const char*, const char*, std::int64_t) {}
  void real(const char*, const char*) {}
  void string(const char*, const char*) {}
  void binary(const char*, const char*) {}
  void enumeration(const char*, const char*) {}
  void reference(std::uint64_t, const char*) {}
  void open_list(const char*) {}
  void open_typed(const char*, const char*) {}
  void close() {}
};

namespace parse_detail {

inline bool scan_number(const char*& p, const char* end, bool& is_real, std::int64_t& ivalue,
                        ParseError& err) {
  const char* start = p;
  bool negative = false;
  if (*p == '+' || *p == '-') {
    negative = *p == '-';
    ++p;
  }
  std::uint64_t mag = 0;
  bool overflow = false;
  const char* digits = p;
  while (p < end && is_digit(static_cast<unsigned char>(*p))) {
    const std::uint64_t d = static_cast<std::uint64_t>(*p - '0');
    if (mag > (std::numeric_limits<std::uint64_t>::max() - d) / 10) overflow = true;
    mag = mag * 10 + d;
    ++p;
  }
  const std::size_t int_digits = static_cast<std::size_t>(p - digits);
  if (int_digits == 0) {
    err = {"bad number", start};
    return false;
  }
  is_real = false;
  long exponent = 0;
  if (p < end && *p == '.') {
    is_real = true;
    ++p;
    while (p < end && is_digit(static_cast<unsigned char>(*p))) ++p;
  }
  if (p < end && (*p == 'E' || *p == 'e')) {
    is_real = true;
    ++p;
    bool exp_negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
      exp_negative = *p == '-';
      ++p;
    }
    const char* exp_digits = p;
    while (p < end && is_digit(static_cast<unsigned char>(*p))) {
      if (exponent < 100000) exponent = exponent * 10 + (*p - '0');
      ++p;
    }
    if (p == exp_digits) {
      err = {"bad number", start};
      return false;
    }
    if (exp_negative) exponent = -exponent;
  }
  if (p < end && (is_word(static_cast<unsigned char>(*p)) || *p == '.')) {
    err = {"bad number", start};
    return false;
  }
  if (is_real) {
    // Only a value that might not fit a double is converted here.
    if (exponent + static_cast<long>(int_digits) > 300) {
      double v = 0;
      const char* b = start + (*start == '+' ? 1 : 0);
      const auto r = std::from_chars(b, p, v);
      if (r.ec != std::errc() || r.ptr != p) {
        err = {"real number out of range", start};
        return false;
      }
    }
    return true;
  }
  const std::uint64_t limit =
      static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
  if (overflow || mag > limit) {
    err = {"integer out of range", start};
    return false;
  }
  ivalue = negative ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
  return true;
}

}  // namespace parse_detail

// Parses a parenthesised parameter list starting at p[0] == '('. On
// success p is past the matching ')'.
template <class Sink>
bool parse_parameters(const char*& p, const char* end, Sink& sink, ParseError& err) {
  bool typed[kMaxDepth];
  int depth = 1;
  typed[0] = false;
  sink.open_list(p);
  ++p;
  bool just_opened = true;
  for (;;) {
    // A value (or the ')' that closes an empty list).
    if (!skip_space(p, end)) {
      err = {"comment not terminated", p};
      return false;
    }
    if (p >= end) {
      err = {"record cut off by end of file", end};
      return false;
    }
    const char* at = p;
    const unsigned char c = static_cast<unsigned char>(*p);
    bool closed_now = false;
    if (just_opened && c == ')') {
      if (typed[depth - 1]) {
        err = {"typed parameter without a value", at};
        return false;
      }
      closed_now = true;
    } else {
      just_opened = false;
      switch (c) {
        case '$':
          ++p;
          sink.unset(at);
          break;
        case '*':
          ++p;
          sink.derived(at);
          break;
        case '#': {
          ++p;
          std::uint64_t id = 0;
          if (!scan_instance_name(p, end, id)) {
            err = {p == at + 1 ? "bad instance reference" : "instance number out of range", at};
            return false;
          }
          sink.reference(id, at);
          break;
        }
        case '\'': {
          const char* b;
          const char* e;
          if (!scan_string(p, end, b, e, err)) return false;
          sink.string(b, e);
          break;
        }
        case '"': {
          const char* b = ++p;
          if (p < end && *p >= '0' && *p <= '3')
            ++p;
          else {
            err = {"bad binary value", at};
            return false;
          }
          while (p < end && hex_value(static_cast<unsigned char>(*p)) >= 0) ++p;
          if (p >= end || *p != '"' || static_cast<std::uint64_t>(p - b) > 0xFFFFFFFFu) {
            err = {"bad binary value", at};
            return false;
          }
          sink.binary(b, p);
          ++p;
          break;
        }
        case '.': {
          const char* b = ++p;
          while (p < end && is_word(static_cast<unsigned char>(*p))) ++p;
          if (p == b || p >= end || *p != '.') {
            err = {"bad enumeration value", at};
            return false;
          }
          sink.enumeration(b, p);
          ++p;
          break;
        }
        case '(':
          if (depth >= kMaxDepth) {
            err = {"parameters nested too deeply", at};
            return false;
          }
          typed[depth++] = false;
          sink.open_list(at);
          ++p;
          just_opened = true;
          continue;
        default:
          if (is_digit(c) || c == '+' || c == '-') {
            bool is_real = false;
            std::int64_t v = 0;
            if (!parse_detail::scan_number(p, end, is_real, v, err)) return false;
            if (is_real)
              sink.real(at, p);
            else
              sink.integer(at, p, v);
          } else if (is_alpha(c) || c == '!') {
            ++p;
            while (p < end && is_word(static_cast<unsigned char>(*p))) ++p;
            const char* kend = p;
            if (!skip_space(p, end)) {
              err = {"comment not terminated", p};
              return false;
            }
            if (p >= end || *p != '(') {
              bool endsec = kend - at == 6;
              for (int k = 0; endsec && k < 6; ++k) endsec = (at[k] & ~0x20) == "ENDSEC"[k];
              err = {p >= end ? "record cut off by end of file"
                     : endsec ? "record not closed before ENDSEC"
                              : "expected '(' after type name",
                     p};
              return false;
            }
            if (depth >= kMaxDepth) {
              err = {"parameters nested too deeply", at};
              return false;
            }
            typed[depth++] = true;
            sink.open_typed(at, kend);
            ++p;
            just_opened = true;
            continue;
          } else {
            err = {"unexpected character in parameters", at};
            return false;
          }
      }
    }
    // After a value: ',' or ')' (which may close several levels).
    for (;;) {
      if (!closed_now) {
        if (!skip_space(p, end)) {
          err = {"comment not terminated", p};
          return false;
        }
        if (p >= end) {
          err = {"record cut off by end of file", end};
          return false;
        }
        if (*p == ',') {
          if (typed[depth - 1]) {
            err = {"typed parameter with more than one value", p};
            return false;
          }
          ++p;
          break;
        }
        if (*p != ')') {
          err = {"expected ',' or ')' between parameters", p};
          return false;
        }
      }
      closed_now = false;
      ++p;
      sink.close();
      if (--depth == 0) return true;
    }
  }
}

}  // namespace tessra::reader::detail
