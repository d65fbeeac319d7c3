/*
 * Opens an ISO 10303-21 exchange file and indexes its data section without keeping any decoded
 * values. The bytes come from a string the Model owns, a caller's buffer or a memory-mapped file.
 * Opener reads the header first, storing FILE_DESCRIPTION, FILE_NAME and FILE_SCHEMA and choosing
 * the schema. It then checks the syntax of each data record and appends its instance number to
 * ids_ and its byte offset, packed with a file-type index, to where_. Bad records are reported as
 * skipped, or fail the open in strict mode. finish() sorts and deduplicates the two columns and
 * picks how ids are looked up. Model then decodes records on demand from their offsets and builds
 * type buckets, referrer lists and a GlobalId index lazily under call_once.
 */
#include "tessra/reader/model.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "record_builder.h"
#include "syntax.h"

namespace tessra::reader {

using detail::is_alpha;
using detail::is_word;
using detail::ParseError;
using detail::skip_space;

namespace {

// where_ packs a record's offset above a 16-bit file-type index, so an offset must fit in the
// remaining 48 bits.
constexpr std::uint64_t kMaxOffset = (std::uint64_t{1} << 48) - 1;
// File-type indices share the low 16 bits of a where_ entry, and file_type returns -1 once this
// many distinct names exist, so valid indices run from 0 to 0xFFFE.
constexpr std::size_t kMaxFileTypes = 0xFFFF;

// Matches without regard to case and only as a whole word: "ENDSEC;" matches, but "ENDSECX" does
// not, because the next character must be the end of the text or a non-word character.
bool starts_with_word(const char* p, const char* end, std::string_view word) {
  if (static_cast<std::size_t>(end - p) < word.size()) return false;
  if (!equals_nocase(std::string_view(p, word.size()), word)) return false;
  return p + word.size() == end || !is_word(static_cast<unsigned char>(p[word.size()]));
}

// FNV-1a over the exact bytes. Together with the exact name comparison in file_type, this makes
// "IFCWALL" and "IfcWall" two distinct file types.
std::uint64_t fnv1a(std::string_view s) {
  std::uint64_t h = 14695981039346656037ull;
  for (unsigned char c : s) {
    h ^= c;
    h *= 1099511628211ull;
  }
  return h;
}

// Steps from a record's '#' to the '(' of its parameters. The record has
// been validated by the structural pass.
const char* parameters_of(const char* p, const char* end) {
  // Skips the '#'. The '=' and the keyword are stepped over without being checked, because
  // parse_record already required them; callers still check that the result points at '('.
  ++p;
  while (p < end && detail::is_digit(static_cast<unsigned char>(*p))) ++p;
  skip_space(p, end);
  if (p < end && *p == '=') ++p;
  skip_space(p, end);
  while (p < end && (is_word(static_cast<unsigned char>(*p)) || *p == '!')) ++p;
  skip_space(p, end);
  return p;
}

// Finds the first string that holds a NUL character (a strict open refuses
// such text: most readers would cut it there).
struct NulSink : detail::NullSink {
  // Start of the first string that holds a NUL; later strings never overwrite it, so a strict
  // error points at the earliest one.
  const char* at = nullptr;
  void string(const char* b, const char* e) {
    if (!at && detail::string_holds_nul(b, e)) at = b;
  }
};

// Counts top-level parameter positions and reports every reference.
template <class F>
struct ReferenceSink : detail::NullSink {
  explicit ReferenceSink(F& f) : found(f) {}
  // Only values at depth 1 advance position. Members of nested lists and typed values leave it
  // unchanged, so a reference inside them reports the index of the top-level parameter that
  // contains it.
  void value() {
    if (depth == 1) ++position;
  }
  void unset(const char*) { value(); }
  void derived(const char*) { value(); }
  void integer(const char*, const char*, std::int64_t) { value(); }
  void real(const char*, const char*) { value(); }
  void string(const char*, const char*) { value(); }
  void binary(const char*, const char*) { value(); }
  void enumeration(const char*, const char*) { value(); }
  void reference(std::uint64_t id, const char*) {
    value();
    // position - 1 makes the index zero-based. For #5=X(#1,(#2,#3)): #1 reports 0; the opening of
    // the list moves position to 2, so #2 and #3 both report 1.
    found(id, position - 1);
  }
  void open_list(const char*) {
    value();
    ++depth;
  }
  void open_typed(const char*, const char*) {
    value();
    ++depth;
  }
  void close() { --depth; }
  F& found;
  int depth = 0;
  std::uint32_t position = 0;
};

}  // namespace

// ------------------------------------------------------------------ open

struct Opener {
  // Model being filled. Opener writes its header, schema, types_, ids_, where_ and skipped_
  // directly.
  Model& m;
  const OpenOptions& options;
  OpenResult& result;
  const char* base;
  const char* end;

  // File types: open addressing on the keyword bytes.
  std::vector<std::uint32_t> slots;  // file type + 1, 0 = empty
  // Full hash of each occupied slot, so probing compares names only when the hashes agree.
  std::vector<std::uint64_t> slot_hash;
  std::uint64_t last_id = 0;
  // Stays true while instance numbers strictly increase in file order; any repeat or decrease
  // makes finish() sort both columns.
  bool sorted = true;
  // Running count of records, used only to decide when to poll the cancel flag.
  std::uint64_t records = 0;

