// The design object: one opened model file, and the state every object
// reached from it shares. Entities, collections and attributes each hold a
// counted reference to their design, so a design lives while any of them
// does.
#ifndef TESSRA_SERVER_DESIGN_OBJECT_H
#define TESSRA_SERVER_DESIGN_OBJECT_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "dispatch_object.h"
#include "tessra/reader/model.h"

namespace tessra::server {

using reader::InstanceIndex;
using reader::kNoInstance;

// Opens `path` (UTF-8) with the reader; strict refuses files with instances
// that cannot be read. On success *out is a new design object; on failure
// `error` describes the cause and `scode` classifies it (E_ABORT when
// `cancel` was set during the open).
bool open_design(const std::string& path, bool strict, const std::atomic<bool>* cancel,
                 IDispatch** out, std::string* error, SCODE* scode);

class DesignObject final : public DispatchObject {
 public:
  DesignObject(std::unique_ptr<reader::Model> model, std::string directory);

  // When `object` is a design object of this component: the design, with
  // one reference taken for the caller; else null.
  static DesignObject* from(IDispatch* object);
  HRESULT QueryInterface(REFIID riid, void** ppv) override;

  const reader::Model& model() const { return *model_; }
  // Distinguishes this design from every other one of the process, also
  // from designs opened later at the same address.
  uint64_t serial() const { return serial_; }

  // Position of the attribute "GlobalId" / "Name" in instances of file
  // type `t`, or -1 when the type has none.
  int global_id_position(uint16_t file_type) const;
  int name_position(uint16_t file_type) const;

  // Instances of an entity type named without regard to case, and of its
  // subtypes, ascending; "*" names every instance. Names the schema does
  // not know match instances whose file type has that name.
  std::vector<InstanceIndex> instances_of(std::string_view type_name) const;
  // True when instance i is of the named type or one of its subtypes.
  bool is_kind_of(InstanceIndex i, std::string_view type_name) const;

  // The text of a String parameter of instance i at `position`, into `out`;
  // false when the instance has no text there.
  bool text_at(InstanceIndex i, int position, std::string* out) const;

 protected:
  HRESULT invoke(DISPID id, Call& call) override;

 private:
  void build_positions() const;
  HRESULT find_objects_by_value(Call& call);
  HRESULT entity_type_names(Call& call);

  std::unique_ptr<reader::Model> model_;
  uint64_t serial_;
  std::string directory_;
  mutable std::once_flag positions_once_;
  mutable std::vector<int16_t> global_id_pos_;  // per file type
  mutable std::vector<int16_t> name_pos_;
};

// The decoded parameters of one instance, borrowed from a small per-thread
// cache: reading several attributes of one instance (a value, then its node
// type; GlobalId, then Name) decodes it once, and nothing is allocated once
// the cache has warmed up. Records in use are out of the cache, so leases
// nest safely.
class DecodedRecord {
 public:
  DecodedRecord(const DesignObject& design, InstanceIndex i);
  ~DecodedRecord();
  DecodedRecord(const DecodedRecord&) = delete;
  DecodedRecord& operator=(const DecodedRecord&) = delete;
  // False when the instance could not be decoded.
  bool ok() const { return ok_; }
  const reader::Record& operator*() const { return *record_; }
  reader::Value operator[](size_t position) const { return (*record_)[position]; }

 private:
  uint64_t serial_;
  InstanceIndex index_;
  reader::Record* record_;
  bool ok_;
};

// Text of a call argument as UTF-8, for names and values compared with the
// file's text.
std::string utf8_text(std::u16string_view text);

// Objects reached from a design. Each holds a reference to the design.
// A new entity object, or nullptr for kNoInstance (a null object).
IDispatch* new_entity(DesignObject* design, InstanceIndex i);
IDispatch* new_entity_collection(DesignObject* design, std::vector<InstanceIndex> members);
IDispatch* new_attribute_collection(DesignObject* design, InstanceIndex i);
IDispatch* new_attribute(DesignObject* design, InstanceIndex i, uint16_t position);
// When `object` is an entity object of this component: its design and
// instance.
bool entity_of(IDispatch* object, DesignObject** design, InstanceIndex* i);

}  // namespace tessra::server

#endif  // TESSRA_SERVER_DESIGN_OBJECT_H
