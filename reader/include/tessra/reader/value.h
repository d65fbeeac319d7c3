// Attribute values of one instance, decoded on demand. Model::decode fills a
// Record (reusable: decode into the same Record again and no allocation
// happens once it has grown); Value is a cheap view of one node of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessra::reader {

class Model;

// Token kinds as the file writes them. Booleans and logicals are written as
// enumerations (.T. .F. .U.); the declared type says which is meant.
enum class ValueKind : std::uint8_t {
  Missing,  // no such parameter (the file writes fewer than declared)
  Unset,    // $
  Derived,  // *
  Integer,
  Real,
  String,
  Binary,
  Enumeration,
  Reference,
  Typed,  // KEYWORD(value), e.g. IFCLABEL('x') in a select
  List,
};

enum class Logical : std::uint8_t { False, True, Unknown };

struct ValueNode {
  ValueKind kind = ValueKind::Missing;
  std::uint32_t count = 0;  // members of a list; 1 for a typed value
  std::uint32_t next = 0;   // index of the node after this one's subtree
  std::uint64_t begin = 0;  // file offset of the raw text (see Value::raw)
  std::uint32_t length = 0;
  union {
    std::int64_t integer;
    double real;
    std::uint64_t reference;
  } number{0};
};

class Record;

// A Value points into its Record: keep the Record alive and do not decode
// into it again while the Value is in use.
class Value {
 public:
  Value() = default;
  // `limit`: the end of the enclosing list's nodes (siblings stop there).
  Value(const Record* record, std::uint32_t index, std::uint32_t limit)
      : record_(record), index_(index), limit_(limit) {}

  ValueKind kind() const;
  bool is_missing() const { return kind() == ValueKind::Missing; }
  // $, * or missing: the attribute holds nothing.
  bool is_null() const {
    const ValueKind k = kind();
    return k == ValueKind::Missing || k == ValueKind::Unset || k == ValueKind::Derived;
  }

  std::int64_t integer() const;     // Integer (0 otherwise)
  double real() const;              // Real, or Integer converted (0 otherwise)
  std::uint64_t reference() const;  // instance number of a Reference (0 otherwise)

  // Raw text: a string's content between the apostrophes (escapes not
  // decoded), a binary's hex digits, an enumeration literal without dots,
  // a typed value's keyword, a number as written.
  std::string_view raw() const;
  // A String decoded to UTF-8; empty for other kinds.
  std::string text() const;
  // Enumeration literal without dots ("T", "NOTDEFINED").
  std::string_view enumeration() const {
    return kind() == ValueKind::Enumeration ? raw() : std::string_view();
  }
  // .T./.F./.U. as a logical, without regard to case; nullopt otherwise.
  std::optional<Logical> logical() const;
  // Binary value as bytes, most significant bits first; the unused leading
  // bits given by the first hex digit are dropped from the first byte.
  std::vector<std::uint8_t> binary_bytes() const;

  // Typed values: the keyword as written, and the value inside.
  std::string_view type_keyword() const {
    return kind() == ValueKind::Typed ? raw() : std::string_view();
  }
  Value inner() const;

  // Lists (and the single member of a typed value).
  std::size_t size() const;
  Value at(std::size_t i) const;  // linear in i; iterate with first()/next_sibling()
  Value first() const;
  Value next_sibling() const;  // Missing after the last member

  const Record* record() const { return record_; }
  std::uint32_t index() const { return index_; }

 private:
  const ValueNode* node() const;
  const Record* record_ = nullptr;
  std::uint32_t index_ = 0;
  std::uint32_t limit_ = 0;
};

class Record {
 public:
  // Parameters of the instance in positional order.
  std::size_t size() const { return params_.size(); }
  // Parameter i, or a Missing value when the file writes fewer.
  Value operator[](std::size_t i) const {
    return i < params_.size() ? Value(this, params_[i], nodes_[0].next) : Value();
  }

  const Model* model() const { return model_; }
  const std::vector<ValueNode>& nodes() const { return nodes_; }

 private:
  friend class Model;
  friend class Value;
  friend struct RecordBuilder;
  const Model* model_ = nullptr;
  std::vector<ValueNode> nodes_;       // node 0: the parameter list itself
  std::vector<std::uint32_t> params_;  // node index of each top-level parameter
};

// Decodes the raw content of a string (between its apostrophes) to UTF-8:
// '' and \\, \S\ with the \PA\..\PI\ code pages (ISO 8859-1..9), \X\hh,
// \X2\..\X0\ (UTF-16 surrogate pairs joined), \X4\..\X0\. A backslash that
// starts no directive is kept as written. Bytes above 0x7F that form valid
// UTF-8 are kept; other such bytes are read as ISO 8859-1. Returns false
// (with the text decoded so far) for a malformed directive.
bool decode_string(std::string_view raw, std::string& out);

}  // namespace tessra::reader