  // Counts newlines from the start of the file. Each call is linear in the offset, so it serves
  // single error messages only; finish() counts skipped lines in one walk instead.
  std::uint64_t line_of(const char* p) const {
    if (p > end) p = end;
    return 1 + static_cast<std::uint64_t>(std::count(base, p, '\n'));
  }

  // Writes "path:line: what" into result.error and returns false, so a failing step can end with
  // `return fail(...)`.
  bool fail(const char* at, const std::string& what) {
    result.error = m.path_ + ":" + std::to_string(line_of(at)) + ": " + what;
    return false;
  }

  // Skips spaces and comments first. It returns false on an unterminated comment as well as on a
  // wrong or missing character.
  bool expect_char(const char*& p, char c) {
    if (!skip_space(p, end) || p >= end || *p != c) return false;
    ++p;
    return true;
  }

  // A keyword at p; empty when there is none.
  std::string_view keyword(const char*& p) {
    // A keyword starts with a letter or '!' and continues with word characters; p does not move
    // when neither is present.
    const char* b = p;
    if (p < end && (is_alpha(static_cast<unsigned char>(*p)) || *p == '!')) {
      ++p;
      while (p < end && is_word(static_cast<unsigned char>(*p))) ++p;
    }
    return std::string_view(b, static_cast<std::size_t>(p - b));
  }

