/*
 * Answers Automation calls about one opened reader model: invoke maps each DISPID of the sorted
 * member table to header texts, type lists, searches and the reader's skipped records. Searches
 * decode instances through DecodedRecord, which borrows reader::Record buffers from a small
 * per-thread cache keyed by design serial and instance index, so repeated lookups of one instance
 * on a thread decode it once. The positions of the GlobalId and Name attributes are found once per
 * file type. open_design opens a file, records its directory and hands out the new object.
 */
#include "design_object.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <numeric>

#include "tessra/reader/schema.h"

namespace tessra::server {

using reader::EntityType;
using reader::Logical;
using reader::Model;
using reader::Value;
using reader::ValueKind;

namespace {

// DISPIDs are numbered from 1 in declaration order, so inserting a name renumbers every member
// after it.
enum : DISPID {
  kCountEntities = 1,
  kEntityTypeNames,
  kFileAuthor,
  kFileAuthorisation,
  kFileDescription,
  kFileDirectory,
  kFileImplementationLevel,
  kFileOrganization,
  kFileOriginatingSystem,
  kFilePreprocessorVersion,
  kFileTimeStamp,
  kFindObject,
  kFindObjectByName,
  kFindObjectByP21Id,
  kFindObjects,
  kFindObjectsByValue,
  kName,
  kSchemaName,
  kSkippedCount,
  kSkippedRecords,
};

// Kept in the alphabetical order of the names, checked below at compile time; a new member goes in
// its sorted place.
constexpr Member kMembers[] = {
    {"CountEntities", kCountEntities},
    {"EntityTypeNames", kEntityTypeNames},
    {"FileAuthor", kFileAuthor},
    {"FileAuthorisation", kFileAuthorisation},
    {"FileDescription", kFileDescription},
    {"FileDirectory", kFileDirectory},
    {"FileImplementationLevel", kFileImplementationLevel},
    {"FileOrganization", kFileOrganization},
    {"FileOriginatingSystem", kFileOriginatingSystem},
    {"FilePreprocessorVersion", kFilePreprocessorVersion},
    {"FileTimeStamp", kFileTimeStamp},
    {"FindObject", kFindObject},
    {"FindObjectByName", kFindObjectByName},
    {"FindObjectByP21Id", kFindObjectByP21Id},
    {"FindObjects", kFindObjects},
    {"FindObjectsByValue", kFindObjectsByValue},
    {"Name", kName},
    {"SchemaName", kSchemaName},
    {"SkippedCount", kSkippedCount},
    {"SkippedRecords", kSkippedRecords},
};
constexpr MemberTable kTable(kMembers);
static_assert(kTable.sorted(), "member table must be sorted");

// Answers a one-dimensional BSTR array indexed from 0. The slots are written straight through
// pvData; if a string cannot be allocated, destroying the array frees the strings already made.
HRESULT answer_texts(Call& call, const std::vector<std::string_view>& texts) {
  SAFEARRAY* array = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(texts.size()));
  if (!array) return E_OUTOFMEMORY;
  BSTR* slots = static_cast<BSTR*>(array->pvData);
  for (size_t i = 0; i < texts.size(); ++i) {
    slots[i] = make_bstr(texts[i]);
    if (!slots[i]) {
      SafeArrayDestroy(array);
      return E_OUTOFMEMORY;
    }
  }
  VARIANT v;
  v.vt = VT_ARRAY | VT_BSTR;
  v.parray = array;
  return call.answer(&v);
}

HRESULT answer_texts(Call& call, const std::vector<std::string>& texts) {
  // The views point into texts, which outlives the inner call.
  return answer_texts(call, std::vector<std::string_view>(texts.begin(), texts.end()));
}

// Next code point of UTF-8 text (invalid bytes read as themselves).
char32_t next_code_point(std::string_view s, size_t* i) {
  // Example: bytes C3 A9 give extra 1 and cp 0x03, then (0x03 << 6) | 0x29 = 0xE9. A missing or
  // wrong continuation byte returns the lead byte as its own code point, with *i left past the
  // bytes read so far.
  unsigned char c = static_cast<unsigned char>(s[(*i)++]);
  int extra = c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : 0;
  char32_t cp = extra == 3 ? c & 0x07 : extra == 2 ? c & 0x0F : extra == 1 ? c & 0x1F : c;
  for (int k = 0; k < extra; ++k) {
    if (*i >= s.size() || (static_cast<unsigned char>(s[*i]) & 0xC0) != 0x80) return c;
    cp = (cp << 6) | (static_cast<unsigned char>(s[(*i)++]) & 0x3F);
  }
  return cp;
}

// Folds the letter case of ASCII and Latin-1 letters.
char32_t fold(char32_t c) {
  // A-Z and 0xC0-0xDE move up by 32 to their lower-case forms; 0xD7, the multiplication sign, is
  // not a letter and stays.
  if ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 32;
  return c;
}

bool equal_text(std::string_view a, std::string_view b, bool ignore_case) {
  if (!ignore_case) return a == b;
  size_t i = 0, j = 0;
  // Compares code point by code point; both texts must end together, so a text that is a folded
  // prefix of the other is unequal.
  while (i < a.size() && j < b.size()) {
    if (fold(next_code_point(a, &i)) != fold(next_code_point(b, &j))) return false;
  }
  return i == a.size() && j == b.size();
}

// What "FindObjectsByValue" looks for.
struct Needle {
  // kind selects which of the fields below a match reads; integral marks a needle given as an
  // integer, whose value is held in both integer and number.
  enum Kind { Text, Number, Boolean, Null, Entity } kind = Null;
  std::string text;
  bool ignore_case = false;
  bool integral = false;
  int64_t integer = 0;
  double number = 0;
  bool boolean = false;
  const DesignObject* design = nullptr;
  InstanceIndex target = kNoInstance;
};

// Missing, unset and derived values match only a null needle; typed values are unwrapped, and
// lists match when any member does, at any depth. Numbers compare across kinds: an integer needle
// 3 matches INTEGER 3 exactly and REAL 3.0 through number, while a real needle 2.0 matches INTEGER
// 2 after conversion to double.
bool matches(const Model& model, Value v, const Needle& n) {
  switch (v.kind()) {
    case ValueKind::Missing:
    case ValueKind::Unset:
    case ValueKind::Derived:
      return n.kind == Needle::Null;
    case ValueKind::Typed:
      return matches(model, v.inner(), n);
    case ValueKind::List:
      for (Value m = v.first(); !m.is_missing(); m = m.next_sibling())
        if (matches(model, m, n)) return true;
      return false;
    case ValueKind::String:
      return n.kind == Needle::Text && equal_text(v.text(), n.text, n.ignore_case);
    case ValueKind::Enumeration:
      if (n.kind == Needle::Text) return equal_text(v.raw(), n.text, n.ignore_case);
      if (n.kind == Needle::Boolean) {
        auto l = v.logical();
        // An unknown logical matches neither true nor false.
        return l && *l != Logical::Unknown && (*l == Logical::True) == n.boolean;
      }
      return false;
    case ValueKind::Integer:
      if (n.kind != Needle::Number) return false;
      return n.integral ? v.integer() == n.integer : static_cast<double>(v.integer()) == n.number;
    case ValueKind::Real:
      return n.kind == Needle::Number && v.real() == n.number;
    case ValueKind::Reference:
      // A reference matches when it resolves to the needle's instance.
      return n.kind == Needle::Entity && model.resolve(v) == n.target;
    case ValueKind::Binary:
      return false;
  }
  return false;
}

// The first `limit` records the reader left out, four texts each: instance
// number, byte offset, line and reason (numbers as decimal text, so that
// 64-bit values arrive whole).
HRESULT skipped_records(Call& call, const std::vector<reader::SkippedInstance>& skipped) {
  int32_t limit;
  HRESULT hr = call.sole_integer(&limit);
  if (FAILED(hr)) return hr;
  if (limit < 0) return call.fail("SkippedRecords takes a count of 0 or more");
  // Example: 3 skipped records and a limit of 10 give n = 3 and 12 texts; a null reason becomes
  // the empty text.
  const size_t n = std::min(skipped.size(), static_cast<size_t>(limit));
  std::vector<std::string> texts;
  texts.reserve(n * 4);
  for (size_t i = 0; i < n; ++i) {
    texts.push_back(std::to_string(skipped[i].id));
    texts.push_back(std::to_string(skipped[i].offset));
    texts.push_back(std::to_string(skipped[i].line));
    texts.emplace_back(skipped[i].reason ? skipped[i].reason : "");
  }
  return answer_texts(call, texts);
}

}  // namespace

