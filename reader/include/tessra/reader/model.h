// An opened exchange file: header fields, an index of every instance
// (instance number -> type and position in the file) built in one pass, and
// queries that decode values only when asked.
//
// Instances are addressed by their position in the index (InstanceIndex),
// which orders them by ascending instance number.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tessra/reader/schema.h"
#include "tessra/reader/value.h"

namespace tessra::reader {

using InstanceIndex = std::uint32_t;
constexpr InstanceIndex kNoInstance = 0xFFFFFFFFu;

struct OpenOptions {
  // Any instance that has to be skipped fails the open.
  bool strict = false;
  // Checked regularly while the file is read; when it becomes true the
  // open stops and fails with OpenResult::cancelled set.
  const std::atomic<bool>* cancel = nullptr;
};

struct Header {
  std::vector<std::string> description;  // FILE_DESCRIPTION
  std::string implementation_level;
  std::string name;  // FILE_NAME
  std::string time_stamp;
  std::vector<std::string> author;
  std::vector<std::string> organization;
  std::string preprocessor_version;
  std::string originating_system;
  std::string authorization;
  std::vector<std::string> schema_identifiers;  // FILE_SCHEMA
};

// An instance the open left out.
struct SkippedInstance {
  std::uint64_t id = 0;      // instance number; 0 when it could not be read
  std::uint64_t offset = 0;  // byte offset of the record in the file
  std::uint64_t line = 0;    // 1-based line of the problem
  const char* reason = "";   // static text
};

// A type name as the file writes it, with the schema type it names.
struct FileType {
  std::string name;
  EntityType entity;  // invalid for names the schema does not know
  std::uint32_t count = 0;
};

// One place that refers to an instance: `source` holds a reference to it in
// its top-level parameter `position` (directly, in a list or in a typed
// value).
struct Referrer {
  InstanceIndex source;
  std::uint32_t position;
};

class Model;

// What instances of a chosen set of types refer to, indexed by the target:
// the reverse index of a few kinds of relationship is a small fraction of
// the whole model's, and is all a client that only follows relationships
// backwards needs.
class ReferrerIndex {
 public:
  // Every place among the chosen sources that refers to instance i,
  // ordered by source then position.
  std::pair<const Referrer*, const Referrer*> of(InstanceIndex i) const;
  std::size_t size() const { return items_.size(); }

 private:
  friend class Model;
  std::vector<InstanceIndex> targets_;  // ascending; targets_[k] is what items_[k] refers to
  std::vector<Referrer> items_;
};

struct OpenResult {
  std::unique_ptr<Model> model;  // null when the open failed
  std::string error;             // "FILE:LINE: what went wrong"
  bool cancelled = false;
};

class Model {
 public:
  static OpenResult open_file(const std::string& path, const OpenOptions& options = {});
  // Reads from bytes the caller hands over; `name` stands for the file
  // name in messages.
  static OpenResult open_memory(std::string bytes, const std::string& name = "<memory>",
                                const OpenOptions& options = {});
  // Reads from bytes the caller keeps alive and unchanged for the life of
  // the model (no copy).
  static OpenResult open_view(const char* data, std::size_t size,
                              const std::string& name = "<memory>",
                              const OpenOptions& options = {});

  ~Model();
  Model(const Model&) = delete;
  Model& operator=(const Model&) = delete;

  const std::string& path() const { return path_; }
  const Header& header() const { return header_; }
  // First FILE_SCHEMA entry as written ("" when there is none).
  std::string_view schema_name() const;
  // The schema that entry names, or nullptr for schemas the reader does not
  // know (the instances still open; their types are reported by name).
  const Schema* schema() const { return schema_; }
  std::uint64_t file_size() const { return size_; }