  bool run();
  bool parse_header(const char*& p);
  void store_header_entity(std::string_view name, const Record& r);
  bool parse_data(const char*& p);
  bool skip_section(const char*& p);
  // Parses one record at p ('#'); on failure fills err and id.
  bool parse_record(const char*& p, std::uint64_t& id, ParseError& err);
  int file_type(std::string_view name);
  const char* resync(const char* from) const;
  bool skip(std::uint64_t id, const char* record, const char* at, const char* reason);
  bool finish();
};

// Open addressing with linear probing. A slot holds the types_ index plus one, so zero marks an
// empty slot. The table doubles whenever types fill more than half of it, which keeps probe runs
// short and the size a power of two.
int Opener::file_type(std::string_view name) {
  const std::uint64_t h = fnv1a(name);
  // The slot count starts at 1024 and only ever doubles, so it is always a power of two and the
  // mask works as a modulo.
  std::size_t mask = slots.size() - 1;
  std::size_t i = static_cast<std::size_t>(h) & mask;
  while (slots[i] != 0) {
    if (slot_hash[i] == h && m.types_[slots[i] - 1].name == name)
      return static_cast<int>(slots[i] - 1);
    i = (i + 1) & mask;
  }
  // The name is new; past the limit no more types are added and the caller reports the record.
  if (m.types_.size() >= kMaxFileTypes) return -1;
  FileType t;
  t.name.assign(name.data(), name.size());
  // The name is matched against the schema only when FILE_SCHEMA named one, so the header has to
  // be parsed before any data record.
  if (m.schema_) t.entity = m.schema_->find_entity(name);
  m.types_.push_back(std::move(t));
  slots[i] = static_cast<std::uint32_t>(m.types_.size());
  slot_hash[i] = h;
  // Example: with 1024 slots, the 513th type makes 1026 > 1024, and the table is rebuilt with 2048
  // slots.
  if (m.types_.size() * 2 > slots.size()) {
    // These vectors are created at twice the size and then swapped. After the swap, old_slots and
    // old_hash hold the previous table, and slots and slot_hash are the empty larger ones.
    std::vector<std::uint32_t> old_slots(slots.size() * 2, 0);
    std::vector<std::uint64_t> old_hash(slots.size() * 2, 0);
    old_slots.swap(slots);
    old_hash.swap(slot_hash);
    mask = slots.size() - 1;
    for (std::size_t k = 0; k < old_slots.size(); ++k) {
      if (old_slots[k] == 0) continue;
      // Reinserts from the stored hash, so names are not hashed again.
      std::size_t j = static_cast<std::size_t>(old_hash[k]) & mask;
      while (slots[j] != 0) j = (j + 1) & mask;
      slots[j] = old_slots[k];
      slot_hash[j] = old_hash[k];
    }
  }
  return static_cast<int>(m.types_.size() - 1);
}

bool Opener::run() {
  // The initial size must be a power of two for file_type's mask.
  slots.assign(1024, 0);
  slot_hash.assign(1024, 0);
  // Records take 20 bytes or more; the reservation is only address space
  // until entries are written.
  m.ids_.reserve(static_cast<std::size_t>((end - base) / 20) + 64);
  m.where_.reserve(static_cast<std::size_t>((end - base) / 20) + 64);
  const char* p = base;
  // Skips a UTF-8 byte order mark.
  if (end - p >= 3 && static_cast<unsigned char>(p[0]) == 0xEF &&
      static_cast<unsigned char>(p[1]) == 0xBB && static_cast<unsigned char>(p[2]) == 0xBF) {
    p += 3;
  }
  if (!skip_space(p, end)) return fail(p, "comment not terminated before ISO-10303-21;");
  if (p >= end) return fail(p, "not an ISO 10303-21 file: the file is empty");
  const std::string_view magic = "ISO-10303-21";
  // The magic is compared without regard to case.
  if (static_cast<std::size_t>(end - p) < magic.size() ||
      !equals_nocase(std::string_view(p, magic.size()), magic)) {
    return fail(p, "not an ISO 10303-21 file: it does not begin with ISO-10303-21;");
  }
  p += magic.size();
  if (!expect_char(p, ';'))
    return fail(p, "not an ISO 10303-21 file: expected ';' after ISO-10303-21");
  if (!skip_space(p, end)) return fail(p, "header cut off: comment not terminated");
  if (p >= end) return fail(p, "header cut off: end of file before HEADER;");
  if (!starts_with_word(p, end, "HEADER")) return fail(p, "expected HEADER; after ISO-10303-21;");
  // 6 is the length of "HEADER".
  p += 6;
  if (!expect_char(p, ';')) return fail(p, "expected ';' after HEADER");
  // The order matters: parse_header sets schema_, which parse_data needs to resolve each new file
  // type.
  if (!parse_header(p)) return false;
  if (!parse_data(p)) return false;
  return finish();
}

bool Opener::parse_header(const char*& p) {
  // One Record serves every header entity in turn; store_header_entity copies out what it needs
  // before the next parse.
  Record r;
  for (;;) {
    if (!skip_space(p, end)) return fail(p, "header cut off: comment not terminated");
    if (p >= end) return fail(p, "header cut off: end of file before ENDSEC;");
    const char* at = p;
    const std::string_view name = keyword(p);
    if (name.empty()) return fail(at, "unexpected text in the header");
    if (equals_nocase(name, "ENDSEC")) {
      if (!expect_char(p, ';')) return fail(p, "expected ';' after ENDSEC");
      break;
    }
    if (!skip_space(p, end) || p >= end)
      return fail(p, "header cut off inside " + std::string(name));
    if (*p != '(') return fail(p, "expected '(' after " + std::string(name) + " in the header");
    // In strict mode a separate pass with NulSink runs over a copy q, so p does not move, and the
    // real parse below starts from the same '('.
    if (options.strict) {
      const char* q = p;
      NulSink nul;
      ParseError ignored;
      detail::parse_parameters(q, end, nul, ignored);
      if (nul.at) return fail(nul.at, std::string(name) + " in the header holds a NUL character");
    }
    RecordBuilder builder(r, &m, base, end);
    ParseError err;
    if (!detail::parse_parameters(p, end, builder, err)) {
      // A failure at or past the end of the file is reported as truncation; any other failure is
      // reported as a malformed entity.
      if (err.at >= end || std::strcmp(err.reason, "record cut off by end of file") == 0) {
        return fail(err.at, "header cut off inside " + std::string(name));
      }
      return fail(err.at, "bad " + std::string(name) + " in the header: " + err.reason);
    }
    if (!skip_space(p, end) || p >= end)
      return fail(p, "header cut off after " + std::string(name));
    if (*p != ';') return fail(p, "expected ';' after " + std::string(name) + " in the header");
    ++p;
    store_header_entity(name, r);
    // The schema decides how the data section's type names resolve.
    if (equals_nocase(name, "FILE_SCHEMA") && !m.header_.schema_identifiers.empty()) {
      // Only the first schema identifier is used to choose the schema.
      m.schema_ = Schema::find(m.header_.schema_identifiers.front());
    }
  }
  return true;
}

void Opener::store_header_entity(std::string_view name, const Record& r) {
  // The Record's operator[] yields a Missing value for a position the file omits, and text() of
  // that is empty, so a short header entity leaves empty fields rather than failing.
  auto text = [&](std::size_t i) { return r[i].text(); };
  auto texts = [&](std::size_t i) {
    std::vector<std::string> out;
    const Value list = r[i];
    for (Value v = list.first(); !v.is_missing(); v = v.next_sibling()) out.push_back(v.text());
    return out;
  };
  Header& h = m.header_;
  // Header entities other than these three are parsed but not stored.
  if (equals_nocase(name, "FILE_DESCRIPTION")) {
    h.description = texts(0);
    h.implementation_level = text(1);
  } else if (equals_nocase(name, "FILE_NAME")) {
    h.name = text(0);
    h.time_stamp = text(1);
    h.author = texts(2);
    h.organization = texts(3);
    h.preprocessor_version = text(4);
    h.originating_system = text(5);
    h.authorization = text(6);
  } else if (equals_nocase(name, "FILE_SCHEMA")) {
    h.schema_identifiers = texts(0);
  }
}

// Always returns true. Strings are scanned whole, so an ENDSEC inside quotes does not end the
// section. An unterminated string, or comment, treats the rest of the file as part of the section.
bool Opener::skip_section(const char*& p) {
  // Sections other than HEADER and DATA (ANCHOR, REFERENCE, SIGNATURE) are
  // passed over up to their ENDSEC.
  while (p < end) {
    if (!skip_space(p, end)) return true;
    if (p >= end) return true;
    if (*p == '\'') {
      const char* b;
      const char* e;
      ParseError err;
      if (!detail::scan_string(p, end, b, e, err)) {
        p = end;
        return true;
      }
      continue;
    }
    if (starts_with_word(p, end, "ENDSEC")) {
      p += 6;
      expect_char(p, ';');
      return true;
    }
    // Any other byte is passed over one at a time until ENDSEC or the end of the file.
    ++p;
  }
  return true;
}

// Loops over sections until the end of the file or END-ISO-10303-21. Records of several DATA
// sections all go into the same columns, and any other section is skipped.
bool Opener::parse_data(const char*& p) {
  for (;;) {
    if (!skip_space(p, end)) {
      // An unterminated comment ends the data. skip() returns true outside strict mode, so the
      // open still succeeds with the records read so far.
      return skip(0, p, p, "comment not terminated");
    }
    if (p >= end) return true;  // no (further) data section
    // 16 is the length of "END-ISO-10303-21".
    if (end - p >= 16 && equals_nocase(std::string_view(p, 16), "END-ISO-10303-21")) {
      return true;
    }
    const char* at = p;
    const std::string_view section = keyword(p);
    if (section.empty()) return fail(at, "expected DATA; after the header");
    if (!equals_nocase(section, "DATA")) {
      if (!skip_section(p)) return false;
      continue;
    }
    if (!skip_space(p, end)) return skip(0, p, p, "comment not terminated");
    // Parameters of a named DATA section are checked for syntax and then discarded.
    if (p < end && *p == '(') {  // parameters of a named data section
      detail::NullSink sink;
      ParseError err;
      if (!detail::parse_parameters(p, end, sink, err)) return fail(err.at, err.reason);
    }
    if (!expect_char(p, ';')) return fail(p, "expected ';' after DATA");

    for (;;) {
      // Polls the cancel flag once every 4096 records, when the low 12 bits of the counter wrap to
      // zero. A relaxed load is enough because only the flag itself is read.
      if ((++records & 0xFFF) == 0 && options.cancel &&
          options.cancel->load(std::memory_order_relaxed)) {
        result.cancelled = true;
        result.error = m.path_ + ": open cancelled";
        return false;
      }
      if (!skip_space(p, end)) return skip(0, p, p, "comment not terminated");
      if (p >= end) return true;  // ENDSEC missing: the data ends with the file
      if (*p == '#') {
        const char* rec = p;
        std::uint64_t id = 0;
        ParseError err;
        // A failed record is reported, and the scan then resumes. It jumps to the end when the
        // error reached the end of the file or an unterminated comment hides everything after it;
        // otherwise resync finds the next record boundary.
        if (!parse_record(p, id, err)) {
          if (!skip(id, rec, err.at, err.reason)) return false;
          p = (err.at >= end || std::strcmp(err.reason, "comment not terminated") == 0)
                  ? end
                  : resync(rec + 1);
        }
        continue;
      }
      // ENDSEC closes this DATA section; the outer loop looks for another section.
      if (starts_with_word(p, end, "ENDSEC")) {
        p += 6;
        expect_char(p, ';');
        break;
      }
      if (end - p >= 16 && equals_nocase(std::string_view(p, 16), "END-ISO-10303-21")) {
        return true;  // ENDSEC missing before the end of the exchange structure
      }
      // Stray text outside any record is reported with id 0, and the scan resyncs from there.
      const char* bad = p;
      if (!skip(0, bad, bad, "unexpected text between records")) return false;
      p = resync(bad);
    }
  }
}

// Checks a whole record's syntax but keeps only its id, offset and type. id is set as soon as the
// instance name is scanned, so a later failure can still name the instance.
bool Opener::parse_record(const char*& p, std::uint64_t& id, ParseError& err) {
  const char* rec = p;
  ++p;
  if (!detail::scan_instance_name(p, end, id)) {
    // Whether p moved tells "no digits" apart from a number that does not fit.
    err = {p == rec + 1 ? "bad instance name" : "instance number out of range", rec};
    id = 0;
    return false;
  }
  if (!skip_space(p, end)) {
    err = {"comment not terminated", p};
    return false;
  }
  if (p >= end || *p != '=') {
    err = {p >= end ? "record cut off by end of file" : "expected '=' after the instance name", p};
    return false;
  }
  ++p;
  if (!skip_space(p, end)) {
    err = {"comment not terminated", p};
    return false;
  }
  // Complex instances, written as #n=(A(...)B(...)), are rejected as unsupported.
  if (p < end && *p == '(') {
    err = {"complex entity instances are not supported", p};
    return false;
  }
  const char* kw_at = p;
  const std::string_view name = keyword(p);
  if (name.empty()) {
    err = {p >= end ? "record cut off by end of file" : "expected a type name", p};
    return false;
  }
  if (!skip_space(p, end)) {
    err = {"comment not terminated", p};
    return false;
  }
  if (p >= end || *p != '(') {
    err = {p >= end ? "record cut off by end of file" : "expected '(' after the type name", p};
    return false;
  }
  // NULs are only collected here and rejected after the syntax checks, so a malformed record
  // reports its syntax error first.
  NulSink sink;
  if (!detail::parse_parameters(p, end, sink, err)) return false;
  if (!skip_space(p, end)) {
    err = {"comment not terminated", p};
    return false;
  }
  if (p >= end || *p != ';') {
    err = {p >= end ? "record cut off by end of file" : "expected ';' after the record", p};
    return false;
  }
  if (options.strict && sink.at) {
    err = {"string holds a NUL character", sink.at};
    return false;
  }
  ++p;
  // The type is registered only once the record has fully parsed, so failed records create no file
  // types and add no counts.
  const int type = file_type(name);
  if (type < 0) {
    err = {"too many distinct type names", kw_at};
    return false;
  }
  const std::uint64_t offset = static_cast<std::uint64_t>(rec - base);
  if (offset > kMaxOffset) {
    err = {"record beyond the supported file size", rec};
    return false;
  }
  // Example: ids #3, #5, #4 in file order clear sorted at #4. The emptiness check keeps the first
  // record from being compared with the initial last_id of 0.
  if (id <= last_id && !m.ids_.empty()) sorted = false;
  last_id = id;
  m.ids_.push_back(id);
  // Example: a record at byte 100 with file type 2 is stored as (100 << 16) | 2 = 6553602.
  m.where_.push_back((offset << 16) | static_cast<std::uint64_t>(type));
  ++m.types_[static_cast<std::size_t>(type)].count;
  return true;
}

// After a bad record: the next ';' that is followed by the start of a
// record or by ENDSEC. The search ignores quotes, so a stray apostrophe
// costs only the record it is in.
const char* Opener::resync(const char* from) const {
  const char* q = from;
  while (q < end) {
    q = static_cast<const char*>(std::memchr(q, ';', static_cast<std::size_t>(end - q)));
    if (q == nullptr) return end;
    const char* r = q + 1;
    // Returns the position just after the ';', so the caller resumes at the spaces before the next
    // '#' or ENDSEC.
    if (!skip_space(r, end) || r >= end) return end;
    if (*r == '#' || starts_with_word(r, end, "ENDSEC")) return q + 1;
    q = q + 1;
  }
  return end;
}

// id 0 means the instance number is unknown. In strict mode the skip becomes a failure of the
// whole open.
bool Opener::skip(std::uint64_t id, const char* record, const char* at, const char* reason) {
  SkippedInstance s;
  s.id = id;
  s.offset = static_cast<std::uint64_t>(record - base);
  // The line field holds a byte offset for now.
  s.line = static_cast<std::uint64_t>(at - base);  // made a line number in finish()
  s.reason = reason;
  if (options.strict) {
    const std::string what = id != 0 ? "instance #" + std::to_string(id) + " cannot be read: "
                                     : "record cannot be read: ";
    return fail(at, what + reason);
  }
  m.skipped_.push_back(s);
  return true;
}

bool Opener::finish() {
  auto& ids = m.ids_;
  auto& where = m.where_;
  // Sorts by (id, where). The offset sits in where's high bits, so equal ids keep file order, and
  // the loop below then keeps the first record in the file.
  if (!sorted) {
    // Records out of id order: sort both columns by (id, position).
    std::vector<std::uint32_t> order(ids.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
      return ids[a] != ids[b] ? ids[a] < ids[b] : where[a] < where[b];
    });
    auto permute = [&](std::vector<std::uint64_t>& column) {
      std::vector<std::uint64_t> sorted_column(column.size());
      for (std::size_t i = 0; i < order.size(); ++i) sorted_column[i] = column[order[i]];
      column.swap(sorted_column);
    };
    permute(ids);
    permute(where);
  }
  // Duplicate instance numbers: the first record in the file wins.
  std::size_t out = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // A repeat of the last kept id is dropped: its type count goes down by one and it is reported
    // as skipped, which fails the open in strict mode.
    if (out > 0 && ids[out - 1] == ids[i]) {
      const char* rec = base + (where[i] >> 16);
      --m.types_[where[i] & 0xFFFF].count;
      if (!skip(ids[i], rec, rec, "duplicate instance number")) return false;
      continue;
    }
    ids[out] = ids[i];
    where[out] = where[i];
    ++out;
  }
  // The columns keep their reserved capacity: address space the scan
  // never touched costs no memory, and shrinking would copy them.
  ids.resize(out);
  where.resize(out);
  // Instance indices must stay below the kNoInstance sentinel; this is checked after duplicates
  // are removed.
  if (out >= kNoInstance) return fail(end, "too many instances");
  if (out > 0) {
    const std::uint64_t first = ids.front(), last = ids.back();
    // Example: five records with ids 10 to 14 give 14 - 10 == 4, so the id column is freed and
    // find computes id - 10.
    if (last - first == out - 1) {
      // Ids without gaps: an instance's id is first + its index.
      m.first_id_ = first;
      std::vector<std::uint64_t>().swap(ids);
    } else if (last <= 2 * static_cast<std::uint64_t>(out) + 1024) {
      m.dense_.assign(static_cast<std::size_t>(last) + 1, 0);
      for (std::size_t i = 0; i < out; ++i) m.dense_[static_cast<std::size_t>(ids[i])] = static_cast<std::uint32_t>(i + 1);
    }
  } else {
    // With no instances where_ is empty, so find's range check rejects every id.
    std::vector<std::uint64_t>().swap(ids);
  }
  // Offsets of skipped records become line numbers in one walk.
  auto& sk = m.skipped_;
  // Orders the skipped list by record offset; the stable sort keeps reports for the same offset in
  // the order they were made.
  std::stable_sort(sk.begin(), sk.end(), [](const SkippedInstance& a, const SkippedInstance& b) {
    return a.offset < b.offset;
  });
  std::vector<std::pair<std::uint64_t, std::size_t>> at;
  at.reserve(sk.size());
  for (std::size_t i = 0; i < sk.size(); ++i) at.emplace_back(sk[i].line, i);
  // Sorting the pairs by error offset lets the newlines be counted in one forward walk over the
  // file, however many records were skipped.
  std::sort(at.begin(), at.end());
  std::uint64_t line = 1;
  const char* pos = base;
  for (auto& [offset, i] : at) {
    // Error offsets are clamped to the end of the file.
    const char* target =
        base + std::min<std::uint64_t>(offset, static_cast<std::uint64_t>(end - base));
    line += static_cast<std::uint64_t>(std::count(pos, target, '\n'));
    pos = target;
    sk[i].line = line;
  }
  return true;
}