// ---------------------------------------------------------------------------
// Helpers shared by the objects of a design
// ---------------------------------------------------------------------------

std::string utf8_text(std::u16string_view text) {
  std::string s;
  s.reserve(text.size());
  // ASCII text is copied one unit at a time; at the first non-ASCII unit the loop stops and the
  // whole text is converted by WideCharToMultiByte, whose first call measures and second fills. A
  // failed conversion answers the empty string.
  bool ascii = true;
  for (char16_t c : text) {
    if (c >= 0x80) {
      ascii = false;
      break;
    }
    s += static_cast<char>(c);
  }
  if (ascii) return s;
  int len = static_cast<int>(text.size());
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), len, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  // assign replaces the ASCII prefix copied above.
  s.assign(static_cast<size_t>(n), '\0');
  n = WideCharToMultiByte(CP_UTF8, 0, text.data(), len, s.data(), n, nullptr, nullptr);
  s.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return s;
}

namespace {

// One cache slot; serial 0 marks a buffer kept only for reuse, since design serials start at 1.
struct CachedRecord {
  uint64_t serial = 0;  // 0: holds no decoded instance
  InstanceIndex index = kNoInstance;
  std::unique_ptr<reader::Record> record;
};

// Most recently used first.
constexpr size_t kCachedRecords = 8;
// Per thread, so it needs no locking; entries are keyed by design serial rather than by address,
// which a later design could reuse.
thread_local std::vector<CachedRecord> t_records;

std::atomic<uint64_t> g_design_serial{0};

}  // namespace

