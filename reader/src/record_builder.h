// Sink for detail::parse_parameters that turns tokens into the nodes of a
// Record.
#pragma once

#include "syntax.h"
#include "tessra/reader/value.h"

namespace tessra::reader {

// Receives the tokens that detail::parse_parameters emits and appends each one as a node of the
// bound Record, remembering the containers that are still open.
struct RecordBuilder {
  // Sets model_ and clears nodes_ and params_, so a Record that is reused for another parse starts
  // empty. base and limit keep the text range of the record.
  RecordBuilder(Record& r, const Model* model, const char* data, const char* end)
      : record(r), base(data), limit(end) {
    record.model_ = model;
    record.nodes_.clear();
    record.params_.clear();
  }

  // Unset and Derived tokens are one byte each, so their node covers [at, at + 1).
  void unset(const char* at) { add(ValueKind::Unset, at, at + 1); }
  void derived(const char* at) { add(ValueKind::Derived, at, at + 1); }
  void integer(const char* b, const char* e, std::int64_t v);
  void real(const char* b, const char* e);
  void string(const char* b, const char* e) { add(ValueKind::String, b, e); }
  void binary(const char* b, const char* e) { add(ValueKind::Binary, b, e); }
  void enumeration(const char* b, const char* e) { add(ValueKind::Enumeration, b, e); }
  void reference(std::uint64_t id, const char* at);
  // A list has no keyword, so its span is empty, [at, at). A typed node keeps the span of its
  // keyword.
  void open_list(const char* at) { open(ValueKind::List, at, at); }
  void open_typed(const char* b, const char* e) { open(ValueKind::Typed, b, e); }
  void close();

  std::uint32_t add(ValueKind kind, const char* b, const char* e);
  void open(ValueKind kind, const char* b, const char* e);

  Record& record;
  const char* base;
  const char* limit;
  // parse_parameters never has more than kMaxDepth levels open at once, so this array has room for
  // every open level.
  std::uint32_t stack[detail::kMaxDepth + 1];
  int depth = 0;
};

}  // namespace tessra::reader