// ----------------------------------------------------------------- Model

Model::Model() = default;

Model::~Model() {
  // Only an open_file model has a mapping; the other kinds either own a string or borrow the
  // caller's buffer.
  if (mapping_ != nullptr) munmap(mapping_, mapping_size_);
}

OpenResult Model::open_memory(std::string bytes, const std::string& name,
                              const OpenOptions& options) {
  // The Model lives on the heap and is handed over by pointer, so owned_'s buffer, and data_
  // pointing into it, stay where they are.
  std::unique_ptr<Model> m(new Model());
  m->path_ = name;
  m->owned_ = std::move(bytes);
  m->data_ = m->owned_.data();
  m->size_ = m->owned_.size();
  OpenResult result;
  // slots and slot_hash start empty; run() sizes them before any lookup.
  Opener op{*m, options, result, m->data_, m->data_ + m->size_, {}, {}};
  if (op.run()) result.model = std::move(m);
  return result;
}

OpenResult Model::open_view(const char* data, std::size_t size, const std::string& name,
                            const OpenOptions& options) {
  std::unique_ptr<Model> m(new Model());
  m->path_ = name;
  // The caller's buffer must outlive the Model. With size 0, data_ points at the empty owned_
  // string, so it is never null.
  m->data_ = size > 0 ? data : m->owned_.data();
  m->size_ = size;
  OpenResult result;
  Opener op{*m, options, result, m->data_, m->data_ + m->size_, {}, {}};
  if (op.run()) result.model = std::move(m);
  return result;
}