DecodedRecord::DecodedRecord(const DesignObject& design, InstanceIndex i)
    : serial_(design.serial()), index_(i) {
  // A hit takes the record out of the cache, so nested DecodedRecords of one instance never share
  // a buffer; the destructor puts it back at the front.
  for (auto it = t_records.begin(); it != t_records.end(); ++it) {
    if (it->serial == serial_ && it->index == i) {
      record_ = it->record.release();
      t_records.erase(it);
      ok_ = true;
      return;
    }
  }
  // On a miss with a full cache the least recently used buffer is reused, and decode overwrites
  // it.
  if (t_records.size() >= kCachedRecords) {
    record_ = t_records.back().record.release();
    t_records.pop_back();
  } else {
    record_ = new reader::Record();
  }
  ok_ = design.model().decode(i, *record_);
}

DecodedRecord::~DecodedRecord() {
  // A failed decode is stored with serial 0, so its buffer is reused but never served as a hit.
  // The last slot is dropped when nested records have refilled the cache.
  CachedRecord entry{ok_ ? serial_ : 0, index_, std::unique_ptr<reader::Record>(record_)};
  if (t_records.size() >= kCachedRecords) t_records.pop_back();
  t_records.insert(t_records.begin(), std::move(entry));
}

// ---------------------------------------------------------------------------
// DesignObject
// ---------------------------------------------------------------------------

DesignObject::DesignObject(std::unique_ptr<reader::Model> model, std::string directory)
    : DispatchObject(kTable),
      model_(std::move(model)),
      serial_(g_design_serial.fetch_add(1, std::memory_order_relaxed) + 1),
      directory_(std::move(directory)) {}

namespace {
// Answered by QueryInterface only to recognise design objects of this
// component (a private interface: the object itself).
const IID kDesignObjectIID = {
    0x7d2e4a61, 0x3b9c, 0x4f05, {0x8a, 0x17, 0x6e, 0x52, 0xc1, 0x0b, 0x94, 0x3d}};
}  // namespace

HRESULT DesignObject::QueryInterface(REFIID riid, void** ppv) {
  // The private IID yields the object itself with a reference added, so from() can tell this
  // component's designs from any other IDispatch.
  if (ppv && riid == kDesignObjectIID) {
    *ppv = this;
    AddRef();
    return S_OK;
  }
  return DispatchObject::QueryInterface(riid, ppv);
}