  // ------------------------------------------------------------ instances
  std::size_t size() const { return where_.size(); }
  std::uint64_t id(InstanceIndex i) const { return ids_.empty() ? first_id_ + i : ids_[i]; }
  std::uint16_t file_type_index(InstanceIndex i) const {
    return static_cast<std::uint16_t>(where_[i] & 0xFFFF);
  }
  const FileType& file_type(InstanceIndex i) const { return types_[file_type_index(i)]; }
  EntityType entity_type(InstanceIndex i) const { return file_type(i).entity; }
  // Type name as the schema spells it, or as the file writes it when the
  // schema does not know it.
  std::string_view type_name(InstanceIndex i) const;
  // Byte offset of the parameter list '(' in the file.
  std::uint64_t offset(InstanceIndex i) const { return where_[i] >> 16; }
  InstanceIndex find(std::uint64_t id) const;  // kNoInstance when absent

  const std::vector<FileType>& file_types() const { return types_; }
  const std::vector<SkippedInstance>& skipped() const { return skipped_; }

  // --------------------------------------------------------------- values
  // Decodes the parameters of instance i into `out`. False only when the
  // bytes cannot be decoded (which the open has ruled out).
  bool decode(InstanceIndex i, Record& out) const;
  // The instance a reference names, or kNoInstance (dangling or not a
  // reference).
  InstanceIndex resolve(const Value& v) const;
  // The schema type a typed value names (IFCLABEL -> IfcLabel); invalid
  // when unknown.
  TypeInfo typed_value_type(const Value& v) const;
  std::string_view bytes(std::uint64_t offset, std::size_t length) const;

  // ------------------------------------------------------------- queries
  // Instances of the type and, when asked, of its subtypes, ascending.
  std::vector<InstanceIndex> instances_of(EntityType type, bool include_subtypes = true) const;
  // Instances whose type name as written in the file equals `name`
  // without regard to case (for types the schema does not know).
  std::vector<InstanceIndex> instances_named(std::string_view name) const;
  // The instance whose first attribute is a GlobalId equal to `global_id`
  // (the lowest instance number when several are).
  InstanceIndex find_global_id(std::string_view global_id) const;
  // Every place that refers to instance i, ordered by source then position.
  // The reverse index is built on the first call.
  std::pair<const Referrer*, const Referrer*> referrers(InstanceIndex i) const;
  // The reverse index of what instances of `source_types` (subtypes count)
  // refer to. Built on the first call for a list of types and kept, like
  // the full index, for the model's lifetime; safe from several threads.
  const ReferrerIndex& referrers_from(const std::vector<EntityType>& source_types) const;

 private:
  Model();
  friend struct Opener;

  void build_type_buckets() const;
  void build_referrers() const;
  void build_global_ids() const;
  // Calls found(target id, position) for each reference in instance i's
  // parameters.
  template <class F>
  void for_each_reference(InstanceIndex i, F&& found) const;

  std::string path_;
  Header header_;
  const Schema* schema_ = nullptr;
  const char* data_ = nullptr;
  std::uint64_t size_ = 0;
  std::string owned_;  // bytes of an in-memory open
  void* mapping_ = nullptr;
  std::size_t mapping_size_ = 0;

  // Instances in ascending id order: where_[i] is offset << 16 | file type.
  // Their ids are ids_[i], or first_id_ + i when the ids run without gaps
  // (ids_ is then empty: most files need no table of ids at all).
  std::vector<std::uint64_t> where_;
  std::vector<std::uint64_t> ids_;
  std::uint64_t first_id_ = 0;
  std::vector<std::uint32_t> dense_;  // id -> index + 1, when ids are dense but not gapless
  std::vector<FileType> types_;
  std::vector<SkippedInstance> skipped_;

  mutable std::once_flag buckets_once_;
  mutable std::vector<std::uint32_t> bucket_start_;  // per file type, into bucket_items_
  mutable std::vector<InstanceIndex> bucket_items_;

  mutable std::once_flag referrers_once_;
  mutable std::vector<std::uint32_t> referrer_start_;  // per instance, into referrer_items_
  mutable std::vector<Referrer> referrer_items_;

  mutable std::mutex partial_referrers_mutex_;
  mutable std::vector<std::pair<std::vector<EntityType>, std::unique_ptr<ReferrerIndex>>> partial_referrers_;

  mutable std::once_flag global_ids_once_;
  mutable std::vector<std::pair<std::string, InstanceIndex>> global_ids_;  // sorted
};

}  // namespace tessra::reader