OpenResult Model::open_file(const std::string& path, const OpenOptions& options) {
  OpenResult result;
  // O_CLOEXEC keeps the descriptor from leaking into child processes.
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    result.error = path + ": cannot open: " + std::strerror(errno);
    return result;
  }
  struct stat st;
  if (fstat(fd, &st) != 0) {
    result.error = path + ": cannot read: " + std::strerror(errno);
    ::close(fd);
    return result;
  }
  if (S_ISDIR(st.st_mode)) {
    result.error = path + ": cannot read: it is a directory";
    ::close(fd);
    return result;
  }
  std::unique_ptr<Model> m(new Model());
  m->path_ = path;
  const std::size_t size = static_cast<std::size_t>(st.st_size);
  // mmap rejects a length of zero, so an empty file uses the empty owned_ buffer instead.
  if (size > 0) {
    void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (map == MAP_FAILED) {
      result.error = path + ": cannot read: " + std::strerror(errno);
      ::close(fd);
      return result;
    }
    // Sequential read-ahead suits the single scan; a successful open switches to random access for
    // on-demand decoding.
    madvise(map, size, MADV_SEQUENTIAL);
    m->mapping_ = map;
    m->mapping_size_ = size;
    m->data_ = static_cast<const char*>(map);
  } else {
    m->data_ = m->owned_.data();
  }
  ::close(fd);
  m->size_ = size;
  Opener op{*m, options, result, m->data_, m->data_ + size, {}, {}};
  if (op.run()) {
    if (m->mapping_ != nullptr) madvise(m->mapping_, m->mapping_size_, MADV_RANDOM);
    result.model = std::move(m);
  }
  return result;
}