// The returned pointer carries the reference added by QueryInterface, which the caller releases;
// null for a null or foreign object.
DesignObject* DesignObject::from(IDispatch* object) {
  void* p = nullptr;
  if (!object || FAILED(object->QueryInterface(kDesignObjectIID, &p))) return nullptr;
  return static_cast<DesignObject*>(p);
}

void DesignObject::build_positions() const {
  // call_once lets concurrent callers build the tables once; -1 stays for file types without a
  // valid entity, other entries hold find_attribute's result narrowed to int16_t.
  std::call_once(positions_once_, [this] {
    const auto& types = model_->file_types();
    global_id_pos_.assign(types.size(), -1);
    name_pos_.assign(types.size(), -1);
    for (size_t t = 0; t < types.size(); ++t) {
      EntityType e = types[t].entity;
      if (!e.valid()) continue;
      global_id_pos_[t] = static_cast<int16_t>(e.find_attribute("GlobalId"));
      name_pos_[t] = static_cast<int16_t>(e.find_attribute("Name"));
    }
  });
}

int DesignObject::global_id_position(uint16_t file_type) const {
  build_positions();
  // A file type index beyond the table reads as no position.
  return file_type < global_id_pos_.size() ? global_id_pos_[file_type] : -1;
}

int DesignObject::name_position(uint16_t file_type) const {
  build_positions();
  return file_type < name_pos_.size() ? name_pos_[file_type] : -1;
}

bool DesignObject::text_at(InstanceIndex i, int position, std::string* out) const {
  if (position < 0) return false;
  DecodedRecord record(*this, i);
  if (!record.ok()) return false;
  Value v = record[static_cast<size_t>(position)];
  // One level of defined type is unwrapped; a value that is not a string, or a record that fails
  // to decode, gives false.
  if (v.kind() == ValueKind::Typed) v = v.inner();
  if (v.kind() != ValueKind::String) return false;
  *out = v.text();
  return true;
}

std::vector<InstanceIndex> DesignObject::instances_of(std::string_view type_name) const {
  // "*" lists every instance in index order; a name the schema knows gets the reader's instances
  // of that entity, and any other name falls back to instances_named.
  if (type_name == "*") {
    std::vector<InstanceIndex> all(model_->size());
    std::iota(all.begin(), all.end(), InstanceIndex{0});
    return all;
  }
  if (const reader::Schema* schema = model_->schema()) {
    if (EntityType e = schema->find_entity(type_name)) return model_->instances_of(e, true);
  }
  return model_->instances_named(type_name);
}

bool DesignObject::is_kind_of(InstanceIndex i, std::string_view type_name) const {
  if (const reader::Schema* schema = model_->schema()) {
    if (EntityType e = schema->find_entity(type_name)) {
      EntityType t = model_->entity_type(i);
      return t.valid() && t.is_subtype_of(e);
    }
  }
  // Without a schema entity of that name, the file type's own name is compared, ignoring case.
  return reader::equals_nocase(model_->file_type(i).name, type_name);
}

