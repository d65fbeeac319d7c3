// Entities, entity collections, attribute collections and attributes.
#include <new>
#include <string>

#include "collection.h"
#include "design_object.h"
#include "value_writer.h"

namespace tessra::server {

using reader::AttributeInfo;
using reader::EntityType;
using reader::Value;

namespace {

// Answered by QueryInterface only to recognise entity objects of this
// component among the objects a caller hands in.
// {5C0B1E52-8D43-4A47-9E61-2F0C4B7A9D13}
const IID kEntityObjectIID = {
    0x5c0b1e52, 0x8d43, 0x4a47, {0x9e, 0x61, 0x2f, 0x0c, 0x4b, 0x7a, 0x9d, 0x13}};

// Uses nothrow new, so an allocation failure yields null instead of throwing. answer_object then
// passes that null on as a null object.
template <class T, class... A>
IDispatch* make(A&&... args) {
  return new (std::nothrow) T(std::forward<A>(args)...);
}

// ---------------------------------------------------------------------------
// Entity
// ---------------------------------------------------------------------------

enum : DISPID {
  // Ids start at 1 and follow the table order below.
  kAttributes = 1,
  kGetUsedIn,
  kGUID,
  kIsInherit,
  kIsTouched,
  kEntityName,
  kOID,
  kP21ID,
  kEntityType,
};

// Must stay sorted by member_names_ascending, which ignores case: "GetUsedIn" precedes "GUID"
// because 'e' < 'u'. The static_assert below fails the build otherwise.
constexpr Member kEntityMembers[] = {
    {"Attributes", kAttributes},
    {"GetUsedIn", kGetUsedIn},
    {"GUID", kGUID},
    {"IsInherit", kIsInherit},
    {"IsTouched", kIsTouched},
    {"Name", kEntityName},
    {"OID", kOID},
    {"P21ID", kP21ID},
    {"Type", kEntityType},
};
constexpr MemberTable kEntityTable(kEntityMembers);
static_assert(kEntityTable.sorted(), "member table must be sorted");

// One instance of a design. The counted design_ reference keeps the model alive as long as this
// object is.
class EntityObject final : public DispatchObject {
 public:
  EntityObject(DesignObject* design, InstanceIndex i)
      : DispatchObject(kEntityTable), design_(Ref<DesignObject>::share(design)), index_(i) {}

  DesignObject* design() const { return design_.get(); }
  InstanceIndex index() const { return index_; }

  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    // Hands back the object itself under the private IID, so entity_of can cast the pointer
    // straight to EntityObject. A reference is taken, as QueryInterface requires.
    if (ppv && riid == kEntityObjectIID) {
      AddRef();
      *ppv = this;
      return S_OK;
    }
    return DispatchObject::QueryInterface(riid, ppv);
  }