std::string_view Model::schema_name() const {
  // The first FILE_SCHEMA identifier as written, or empty when the header has none.
  return header_.schema_identifiers.empty() ? std::string_view()
                                            : std::string_view(header_.schema_identifiers.front());
}

std::string_view Model::type_name(InstanceIndex i) const {
  const FileType& t = file_type(i);
  // A type resolved by the schema is shown with the schema's name; any other type with the name as
  // the file writes it.
  return t.entity ? t.entity.name() : std::string_view(t.name);
}

std::string_view Model::bytes(std::uint64_t offset, std::size_t length) const {
  // The check is written as length > size_ - offset so that offset + length cannot overflow. An
  // out-of-range request yields an empty view.
  if (offset > size_ || length > size_ - offset) return {};
  return std::string_view(data_ + offset, length);
}

InstanceIndex Model::find(std::uint64_t id) const {
  // Uses whichever of the three lookup forms finish() chose: contiguous ids, the dense table, or
  // binary search.
  if (ids_.empty()) {
    if (id < first_id_ || id - first_id_ >= where_.size()) return kNoInstance;
    return static_cast<InstanceIndex>(id - first_id_);
  }
  if (!dense_.empty()) {
    if (id >= dense_.size()) return kNoInstance;
    const std::uint32_t v = dense_[static_cast<std::size_t>(id)];
    return v == 0 ? kNoInstance : v - 1;
  }
  auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
  if (it == ids_.end() || *it != id) return kNoInstance;
  return static_cast<InstanceIndex>(it - ids_.begin());
}

bool Model::decode(InstanceIndex i, Record& out) const {
  const char* end = data_ + size_;
  RecordBuilder builder(out, this, data_, end);
  // An out-of-range index returns false before anything is parsed.
  if (i >= where_.size()) return false;
  const char* p = parameters_of(data_ + offset(i), end);
  ParseError err;
  // On a parse failure out is emptied, so no values from an earlier decode remain in it.
  if (p >= end || *p != '(' || !detail::parse_parameters(p, end, builder, err)) {
    out.nodes_.clear();
    out.params_.clear();
    return false;
  }
  return true;
}