HRESULT DesignObject::invoke(DISPID id, Call& call) {
  const reader::Header& h = model_->header();
  HRESULT hr;
  switch (id) {
    case kName:
    case kFileAuthorisation:
    case kFileOriginatingSystem:
    case kFilePreprocessorVersion:
    case kFileTimeStamp:
    case kFileImplementationLevel:
    case kSchemaName:
    // Each of these is a read-only property answering one text; kFileDirectory falls to the
    // default branch and answers the directory found by open_design.
    case kFileDirectory: {
      if (FAILED(hr = call.expect_get())) return hr;
      std::string_view text;
      switch (id) {
        case kName:
          text = h.name;
          break;
        case kFileAuthorisation:
          text = h.authorization;
          break;
        case kFileOriginatingSystem:
          text = h.originating_system;
          break;
        case kFilePreprocessorVersion:
          text = h.preprocessor_version;
          break;
        case kFileTimeStamp:
          text = h.time_stamp;
          break;
        case kFileImplementationLevel:
          text = h.implementation_level;
          break;
        case kSchemaName:
          text = model_->schema_name();
          break;
        default:
          text = directory_;
          break;
      }
      return call.answer_text(text);
    }
    case kFileAuthor:
    case kFileDescription:
    case kFileOrganization:
      if (FAILED(hr = call.expect_get())) return hr;
      return answer_texts(call, id == kFileAuthor        ? h.author
                                : id == kFileDescription ? h.description
                                                         : h.organization);
    case kFindObjects:
    case kCountEntities: {
      std::u16string_view type;
      if (FAILED(hr = call.sole_text(&type))) return hr;
      std::vector<InstanceIndex> found = instances_of(utf8_text(type));
      if (id == kCountEntities) {
        // Counts above INT32_MAX are clamped because the answer is a 32-bit integer.
        return call.answer_i4(found.size() > INT32_MAX ? INT32_MAX
                                                       : static_cast<int32_t>(found.size()));
      }
      return call.answer_object(new_entity_collection(this, std::move(found)));
    }
    case kFindObject: {
      std::u16string_view text;
      if (FAILED(hr = call.sole_text(&text))) return hr;
      return call.answer_object(new_entity(this, model_->find_global_id(utf8_text(text))));
    }
    case kFindObjectByName: {
      std::u16string_view text;
      if (FAILED(hr = call.sole_text(&text))) return hr;
      std::string name = utf8_text(text), found;
      // Linear scan: each instance whose type has a Name attribute is decoded until the first
      // exact, case-sensitive match.
      for (InstanceIndex i = 0; i < model_->size(); ++i) {
        int pos = name_position(model_->file_type_index(i));
        if (pos >= 0 && text_at(i, pos, &found) && found == name)
          return call.answer_object(new_entity(this, i));
      }
      return call.answer_object(nullptr);
    }
    case kFindObjectByP21Id: {
      int32_t n;
      if (FAILED(hr = call.sole_integer(&n))) return hr;
      // Instance numbers of 0 or less are never looked up.
      InstanceIndex i = n > 0 ? model_->find(static_cast<uint64_t>(n)) : kNoInstance;
      return call.answer_object(new_entity(this, i));
    }
    case kFindObjectsByValue:
      return find_objects_by_value(call);
    case kSkippedCount:
      if (FAILED(hr = call.expect_get())) return hr;
      return call.answer_i4(model_->skipped().size() > INT32_MAX
                                ? INT32_MAX
                                : static_cast<int32_t>(model_->skipped().size()));
    case kSkippedRecords:
      return skipped_records(call, model_->skipped());
    case kEntityTypeNames:
      return entity_type_names(call);
    default:
      return DISP_E_MEMBERNOTFOUND;
  }
}

