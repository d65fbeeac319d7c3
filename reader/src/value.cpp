/*
 * Reads and builds the values of one decoded record. RecordBuilder appends ValueNodes to the
 * record's flat node vector in pre-order as parameters are reported, keeping a stack of open
 * containers so each one counts its direct children and, once closed, points one past its last
 * descendant. Value is a cursor of record, index and limit over that vector: first() steps into a
 * container, next_sibling() jumps over a whole subtree, and the limit stops a walk at the end of
 * its parent. String parameters keep their raw file bytes and are turned into UTF-8 only when
 * asked, by decode_string, which handles quotes, the page, code-page, hex and UCS escapes and
 * stray non-ASCII bytes.
 */
#include "tessra/reader/value.h"

#include <charconv>

#include "record_builder.h"
#include "syntax.h"
#include "tessra/reader/model.h"

namespace tessra::reader {

namespace detail {
// Nine tables of 96 entries, indexed by code page and by byte minus 0xA0; decode_string emits the
// entry as the code point of an upper-half byte on that page.
extern const std::uint16_t kIso8859[9][96];
}  // namespace detail

namespace {

// Writes cp as one to four UTF-8 bytes. Values above U+10FFFF and surrogates turn into U+FFFD
// first, so every output is well-formed. For example 0xE9 gives 0xC3 0xA9.
void append_utf8(std::string& out, std::uint32_t cp) {
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// Length of a well-formed UTF-8 sequence at s (lead byte >= 0x80), or 0.
std::size_t utf8_length(const unsigned char* s, std::size_t n) {
  const unsigned char c = s[0];
  std::size_t len;
  std::uint32_t min;
  // C0 and C1 are left out because they can only start overlong two-byte forms, and leads above F4
  // would exceed U+10FFFF.
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    min = 0x80;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    min = 0x800;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    min = 0x10000;
  } else {
    return 0;
  }
  // A sequence cut off by the end of the input counts as invalid.
  if (n < len) return 0;
  // The lead byte carries 7 − len payload bits: mask 0x1F for two bytes, 0x0F for three, 0x07 for
  // four.
  std::uint32_t cp = c & (0x7F >> len);
  for (std::size_t k = 1; k < len; ++k) {
    if ((s[k] & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (s[k] & 0x3F);
  }
  // Rejects overlong, out-of-range and surrogate forms; for example E0 80 80 decodes to 0, which
  // is below 0x800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

// Folds `digits` characters into one number, most significant first; it does not itself check that
// they are hex digits.
std::uint32_t hex_run(const char* p, std::size_t digits) {
  std::uint32_t v = 0;
  for (std::size_t k = 0; k < digits; ++k) {
    v = (v << 4) | static_cast<std::uint32_t>(detail::hex_value(static_cast<unsigned char>(p[k])));
  }
  return v;
}

}  // namespace

// Decodes the raw body of a string parameter into UTF-8 in out and returns false at the first bad
// escape, leaving out partly filled. Each step takes one token: a quote, an escape, an ASCII byte,
// a well-formed UTF-8 sequence or a lone high byte.
bool decode_string(std::string_view raw, std::string& out) {
  out.clear();
  out.reserve(raw.size());
  const char* p = raw.data();
  const char* end = p + raw.size();
  int page = 0;  // ISO 8859-1 until \P?\ says otherwise
  while (p < end) {
    const unsigned char c = static_cast<unsigned char>(*p);
    if (c == '\'') {
      out.push_back('\'');
      // A doubled quote stands for one quote; a single quote is also copied as one.
      p += (p + 1 < end && p[1] == '\'') ? 2 : 1;
      continue;
    }
    if (c == '\\') {
      const detail::Escape e = detail::scan_escape(p, end);
      switch (e.kind) {
        case detail::EscapeKind::Literal:
        case detail::EscapeKind::Backslash:
          out.push_back('\\');
          break;
        case detail::EscapeKind::Page: {
          // The escaped character is moved into the upper half. A character at or above 0x80 would
          // pass 0xFF and yields U+FFFD; for example 'D' (0x44) gives 0xC4, read from the current
          // page's table at 0xC4 − 0xA0.
          const unsigned b = static_cast<unsigned char>(p[3]) + 0x80u;
          if (b >= 0x100)
            append_utf8(out, 0xFFFD);
          else if (b < 0xA0)
            append_utf8(out, b);  // C1 controls are the same on every page
          else
            append_utf8(out, detail::kIso8859[page][b - 0xA0]);
          break;
        }
        case detail::EscapeKind::CodePage:
          // Letter A selects table 0. The page is a local, so the choice lasts only until the end
          // of this string.
          page = p[2] - 'A';
          break;
        case detail::EscapeKind::Hex8:
          append_utf8(out, hex_run(p + 3, 2));
          break;
        case detail::EscapeKind::Ucs2: {
          const char* q = p + 4;
          // stop leaves out the four-character opener and the four-character terminator, so only
          // groups of four hex digits remain.
          const char* stop = p + e.length - 4;
          while (q < stop) {
            std::uint32_t u = hex_run(q, 4);
            q += 4;
            // A high surrogate followed by a low one is joined: D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600. An unpaired surrogate goes on to append_utf8 and becomes
            // U+FFFD.
            if (u >= 0xD800 && u <= 0xDBFF && q < stop) {
              const std::uint32_t low = hex_run(q, 4);
              if (low >= 0xDC00 && low <= 0xDFFF) {
                u = 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00);
                q += 4;
              }
            }
            append_utf8(out, u);
          }
          break;
        }
        case detail::EscapeKind::Ucs4: {
          for (const char* q = p + 4; q < p + e.length - 4; q += 8) append_utf8(out, hex_run(q, 8));
          break;
        }
        case detail::EscapeKind::EndExtended:
          break;
        case detail::EscapeKind::Bad:
          return false;
      }
      // Every escape, an end marker included, moves on by the length scan_escape measured.
      p += e.length;
      continue;
    }
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
      ++p;
      continue;
    }
    // Bytes that already form valid UTF-8 are copied unchanged; only bytes that fail the check are
    // treated as single characters.
    const std::size_t len =
        utf8_length(reinterpret_cast<const unsigned char*>(p), static_cast<std::size_t>(end - p));
    if (len != 0) {
      out.append(p, len);
      p += len;
    } else {
      append_utf8(out, c);  // a lone high byte: ISO 8859-1
      ++p;
    }
  }
  return true;
}

// -------------------------------------------------------------- Value

const ValueNode* Value::node() const {
  // A default-built cursor, or one past the record's nodes, has no node; every accessor then gives
  // Missing or a zero or empty result.
  if (record_ == nullptr || index_ >= record_->nodes_.size()) return nullptr;
  return &record_->nodes_[index_];
}

ValueKind Value::kind() const {
  const ValueNode* n = node();
  return n ? n->kind : ValueKind::Missing;
}

std::int64_t Value::integer() const {
  const ValueNode* n = node();
  return n && n->kind == ValueKind::Integer ? n->number.integer : 0;
}

double Value::real() const {
  const ValueNode* n = node();
  if (!n) return 0;
  if (n->kind == ValueKind::Real) return n->number.real;
  // Integers widen, so a numeric attribute can be read with real() whichever form the file wrote.
  if (n->kind == ValueKind::Integer) return static_cast<double>(n->number.integer);
  return 0;
}

std::uint64_t Value::reference() const {
  const ValueNode* n = node();
  return n && n->kind == ValueKind::Reference ? n->number.reference : 0;
}

std::string_view Value::raw() const {
  const ValueNode* n = node();
  // begin and length are offsets into the model's bytes, so raw text needs the owning model.
  if (!n || record_->model_ == nullptr) return {};
  return record_->model_->bytes(n->begin, n->length);
}

std::string Value::text() const {
  std::string out;
  if (kind() == ValueKind::String) decode_string(raw(), out);
  return out;
}

std::optional<Logical> Value::logical() const {
  const std::string_view e = enumeration();
  // Only a one-letter enumeration maps; for example LENGTHUNIT gives nullopt.
  if (e.size() != 1) return std::nullopt;
  switch (e[0]) {
    case 'T':
    case 't':
      return Logical::True;
    case 'F':
    case 'f':
      return Logical::False;
    case 'U':
    case 'u':
      return Logical::Unknown;
    default:
      return std::nullopt;
  }
}

std::vector<std::uint8_t> Value::binary_bytes() const {
  std::vector<std::uint8_t> out;
  if (kind() != ValueKind::Binary) return out;
  const std::string_view r = raw();
  if (r.empty()) return out;
  // The first digit counts unused (zero) high bits; the value is the
  // number the remaining digits write.
  std::string_view digits = r.substr(1);
  std::size_t k = 0;
  // With an odd number of remaining digits, the leading one forms a byte by itself; for example
  // raw "1ABC" leaves digits "ABC" and gives 0x0A, 0xBC.
  if (digits.size() % 2 == 1) {
    out.push_back(
        static_cast<std::uint8_t>(detail::hex_value(static_cast<unsigned char>(digits[0]))));
    k = 1;
  }
  for (; k < digits.size(); k += 2) {
    out.push_back(static_cast<std::uint8_t>(hex_run(digits.data() + k, 2)));
  }
  return out;
}

Value Value::first() const {
  const ValueNode* n = node();
  // Children are stored right after their container, so the first child sits at index_ + 1 and the
  // walk may go up to this node's next.
  if (!n || (n->kind != ValueKind::List && n->kind != ValueKind::Typed) || n->count == 0) {
    return Value();
  }
  return Value(record_, index_ + 1, n->next);
}

Value Value::inner() const { return kind() == ValueKind::Typed ? first() : Value(); }

Value Value::next_sibling() const {
  const ValueNode* n = node();
  // next is one past this node's subtree; reaching the parent's limit gives Missing instead of
  // running into the parameters that follow.
  if (!n || n->next >= limit_) return Value();
  return Value(record_, n->next, limit_);
}

std::size_t Value::size() const {
  const ValueNode* n = node();
  return n && (n->kind == ValueKind::List || n->kind == ValueKind::Typed) ? n->count : 0;
}

// Each call walks i siblings from the start, so indexed access costs time in proportion to i.
Value Value::at(std::size_t i) const {
  if (i >= size()) return Value();
  Value v = first();
  while (i-- > 0) v = v.next_sibling();
  return v;
}

// -------------------------------------------------------- RecordBuilder

std::uint32_t RecordBuilder::add(ValueKind kind, const char* b, const char* e) {
  const std::uint32_t idx = static_cast<std::uint32_t>(record.nodes_.size());
  ValueNode n;
  n.kind = kind;
  n.begin = static_cast<std::uint64_t>(b - base);
  n.length = static_cast<std::uint32_t>(e - b);
  // A leaf's next is the following slot; close() overwrites it for containers.
  n.next = idx + 1;
  record.nodes_.push_back(n);
  // Depth 1 means directly inside the outermost list, that is, a top-level parameter of the
  // record.
  if (depth == 1) record.params_.push_back(idx);
  // Only the innermost open container is counted, so count holds direct children, not descendants.
  if (depth > 0) ++record.nodes_[stack[depth - 1]].count;
  return idx;
}

void RecordBuilder::integer(const char* b, const char* e, std::int64_t v) {
  record.nodes_[add(ValueKind::Integer, b, e)].number.integer = v;
}

void RecordBuilder::real(const char* b, const char* e) {
  double v = 0;
  // from_chars does not accept a leading '+', so it is skipped; if parsing fails, v stays 0.
  std::from_chars(*b == '+' ? b + 1 : b, e, v);
  record.nodes_[add(ValueKind::Real, b, e)].number.real = v;
}

void RecordBuilder::reference(std::uint64_t id, const char* at) {
  const char* e = at + 1;
  while (e < limit && detail::is_digit(static_cast<unsigned char>(*e))) ++e;
  record.nodes_[add(ValueKind::Reference, at, e)].number.reference = id;
}

void RecordBuilder::open(ValueKind kind, const char* b, const char* e) {
  const std::uint32_t idx = add(kind, b, e);
  // add runs before depth grows, so the container is counted by its parent and, at depth 1, listed
  // as a parameter.
  stack[depth++] = idx;
}

void RecordBuilder::close() {
  const std::uint32_t idx = stack[--depth];
  // For "(1,(2,3))" the outer list is node 0, 1 is node 1, the inner list node 2 with 2 and 3 at
  // nodes 3 and 4; closing sets node 2's next and then node 0's next to 5, so next_sibling from
  // node 1 reaches node 2 and then stops.
  record.nodes_[idx].next = static_cast<std::uint32_t>(record.nodes_.size());
}

}  // namespace tessra::reader