InstanceIndex Model::resolve(const Value& v) const {
  // A reference to an id not in the index, whether absent from the file or skipped, gives
  // kNoInstance.
  return v.kind() == ValueKind::Reference ? find(v.reference()) : kNoInstance;
}

TypeInfo Model::typed_value_type(const Value& v) const {
  // Without a schema, or for a value that is not typed, an empty TypeInfo is returned.
  if (schema_ == nullptr || v.kind() != ValueKind::Typed) return TypeInfo();
  return schema_->find_type(v.type_keyword());
}

// ------------------------------------------------------------- queries

void Model::build_type_buckets() const {
  // Counting sort, run once even under concurrent callers. Per-type counts go into slot t + 1 and
  // a prefix sum turns them into start offsets; instances are then placed in ascending index
  // order, so each bucket is sorted. Example: counts {2, 1} give starts {0, 2, 3}.
  std::call_once(buckets_once_, [this] {
    bucket_start_.assign(types_.size() + 1, 0);
    for (const std::uint64_t w : where_) ++bucket_start_[(w & 0xFFFF) + 1];
    for (std::size_t t = 0; t < types_.size(); ++t) bucket_start_[t + 1] += bucket_start_[t];
    bucket_items_.resize(where_.size());
    // Copies of the start offsets serve as write cursors for each bucket.
    std::vector<std::uint32_t> fill(bucket_start_.begin(), bucket_start_.end() - 1);
    for (std::size_t i = 0; i < where_.size(); ++i) {
      bucket_items_[fill[where_[i] & 0xFFFF]++] = static_cast<InstanceIndex>(i);
    }
  });
}

namespace {
// Joins the buckets of every matching type. Each bucket is already ascending, so sorting is needed
// only when more than one bucket was joined.
template <class Pred>
std::vector<InstanceIndex> gather(const std::vector<FileType>& types,
                                  const std::vector<std::uint32_t>& start,
                                  const std::vector<InstanceIndex>& items, Pred pred) {
  std::vector<InstanceIndex> out;
  std::size_t buckets = 0;
  for (std::size_t t = 0; t < types.size(); ++t) {
    if (!pred(types[t])) continue;
    out.insert(out.end(), items.begin() + start[t], items.begin() + start[t + 1]);
    ++buckets;
  }
  if (buckets > 1) std::sort(out.begin(), out.end());
  return out;
}
}  // namespace

std::vector<InstanceIndex> Model::instances_of(EntityType type, bool include_subtypes) const {
  if (!type.valid()) return {};
  build_type_buckets();
  return gather(types_, bucket_start_, bucket_items_, [&](const FileType& t) {
    return include_subtypes ? t.entity.is_subtype_of(type) : t.entity == type;
  });
}

std::vector<InstanceIndex> Model::instances_named(std::string_view name) const {
  build_type_buckets();
  // Compares the file's own spelling without regard to case, so it also finds types the schema
  // does not know.
  return gather(types_, bucket_start_, bucket_items_,
                [&](const FileType& t) { return equals_nocase(t.name, name); });
}

// Walks the raw text of record i without building a Record. A parse error ends the walk early,
// because its result is not checked.
template <class F>
void Model::for_each_reference(InstanceIndex i, F&& found) const {
  const char* end = data_ + size_;
  ReferenceSink<std::remove_reference_t<F>> sink(found);
  const char* p = parameters_of(data_ + offset(i), end);
  ParseError err;
  if (p < end && *p == '(') detail::parse_parameters(p, end, sink, err);
}

void Model::build_referrers() const {
  // References to ids not in the index are dropped. Links are then grouped by target with a
  // counting sort, in the same way as the type buckets.
  std::call_once(referrers_once_, [this] {
    struct Link {
      InstanceIndex target;
      Referrer from;
    };
    std::vector<Link> links;
    for (std::size_t i = 0; i < where_.size(); ++i) {
      const InstanceIndex src = static_cast<InstanceIndex>(i);
      for_each_reference(src, [&](std::uint64_t id, std::uint32_t position) {
        const InstanceIndex t = find(id);
        if (t != kNoInstance) links.push_back({t, {src, position}});
      });
    }
    referrer_start_.assign(where_.size() + 1, 0);
    for (const Link& l : links) ++referrer_start_[l.target + 1];
    for (std::size_t t = 0; t < where_.size(); ++t) referrer_start_[t + 1] += referrer_start_[t];
    referrer_items_.resize(links.size());
    std::vector<std::uint32_t> fill(referrer_start_.begin(), referrer_start_.end() - 1);
    // Links were collected in ascending source order, and placing them in that order keeps each
    // target's list ordered by source, then position.
    for (const Link& l : links) referrer_items_[fill[l.target]++] = l.from;
    // Sources were visited in ascending order; drop repeats of the same
    // (source, position) that lists produce.
    std::size_t out = 0;
    std::uint32_t begin = 0;
    for (std::size_t t = 0; t < where_.size(); ++t) {
      const std::uint32_t stop = referrer_start_[t + 1];
      referrer_start_[t] = static_cast<std::uint32_t>(out);
      for (std::uint32_t k = begin; k < stop; ++k) {
        const Referrer r = referrer_items_[k];
        // Repeats are looked for only within the current target's new range, so equal pairs under
        // different targets both stay.
        if (out > referrer_start_[t] && referrer_items_[out - 1].source == r.source &&
            referrer_items_[out - 1].position == r.position) {
          continue;
        }
        referrer_items_[out++] = r;
      }
      begin = stop;
    }
    // Restores the end sentinel after compaction.
    referrer_start_[where_.size()] = static_cast<std::uint32_t>(out);
    referrer_items_.resize(out);
  });
}