HRESULT DesignObject::find_objects_by_value(Call& call) {
  // Takes exactly four arguments: type name, attribute name, value and option, whose lowest bit
  // turns on case-insensitive text comparison.
  HRESULT hr = call.expect(4, 4);
  if (FAILED(hr)) return hr;
  std::u16string_view type, attribute;
  int32_t option;
  if (FAILED(hr = call.text(0, &type)) || FAILED(hr = call.text(1, &attribute)) ||
      FAILED(hr = call.integer(3, &option)))
    return hr;
  Needle needle;
  needle.ignore_case = (option & 1) != 0;
  const VARIANT& v = call.arg(2);
  // The needle's kind follows the value's variant type: text, real, boolean, null, an entity
  // object, or anything call.integer reads as a 32-bit integer; any other type is a mismatch on
  // argument 2.
  switch (v.vt) {
    case VT_BSTR: {
      std::u16string_view text;
      call.text(2, &text);
      needle.kind = Needle::Text;
      needle.text = utf8_text(text);
      break;
    }
    case VT_R8:
    case VT_R4:
      needle.kind = Needle::Number;
      needle.number = v.vt == VT_R8 ? v.dblVal : v.fltVal;
      break;
    case VT_BOOL:
      needle.kind = Needle::Boolean;
      needle.boolean = v.boolVal != 0;
      break;
    case VT_NULL:
      needle.kind = Needle::Null;
      break;
    case VT_DISPATCH: {
      if (v.pdispVal == nullptr) {
        needle.kind = Needle::Null;
        break;
      }
      DesignObject* design;
      InstanceIndex target;
      if (!entity_of(v.pdispVal, &design, &target)) return call.type_mismatch(2);
      // An entity of another design is referred to by nothing here.
      needle.kind = Needle::Entity;
      needle.target = design == this ? target : kNoInstance;
      // An entity of another design is answered at once with an empty collection, without
      // scanning.
      if (needle.target == kNoInstance) return call.answer_object(new_entity_collection(this, {}));
      break;
    }
    default: {
      int32_t n;
      if (FAILED(hr = call.integer(2, &n))) return call.type_mismatch(2);
      needle.kind = Needle::Number;
      needle.integral = true;
      needle.integer = n;
      needle.number = n;
    }
  }
  std::string attribute_name = utf8_text(attribute);
  std::vector<InstanceIndex> candidates = instances_of(utf8_text(type));
  std::vector<InstanceIndex> found;
  // Attribute position per file type: -2 not yet looked up, -1 none.
  std::vector<int> positions(model_->file_types().size(), -2);
  for (InstanceIndex i : candidates) {
    uint16_t t = model_->file_type_index(i);
    // The attribute is looked up once per file type, on the first candidate of that type.
    if (positions[t] == -2) {
      EntityType e = model_->file_types()[t].entity;
      positions[t] = e.valid() ? e.find_attribute(attribute_name) : -1;
    }
    // Instances whose type lacks the attribute are skipped without decoding.
    if (positions[t] < 0) continue;
    DecodedRecord record(*this, i);
    if (record.ok() && matches(*model_, record[static_cast<size_t>(positions[t])], needle))
      found.push_back(i);
  }
  return call.answer_object(new_entity_collection(this, std::move(found)));
}

HRESULT DesignObject::entity_type_names(Call& call) {
  int32_t which;
  HRESULT hr = call.sole_integer(&which);
  if (FAILED(hr)) return hr;
  std::vector<std::string_view> names;
  // 0 lists each file type that has instances, by its schema name when the schema knows it; 1
  // lists every entity of the schema, or nothing without a schema.
  if (which == 0) {
    for (const reader::FileType& t : model_->file_types()) {
      if (t.count > 0) names.push_back(t.entity.valid() ? t.entity.name() : t.name);
    }
  } else if (which == 1) {
    if (const reader::Schema* schema = model_->schema()) {
      for (size_t e = 0; e < schema->entity_count(); ++e) names.push_back(schema->entity(e).name());
    }
  } else {
    return call.fail(
        "EntityTypeNames takes 0 (types present in the file) or 1 (all types of "
        "the schema), not " +
        std::to_string(which));
  }
  // Sorted ignoring case, with byte order breaking ties so that exact duplicates end up adjacent
  // for unique; "IfcWall" and "IFCWALL" are both kept.
  std::sort(names.begin(), names.end(), [](std::string_view a, std::string_view b) {
    int c = reader::compare_nocase(a, b);
    return c != 0 ? c < 0 : a < b;
  });
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return answer_texts(call, names);
}

// ---------------------------------------------------------------------------
// Opening
// ---------------------------------------------------------------------------

bool open_design(const std::string& path, bool strict, const std::atomic<bool>* cancel,
                 IDispatch** out, std::string* error, SCODE* scode) {
  reader::OpenOptions options;
  options.strict = strict;
  options.cancel = cancel;
  reader::OpenResult opened = Model::open_file(path, options);
  // A failed open without error text gets "<path>: cannot be opened"; a cancelled open reports
  // E_ABORT, any other failure E_FAIL.
  if (!opened.model) {
    *error = opened.error.empty() ? path + ": cannot be opened" : opened.error;
    *scode = opened.cancelled ? E_ABORT : E_FAIL;
    return false;
  }
  std::string directory;
  // The directory is the resolved path up to its last slash; a file in the root gives "/", and a
  // path realpath cannot resolve leaves it empty.
  if (char* full = realpath(path.c_str(), nullptr)) {
    directory = full;
    std::free(full);
    size_t slash = directory.rfind('/');
    directory.resize(slash == 0 ? 1 : slash);
  }
  *out = new DesignObject(std::move(opened.model), std::move(directory));
  return true;
}

}  // namespace tessra::server