 protected:
  HRESULT invoke(DISPID id, Call& call) override {
    const reader::Model& model = design_->model();
    HRESULT hr;
    switch (id) {
      case kP21ID: {
        if (FAILED(hr = call.expect_get())) return hr;
        // The instance number written in the file for this instance.
        uint64_t n = model.id(index_);
        // Instance numbers beyond the 32-bit answer are refused rather than
        // cut short; "OID" gives them in full.
        if (n > static_cast<uint64_t>(INT32_MAX)) return DISP_E_OVERFLOW;
        return call.answer_i4(static_cast<int32_t>(n));
      }
      case kOID:
        if (FAILED(hr = call.expect_get())) return hr;
        // For example, instance 42 answers "#42".
        return call.answer_text("#" + std::to_string(model.id(index_)));
      case kGUID:
      // GUID and Name share this path. The attribute position depends on the file type, and -1
      // means the type has none. text_at's result is not checked, so the answer is `text` as
      // text_at leaves it, starting empty.
      case kEntityName: {
        if (FAILED(hr = call.expect_get())) return hr;
        uint16_t t = model.file_type_index(index_);
        int pos = id == kGUID ? design_->global_id_position(t) : design_->name_position(t);
        std::string text;
        design_->text_at(index_, pos, &text);
        return call.answer_text(text);
      }
      case kEntityType:
        if (FAILED(hr = call.expect_get())) return hr;
        return call.answer_text(model.type_name(index_));
      case kIsTouched:
        if (FAILED(hr = call.expect_get())) return hr;
        // Always answers false; no member here changes the model.
        return call.answer_bool(false);
      case kAttributes:
        if (FAILED(hr = call.expect_get())) return hr;
        return call.answer_object(new_attribute_collection(design_.get(), index_));
      case kIsInherit: {
        std::u16string_view type;
        if (FAILED(hr = call.sole_text(&type))) return hr;
        return call.answer_bool(design_->is_kind_of(index_, utf8_text(type)));
      }
      case kGetUsedIn:
        return used_in(call);
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  // GetUsedIn(type, attribute) lists the instances that refer to this one. They are filtered by
  // kind ("*" for any) and, when attribute is non-empty, to references made from that attribute's
  // position. `positions` caches the position per file type: -2 means not looked up yet, -1 means
  // the type lacks the attribute.
  HRESULT used_in(Call& call) {
    HRESULT hr = call.expect(2, 2);
    if (FAILED(hr)) return hr;
    std::u16string_view type, attribute;
    if (FAILED(hr = call.text(0, &type)) || FAILED(hr = call.text(1, &attribute))) return hr;
    const reader::Model& model = design_->model();
    std::string type_name = utf8_text(type), attribute_name = utf8_text(attribute);
    bool any_type = type_name == "*";
    std::vector<int> positions(model.file_types().size(), -2);
    std::vector<InstanceIndex> found;
    auto [begin, end] = model.referrers(index_);
    for (const reader::Referrer* r = begin; r != end; ++r) {
      // Consecutive referrer entries from the same source are collapsed, so that source is listed
      // once.
      if (!found.empty() && found.back() == r->source) continue;
      if (!any_type && !design_->is_kind_of(r->source, type_name)) continue;
      if (!attribute_name.empty()) {
        uint16_t t = model.file_type_index(r->source);
        if (positions[t] == -2) {
          EntityType e = model.file_types()[t].entity;
          // For example, if the file type's entity has the attribute at position 3, only referrers
          // with position 3 pass. Types with no schema entity get -1 and are always skipped.
          positions[t] = e.valid() ? e.find_attribute(attribute_name) : -1;
        }
        if (positions[t] < 0 || static_cast<uint32_t>(positions[t]) != r->position) continue;
      }
      found.push_back(r->source);
    }
    return call.answer_object(new_entity_collection(design_.get(), std::move(found)));
  }

  Ref<DesignObject> design_;
  InstanceIndex index_;
};

// ---------------------------------------------------------------------------
// Entity collection
// ---------------------------------------------------------------------------

enum : DISPID { kCount = 1, kFindObjects, kItem };

// "_NewEnum" sorts first because '_' (95) is below every lowered letter.
constexpr Member kEntityCollectionMembers[] = {{"_NewEnum", DISPID_NEWENUM},
                                               {"Count", kCount},
                                               {"FindObjects", kFindObjects},
                                               {"Item", kItem}};
constexpr MemberTable kEntityCollectionTable(kEntityCollectionMembers);
static_assert(kEntityCollectionTable.sorted(), "member table must be sorted");

// Count is answered as a 32-bit signed value, so counts are capped at INT32_MAX to keep that cast
// from turning negative.
ULONG clamp_count(size_t n) { return n > INT32_MAX ? INT32_MAX : static_cast<ULONG>(n); }

class EntityCollection final : public CollectionObject {
 public:
  EntityCollection(DesignObject* design, std::vector<InstanceIndex> members)
      : CollectionObject(kEntityCollectionTable),
        design_(Ref<DesignObject>::share(design)),
        members_(std::move(members)) {}

  ULONG count() const override { return clamp_count(members_.size()); }
  HRESULT item(ULONG index, VARIANT* out) override {
    out->vt = VT_DISPATCH;
    // A kNoInstance member yields a null object here.
    out->pdispVal = new_entity(design_.get(), members_[index]);
    return S_OK;
  }

 protected:
  HRESULT invoke(DISPID id, Call& call) override {
    HRESULT hr;
    switch (id) {
      case DISPID_NEWENUM:
        return answer_enumerator(call);
      case kCount:
        if (FAILED(hr = call.expect_get())) return hr;
        return call.answer_i4(static_cast<int32_t>(count()));
      case kItem:
        return item_of(call);
      case kFindObjects: {
        std::u16string_view type;
        if (FAILED(hr = call.sole_text(&type))) return hr;
        std::string name = utf8_text(type);
        std::vector<InstanceIndex> found;
        // Keeps the members' order and drops kNoInstance entries; "*" keeps every other entry.
        for (InstanceIndex i : members_) {
          if (i != kNoInstance && (name == "*" || design_->is_kind_of(i, name))) found.push_back(i);
        }
        return call.answer_object(new_entity_collection(design_.get(), std::move(found)));
      }
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  // A text argument is looked up by GlobalId, then by Name, and no match answers a null object. An
  // integer argument is 1-based. With three members, Item(3) gives members_[2], while Item(0) and
  // Item(4) give DISP_E_BADINDEX.
  HRESULT item_of(Call& call) {
    HRESULT hr = call.expect(1, 1);
    if (FAILED(hr)) return hr;
    const VARIANT& arg = call.arg(0);
    if (arg.vt == VT_BSTR || arg.vt == (VT_BYREF | VT_BSTR)) {
      std::u16string_view text;
      if (FAILED(hr = call.text(0, &text))) return hr;
      return call.answer_object(new_entity(design_.get(), find_named(utf8_text(text))));
    }
    int32_t n;
    if (FAILED(hr = call.integer(0, &n))) return hr;
    if (n < 1 || static_cast<size_t>(n) > members_.size()) return DISP_E_BADINDEX;
    return call.answer_object(new_entity(design_.get(), members_[static_cast<size_t>(n) - 1]));
  }

  // The first member whose GlobalId equals the text, else the first whose
  // Name does.
  InstanceIndex find_named(const std::string& text) const {
    const reader::Model& model = design_->model();
    // The buffer is reused for every member, so it is allocated only once.
    std::string found;
    // The GlobalId pass covers all members first, so a GlobalId match anywhere wins over an
    // earlier Name match.
    for (bool by_name : {false, true}) {
      for (InstanceIndex i : members_) {
        if (i == kNoInstance) continue;
        uint16_t t = model.file_type_index(i);
        int pos = by_name ? design_->name_position(t) : design_->global_id_position(t);
        if (pos >= 0 && design_->text_at(i, pos, &found) && found == text) return i;
      }
    }
    return kNoInstance;
  }

  Ref<DesignObject> design_;
  std::vector<InstanceIndex> members_;
};

// ---------------------------------------------------------------------------
// Attribute collection
// ---------------------------------------------------------------------------

constexpr Member kAttributeCollectionMembers[] = {
    {"_NewEnum", DISPID_NEWENUM}, {"Count", kCount}, {"Item", kItem}};
constexpr MemberTable kAttributeCollectionTable(kAttributeCollectionMembers);
static_assert(kAttributeCollectionTable.sorted(), "member table must be sorted");

// The definition of a type that a file's declared schema lacks (files do
// carry records of types from other schemas): the type of that name in the
// other schemas the reader knows, when every one that has it gives it the
// same attributes in the same order; else none.
EntityType foreign_definition(std::string_view name) {
  // Starts invalid; the first schema that defines the type sets it, and each later one must agree.
  EntityType found;
  for (reader::SchemaId id : {reader::SchemaId::Ifc2x3, reader::SchemaId::Ifc2x2,
                              reader::SchemaId::Ifc2x, reader::SchemaId::Ifc20Longform}) {
    const EntityType e = reader::Schema::get(id).find_entity(name);
    if (!e.valid()) continue;
    // A schema that has the type without a known attribute order makes the definition unusable.
    if (!e.attributes_known()) return EntityType();
    if (!found.valid()) {
      found = e;
      continue;
    }
    // If any two schemas differ in attribute count or in any attribute name, there is no usable
    // definition.
    if (e.attribute_count() != found.attribute_count()) return EntityType();
    for (size_t k = 0; k < e.attribute_count(); ++k) {
      if (e.attribute(k).name != found.attribute(k).name) return EntityType();
    }
  }
  return found;
}

// The attributes an instance exposes: the explicit attributes of its type
// whose positions are established (all of them where the order of the type
// is fully known). A record of a type its declared schema lacks is read by
// the definition the other schemas agree on; in a file of a schema the
// reader does not know, nothing is exposed.
EntityType exposed_type(const reader::Model& model, InstanceIndex i) {
  EntityType e = model.entity_type(i);
  if (e.valid()) return e;
  // If the file's schema is unknown, nothing is exposed.
  if (!model.schema()) return EntityType();
  return foreign_definition(model.file_type(i).name);
}

// The exposed type is resolved once at construction, so Count and Item always agree.
class AttributeCollection final : public CollectionObject {
 public:
  AttributeCollection(DesignObject* design, InstanceIndex i)
      : CollectionObject(kAttributeCollectionTable),
        design_(Ref<DesignObject>::share(design)),
        index_(i),
        type_(exposed_type(design->model(), i)) {}

  // An instance without an exposed type has no attributes.
  ULONG count() const override { return type_.valid() ? clamp_count(type_.attribute_count()) : 0; }
  HRESULT item(ULONG index, VARIANT* out) override {
    out->vt = VT_DISPATCH;
    out->pdispVal = new_attribute(design_.get(), index_, static_cast<uint16_t>(index));
    return out->pdispVal ? S_OK : E_OUTOFMEMORY;
  }

 protected:
  HRESULT invoke(DISPID id, Call& call) override {
    HRESULT hr;
    switch (id) {
      case DISPID_NEWENUM:
        return answer_enumerator(call);
      case kCount:
        if (FAILED(hr = call.expect_get())) return hr;
        return call.answer_i4(static_cast<int32_t>(count()));
      case kItem: {
        if (FAILED(hr = call.expect(1, 1))) return hr;
        const VARIANT& arg = call.arg(0);
        int position = -1;
        // Names are matched by find_attribute. Numbers are 0-based, unlike entity collections:
        // Item(0) is the first attribute.
        if (arg.vt == VT_BSTR || arg.vt == (VT_BYREF | VT_BSTR)) {
          std::u16string_view name;
          if (FAILED(hr = call.text(0, &name))) return hr;
          if (type_.valid()) position = type_.find_attribute(utf8_text(name));
        } else {
          int32_t n;
          if (FAILED(hr = call.integer(0, &n))) return hr;
          if (n >= 0 && static_cast<ULONG>(n) < count()) position = n;
        }
        // Unknown names and out-of-range numbers answer a null object, not an error.
        if (position < 0) return call.answer_object(nullptr);
        return call.answer_object(
            new_attribute(design_.get(), index_, static_cast<uint16_t>(position)));
      }
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  Ref<DesignObject> design_;
  InstanceIndex index_;
  EntityType type_;
};

// ---------------------------------------------------------------------------
// Attribute
// ---------------------------------------------------------------------------

enum : DISPID {
  kAggNodeType = 1,
  kGetSelectItemType,
  kGetSelectType,
  kIsNull,
  kAttributeName,
  kNodeType,
  kSize,
  kAttributeType,
  kValue,
};

constexpr Member kAttributeMembers[] = {
    {"AggNodeType", kAggNodeType},
    {"GetSelectItemType", kGetSelectItemType},
    {"GetSelectType", kGetSelectType},
    {"IsNull", kIsNull},
    {"Name", kAttributeName},
    {"NodeType", kNodeType},
    {"Size", kSize},
    {"Type", kAttributeType},
    {"Value", kValue},
};
constexpr MemberTable kAttributeTable(kAttributeMembers);
static_assert(kAttributeTable.sorted(), "member table must be sorted");

class AttributeObject final : public DispatchObject {
 public:
  AttributeObject(DesignObject* design, InstanceIndex i, uint16_t position)
      : DispatchObject(kAttributeTable),
        design_(Ref<DesignObject>::share(design)),
        index_(i),
        position_(position),
        info_(exposed_type(design->model(), i).attribute(position)) {}

 protected:
  HRESULT invoke(DISPID id, Call& call) override {
    HRESULT hr;
    // GetSelectItemType takes exactly one argument. Every other member takes none and refuses
    // puts.
    if (id == kGetSelectItemType) {
      if (FAILED(hr = call.expect(1, 1))) return hr;
    } else if (FAILED(hr = call.expect_get())) {
      return hr;
    }
    switch (id) {
      // Name and Type come from the schema information alone, without decoding the record.
      case kAttributeName:
        return call.answer_text(info_.name);
      case kAttributeType:
        return call.answer_text(info_.type.name());
      default:
        break;
    }
    // Borrows a decoded record from the per-thread cache. If decoding fails, v keeps its default
    // value.
    DecodedRecord record(*design_.get(), index_);
    Value v;
    // A derived attribute holds nothing, whatever the file writes there.
    if (!info_.derived && record.ok()) v = record[position_];
    ValueWriter writer(design_.get());
    switch (id) {
      case kValue: {
        VARIANT out;
        VariantInit(&out);
        // The writer fills a local VARIANT, which is cleared on failure or moved into the result
        // on success.
        if (FAILED(hr = writer.write(v, info_.type, &out, nullptr))) {
          VariantClear(&out);
          return hr;
        }
        return call.answer(&out);
      }
      case kNodeType:
      case kAggNodeType: {
        NodeKinds kinds;
        // With no output VARIANT, the writer only classifies the value into node kinds.
        writer.write(v, info_.type, nullptr, &kinds);
        return call.answer_i4(id == kNodeType ? kinds.node : kinds.agg);
      }
      case kSize:
        return call.answer_i4(ValueWriter::size(v));
      case kIsNull:
        return call.answer_bool(v.is_null());
      case kGetSelectType:
        return call.answer_text(writer.type_name(v, info_.type));
      // GetSelectItemType(n) is 1-based. A typed wrapper is unwrapped first. A value that is not a
      // list answers its own type name. For a list of three, n = 2 names held.at(1), using the
      // element type of the declared aggregate where there is one, else an invalid TypeInfo.
      case kGetSelectItemType: {
        int32_t n;
        if (FAILED(hr = call.integer(0, &n))) return hr;
        if (n < 1 || n > ValueWriter::size(v)) return DISP_E_BADINDEX;
        Value held = v.kind() == reader::ValueKind::Typed ? v.inner() : v;
        if (held.kind() != reader::ValueKind::List)
          return call.answer_text(writer.type_name(v, info_.type));
        reader::TypeInfo element = base_type(info_.type);
        element =
            element.valid() && element.is_aggregate() ? element.element() : reader::TypeInfo();
        return call.answer_text(writer.type_name(held.at(static_cast<size_t>(n) - 1), element));
      }
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  Ref<DesignObject> design_;
  InstanceIndex index_;
  size_t position_;
  AttributeInfo info_;
};

}  // namespace

IDispatch* new_entity(DesignObject* design, InstanceIndex i) {
  // kNoInstance answers a null object instead of an entity.
  return i == kNoInstance ? nullptr : make<EntityObject>(design, i);
}

IDispatch* new_entity_collection(DesignObject* design, std::vector<InstanceIndex> members) {
  return make<EntityCollection>(design, std::move(members));
}

IDispatch* new_attribute_collection(DesignObject* design, InstanceIndex i) {
  return make<AttributeCollection>(design, i);
}

IDispatch* new_attribute(DesignObject* design, InstanceIndex i, uint16_t position) {
  return make<AttributeObject>(design, i, position);
}

// Recognises entity objects by the private IID and casts back to EntityObject. The reference taken
// by QueryInterface is released at once, so the design pointer is handed out without a reference
// of its own.
bool entity_of(IDispatch* object, DesignObject** design, InstanceIndex* i) {
  void* p = nullptr;
  if (!object || FAILED(object->QueryInterface(kEntityObjectIID, &p)) || !p) return false;
  auto* entity = static_cast<EntityObject*>(p);
  *design = entity->design();
  *i = entity->index();
  entity->Release();
  return true;
}

}  // namespace tessra::server