std::pair<const Referrer*, const Referrer*> Model::referrers(InstanceIndex i) const {
  // Out-of-range indices get an empty pair without building the index.
  if (i >= where_.size()) return {nullptr, nullptr};
  build_referrers();
  const Referrer* base = referrer_items_.data();
  return {base + referrer_start_[i], base + referrer_start_[i + 1]};
}

std::pair<const Referrer*, const Referrer*> ReferrerIndex::of(InstanceIndex i) const {
  // targets_ is sorted and runs parallel to items_, so the equal range of i marks its referrers;
  // an instance that nobody references gets an empty range.
  const auto [lo, hi] = std::equal_range(targets_.begin(), targets_.end(), i);
  const Referrer* base = items_.data();
  return {base + (lo - targets_.begin()), base + (hi - targets_.begin())};
}

const ReferrerIndex& Model::referrers_from(const std::vector<EntityType>& source_types) const {
  // The cache key is the exact vector, so order and repeats of types count. The mutex is held
  // while building, so concurrent callers wait rather than build twice. The returned reference
  // stays valid because each index lives behind a unique_ptr, even when the vector of entries
  // grows.
  std::lock_guard<std::mutex> lock(partial_referrers_mutex_);
  for (const auto& [types, index] : partial_referrers_)
    if (types == source_types) return *index;

  struct Link {
    InstanceIndex target;
    Referrer from;
  };
  std::vector<InstanceIndex> sources;
  for (const EntityType& t : source_types) {
    const std::vector<InstanceIndex> of_type = instances_of(t);
    sources.insert(sources.end(), of_type.begin(), of_type.end());
  }
  std::sort(sources.begin(), sources.end());
  // Removes repeats, so an instance that several source types select is walked only once.
  sources.erase(std::unique(sources.begin(), sources.end()), sources.end());
  std::vector<Link> links;
  for (const InstanceIndex src : sources) {
    for_each_reference(src, [&](std::uint64_t id, std::uint32_t position) {
      const InstanceIndex t = find(id);
      if (t != kNoInstance) links.push_back({t, {src, position}});
    });
  }
  // Sources were visited in ascending order, so a stable sort by target
  // keeps them ordered by source then position; lists that name a target
  // twice leave repeats to drop.
  std::stable_sort(links.begin(), links.end(), [](const Link& a, const Link& b) { return a.target < b.target; });
  links.erase(std::unique(links.begin(), links.end(),
                          [](const Link& a, const Link& b) {
                            return a.target == b.target && a.from.source == b.from.source &&
                                   a.from.position == b.from.position;
                          }),
              links.end());
  auto index = std::make_unique<ReferrerIndex>();
  index->targets_.reserve(links.size());
  index->items_.reserve(links.size());
  for (const Link& l : links) {
    index->targets_.push_back(l.target);
    index->items_.push_back(l.from);
  }
  partial_referrers_.emplace_back(source_types, std::move(index));
  return *partial_referrers_.back().second;
}

void Model::build_global_ids() const {
  std::call_once(global_ids_once_, [this] {
    // Marks the file types whose first explicit attribute is named GlobalId, without regard to
    // case.
    std::vector<bool> has_id(types_.size(), false);
    for (std::size_t t = 0; t < types_.size(); ++t) {
      const EntityType e = types_[t].entity;
      has_id[t] = e.attribute_count() > 0 && equals_nocase(e.attribute(0).name, "GlobalId");
    }
    const char* end = data_ + size_;
    std::string text;
    for (std::size_t i = 0; i < where_.size(); ++i) {
      if (!has_id[where_[i] & 0xFFFF]) continue;
      const char* p = parameters_of(data_ + offset(static_cast<InstanceIndex>(i)), end);
      if (p >= end || *p != '(') continue;
      ++p;
      skip_space(p, end);
      // Only a first parameter written directly as a string is indexed; $, references and other
      // forms are passed over.
      if (p >= end || *p != '\'') continue;
      const char* b;
      const char* e;
      ParseError err;
      if (!detail::scan_string(p, end, b, e, err)) continue;
      // The decode result is not checked, so a malformed escape still stores the text decoded up
      // to that point.
      decode_string(std::string_view(b, static_cast<std::size_t>(e - b)), text);
      global_ids_.emplace_back(text, static_cast<InstanceIndex>(i));
    }
    // Sorted by (text, index), so when several instances share a GlobalId, the lowest index comes
    // first.
    std::sort(global_ids_.begin(), global_ids_.end());
  });
}

InstanceIndex Model::find_global_id(std::string_view global_id) const {
  build_global_ids();
  // lower_bound lands on the first entry with that text, which is the lowest index among
  // duplicates.
  auto it = std::lower_bound(global_ids_.begin(), global_ids_.end(), global_id,
                             [](const std::pair<std::string, InstanceIndex>& a,
                                std::string_view key) { return a.first < key; });
  if (it == global_ids_.end() || it->first != global_id) return kNoInstance;
  return it->second;
}

}  // namespace tessra::reader
