/*
 * A scriptable COM automation test double. ScriptedObject exposes IDispatch members that tests
 * define at runtime with answer, answer_by_arg, fail, block and remove, and it logs name lookups
 * and Invoke calls so tests can inspect them later. fill_variant and make_array turn Spec trees
 * into VARIANTs. By-reference pieces of those VARIANTs live in a RefStorage owned by the object or
 * enumerator that produced them. A process-wide Registry, under its own mutex, numbers live
 * scripted objects, counts enumerators and holds the server object that the class factory from
 * DllGetClassObject hands out. Tests install that server with set_server before creating
 * instances, and can force creation failures with the status setters.
 */
#include "scripted.h"

#include <chrono>
#include <map>

namespace {

// Process-wide state shared by scripted objects, enumerators and the factory; every field is read
// or written only while holding mutex.
struct Registry {
  std::mutex mutex;
  // Values are ids from next_id, starting at 1 and never reused; object_id answers -1 for any
  // address not in this map.
  std::map<const void*, int64_t> live;  // scripted objects by address
  int64_t next_id = 1;
  // Raised by each ScriptedEnumerator constructor and lowered by its destructor, so a nonzero
  // value means some enumerator is still referenced.
  long live_enumerators = 0;
  // Holds the one reference taken by set_server; the factory hands callers further references
  // through QueryInterface.
  ScriptedObject* server = nullptr;
  // Each *_set flag decides whether its paired status overrides normal behaviour; reset_counters
  // clears the flags but leaves the statuses.
  bool create_status_set = false;
  HRESULT create_status = S_OK;
  bool class_object_status_set = false;
  HRESULT class_object_status = S_OK;
  long instances_created = 0;
};

Registry& registry() {
  static Registry* instance = new Registry;  // used until exit
  return *instance;
}

// Runs in ScriptedObject's member initializer, so the address is registered before the constructor
// body. The first object gets id 1 and the next gets 2.
int64_t register_object(const void* object) {
  Registry& r = registry();
  std::lock_guard<std::mutex> lock(r.mutex);
  const int64_t id = r.next_id++;
  r.live[object] = id;
  return id;
}

// Builds a one-dimensional SAFEARRAY of spec.vt with lower bound spec.lower and one slot per
// element Spec. Each value is written straight into pvData. Returns null if creation fails, and
// element types not listed below are left untouched.
SAFEARRAY* make_array(const Spec& spec, RefStorage* storage) {
  SAFEARRAY* array = SafeArrayCreateVector(spec.vt, spec.lower, ULONG(spec.elements.size()));
  if (!array) return nullptr;
  char* data = static_cast<char*>(array->pvData);
  for (size_t i = 0; i < spec.elements.size(); ++i) {
    const Spec& e = *spec.elements[i];
    // Slots are cbElements apart, so for VT_I4 (4 bytes) element 3 starts at byte 12.
    void* at = data + i * array->cbElements;
    switch (spec.vt) {
      case VT_I2:
        *static_cast<SHORT*>(at) = SHORT(e.integer);
        break;
      case VT_BOOL:
        *static_cast<VARIANT_BOOL*>(at) = e.integer ? VARIANT_TRUE : VARIANT_FALSE;
        break;
      case VT_I4:
      case VT_ERROR:
        *static_cast<LONG*>(at) = LONG(e.integer);
        break;
      case VT_R4:
        *static_cast<float*>(at) = float(e.real);
        break;
      case VT_R8:
      case VT_DATE:
        *static_cast<double*>(at) = e.real;
        break;
      case VT_CY:
        // The raw scaled value is stored, so integer 15000 means 1.5 currency units.
        static_cast<CY*>(at)->int64 = e.integer;
        break;
      case VT_UI1:
      // Both byte types truncate the same way; integer -1 becomes 0xFF.
      case VT_I1:
        *static_cast<BYTE*>(at) = BYTE(e.integer);
        break;
      case VT_BSTR:
        *static_cast<BSTR*>(at) =
            e.null_text ? nullptr : SysAllocStringLen(e.text.data(), UINT(e.text.size()));
        break;
      case VT_DISPATCH:
      case VT_UNKNOWN:
        // The array takes its own reference, so destroying the array leaves the Spec's reference
        // intact.
        if (e.object) e.object->AddRef();
        *static_cast<IUnknown**>(at) = e.object;
        break;
      case VT_VARIANT:
        // Nested variants use the caller's storage, so their by-ref targets live as long as it
        // does.
        fill_variant(e, static_cast<VARIANT*>(at), storage);
        break;
      default:
        break;
    }
  }
  return array;
}

}  // namespace

// A Spec owns one reference on object; fill_variant and make_array add one more for each copy they
// hand out.
Spec::~Spec() {
  if (object) object->Release();
}

// Frees the heap cells that fill_variant hands out by reference: each VARIANT is cleared and then
// deleted, and each slot's array is destroyed and then the slot itself.
RefStorage::~RefStorage() {
  for (VARIANT* v : variants) {
    VariantClear(v);
    delete v;
  }
  for (SAFEARRAY** a : arrays) {
    SafeArrayDestroy(*a);
    delete a;
  }
}

// Kind decides the shape. The ref and ptr kinds recurse into inner and point out at a heap VARIANT
// kept in storage. kArray places the array directly in out, kArrayRef adds one level through a
// heap slot, and scalars fall through to the vt switch. storage must be non-null for the reference
// kinds.
void fill_variant(const Spec& spec, VARIANT* out, RefStorage* storage) {
  VariantInit(out);
  switch (spec.kind) {
    case Spec::Kind::kVariantRef:
    case Spec::Kind::kVariantPtr: {
      VARIANT* target = new VARIANT;
      fill_variant(*spec.inner, target, storage);
      storage->variants.push_back(target);
      // Only kVariantRef sets VT_BYREF; kVariantPtr stores the same pointer under a bare
      // VT_VARIANT tag.
      out->vt = VARTYPE(spec.kind == Spec::Kind::kVariantRef ? VT_BYREF | VT_VARIANT : VT_VARIANT);
      out->pvarVal = target;
      return;
    }
    case Spec::Kind::kArray:
      // Here out owns the array, which may be null if make_array failed.
      out->vt = VT_ARRAY | spec.vt;
      out->parray = make_array(spec, storage);
      return;
    case Spec::Kind::kArrayRef: {
      // The slot holds null if make_array failed.
      SAFEARRAY** slot = new SAFEARRAY*(make_array(spec, storage));
      storage->arrays.push_back(slot);
      out->vt = VT_BYREF | VT_ARRAY | spec.vt;
      out->pparray = slot;
      return;
    }
    case Spec::Kind::kScalar:
      break;
  }
  // vt is copied verbatim, so any tag can be produced, including ones no case below handles.
  out->vt = spec.vt;
  switch (spec.vt) {
    case VT_EMPTY:
    case VT_NULL:
      break;
    case VT_I2:
      out->iVal = SHORT(spec.integer);
      break;
    case VT_I4:
      out->lVal = LONG(spec.integer);
      break;
    case VT_R4:
      out->fltVal = float(spec.real);
      break;
    case VT_R8:
      out->dblVal = spec.real;
      break;
    case VT_CY:
      out->cyVal.int64 = spec.integer;
      break;
    case VT_DATE:
      out->date = spec.real;
      break;
    case VT_BSTR:
      out->bstrVal =
          spec.null_text ? nullptr : SysAllocStringLen(spec.text.data(), UINT(spec.text.size()));
      break;
    case VT_BOOL:
      out->boolVal = spec.integer ? VARIANT_TRUE : VARIANT_FALSE;
      break;
    case VT_ERROR:
      out->scode = SCODE(spec.integer);
      break;
    case VT_UI1:
    case VT_I1:
      out->bVal = BYTE(spec.integer);
      break;
    case VT_DISPATCH:
    case VT_UNKNOWN:
      if (spec.object) spec.object->AddRef();
      out->punkVal = spec.object;
      break;
    default:
      // The integer is laid over the union's full 64 bits.
      out->llVal = spec.integer;
      break;  // raw answers of any type
  }
}

// An enumerator over a fixed list of answers.
class ScriptedEnumerator final : public IEnumVARIANT {
 public:
  // Starts with one reference owned by the creator and counts itself in the registry.
  ScriptedEnumerator(std::vector<SpecPtr> values, HRESULT end_status)
      : values_(std::move(values)), end_status_(end_status) {
    std::lock_guard<std::mutex> lock(registry().mutex);
    ++registry().live_enumerators;
  }
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IEnumVARIANT) {
      *ppv = static_cast<IEnumVARIANT*>(this);
      AddRef();
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return ++refs_; }
  // The destructor is private, so dropping the last reference here is the only way to destroy an
  // enumerator.
  ULONG Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  // Fills up to count slots from the current position. It returns S_OK only when every requested
  // slot was filled and otherwise returns the configured end_status_. With 3 values, Next(2) gives
  // S_OK and a second Next(2) fetches 1 and returns end_status_. Reference pieces go into storage_
  // and live until the enumerator dies.
  HRESULT Next(ULONG count, VARIANT* out, ULONG* fetched) override {
    ULONG n = 0;
    while (n < count && position_ < values_.size()) {
      fill_variant(*values_[position_++], &out[n], &storage_);
      ++n;
    }
    if (fetched) *fetched = n;
    return n == count ? S_OK : end_status_;
  }
  // The position may pass the end. With 3 values at position 2, Skip(2) gives 4 and S_FALSE, and
  // later calls to Next fetch nothing.
  HRESULT Skip(ULONG count) override {
    position_ += count;
    return position_ <= values_.size() ? S_OK : S_FALSE;
  }
  HRESULT Reset() override {
    position_ = 0;
    return S_OK;
  }
  HRESULT Clone(IEnumVARIANT** out) override {
    if (out) *out = nullptr;
    return E_NOTIMPL;
  }

 private:
  // Lowers the registry count under the registry mutex.
  ~ScriptedEnumerator() {
    std::lock_guard<std::mutex> lock(registry().mutex);
    --registry().live_enumerators;
  }
  std::atomic<ULONG> refs_{1};
  std::vector<SpecPtr> values_;
  size_t position_ = 0;
  HRESULT end_status_;
  RefStorage storage_;
};

// Registration happens before the body, giving each object a unique id.
ScriptedObject::ScriptedObject(std::string label)
    : id_(register_object(this)), label_(std::move(label)) {}

// After this, object_id returns -1 for this address and live_objects drops by one.
ScriptedObject::~ScriptedObject() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().live.erase(this);
}

// Only IUnknown and IDispatch are offered, and each success goes through AddRef, so it is counted
// in addrefs_.
HRESULT ScriptedObject::QueryInterface(REFIID riid, void** ppv) {
  if (!ppv) return E_POINTER;
  if (riid == IID_IUnknown || riid == IID_IDispatch) {
    *ppv = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
  }
  *ppv = nullptr;
  return E_NOINTERFACE;
}

// addrefs_ and releases_ count calls separately from refs_, so tests can check that references are
// balanced.
ULONG ScriptedObject::AddRef() {
  ++addrefs_;
  return ULONG(++refs_);
}

// refs_ is signed, and the returned count is clamped so a negative value is reported as 0.
ULONG ScriptedObject::Release() {
  ++releases_;
  const long left = --refs_;
  if (left == 0) delete this;
  return ULONG(left < 0 ? 0 : left);
}

HRESULT ScriptedObject::GetTypeInfoCount(UINT* count) {
  if (count) *count = 0;
  return S_OK;
}

HRESULT ScriptedObject::GetTypeInfo(UINT, LCID, ITypeInfo** info) {
  if (info) *info = nullptr;
  return E_NOTIMPL;
}

// A linear search that also finds removed entries; callers hold mutex_.
ScriptedObject::Member* ScriptedObject::find_locked(const std::u16string& name) {
  for (Member& m : members_) {
    if (m.name == name) return &m;
  }
  return nullptr;
}

// An existing entry is revived and keeps its DISPID. A new name gets its position plus one, so the
// third member defined gets 3. Invoke relies on this to index members_ by id - 1.
ScriptedObject::Member& ScriptedObject::define_locked(const std::u16string& name) {
  if (Member* m = find_locked(name)) {
    m->removed = false;
    return *m;
  }
  Member m;
  m.name = name;
  m.id = DISPID(members_.size() + 1);
  members_.push_back(std::move(m));
  return members_.back();
}

// Every name is logged in lookups_, even unknown ones, and a null name is looked up as empty text.
// A miss or a removed member gives DISP_E_UNKNOWNNAME, but the remaining names are still resolved.
// When set, names_status_ replaces the return value while ids are still filled.
HRESULT ScriptedObject::GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) {
  if (!names || !ids) return E_POINTER;
  std::lock_guard<std::mutex> lock(mutex_);
  HRESULT hr = S_OK;
  for (UINT i = 0; i < count; ++i) {
    const std::u16string name = names[i] ? std::u16string(names[i]) : std::u16string();
    lookups_.push_back(name);
    const Member* m = find_locked(name);
    if (m && !m->removed) {
      ids[i] = m->id;
    } else {
      ids[i] = DISPID_UNKNOWN;
      hr = DISP_E_UNKNOWNNAME;
    }
  }
  return names_status_set_ ? names_status_ : hr;
}

// Arrays and by-ref arguments are recorded only by kind and vt. The array test comes first, so
// VT_ARRAY|VT_BYREF counts as kArray. Invoke calls this with mutex_ held, so the lock order is the
// object mutex, then the registry mutex.
ArgRecord ScriptedObject::record_arg(const VARIANT& v) {
  ArgRecord r;
  r.vt = v.vt;
  if (v.vt & VT_ARRAY) {
    r.kind = ArgRecord::Kind::kArray;
    return r;
  }
  if (v.vt & VT_BYREF) {
    r.kind = ArgRecord::Kind::kByRef;
    return r;
  }
  switch (v.vt) {
    case VT_I2:
      r.kind = ArgRecord::Kind::kInteger;
      r.integer = v.iVal;
      break;
    case VT_I4:
    case VT_ERROR:
      r.kind = ArgRecord::Kind::kInteger;
      r.integer = v.lVal;
      break;
    case VT_BOOL:
      r.kind = ArgRecord::Kind::kInteger;
      // The raw VARIANT_BOOL is recorded, so true appears as -1.
      r.integer = v.boolVal;
      break;
    case VT_UI1:
      r.kind = ArgRecord::Kind::kInteger;
      r.integer = v.bVal;
      break;
    case VT_I1:
      r.kind = ArgRecord::Kind::kInteger;
      // Sign-extended: byte 0xFF is recorded as -1.
      r.integer = int8_t(v.bVal);
      break;
    case VT_R4:
      r.kind = ArgRecord::Kind::kReal;
      r.real = v.fltVal;
      break;
    case VT_R8:
      r.kind = ArgRecord::Kind::kReal;
      r.real = v.dblVal;
      break;
    case VT_DATE:
      r.kind = ArgRecord::Kind::kReal;
      r.real = v.date;
      break;
    case VT_BSTR: {
      r.kind = ArgRecord::Kind::kText;
      if (!v.bstrVal) {
        r.null_text = true;
        break;
      }
      // length counts UTF-16 units while text holds UTF-8 bytes, so for a single accented letter
      // length is 1 and text has 2 bytes.
      r.length = SysStringLen(v.bstrVal);
      if (r.length) {
        const int size =
            WideCharToMultiByte(CP_UTF8, 0, v.bstrVal, int(r.length), nullptr, 0, nullptr, nullptr);
        if (size > 0) {
          r.text.resize(size_t(size));
          WideCharToMultiByte(CP_UTF8, 0, v.bstrVal, int(r.length), &r.text[0], size, nullptr,
                              nullptr);
        }
      }
      break;
    }
    case VT_DISPATCH:
    case VT_UNKNOWN: {
      // A null object leaves kind at ArgRecord's default.
      if (!v.punkVal) break;
      // Matching is by exact address, so only a pointer equal to a registered object's address
      // gets its id.
      const int64_t id = test_server::object_id(v.punkVal);
      if (id < 0) {
        r.kind = ArgRecord::Kind::kForeign;
      } else {
        r.kind = ArgRecord::Kind::kObject;
        r.integer = id;
      }
      break;
    }
    default:
      break;
  }
  return r;
}

namespace {

// Text keys match only a BSTR of exactly equal UTF-16 length and contents; a null BSTR counts as
// empty. Numeric keys match VT_I4 or VT_I2 by value, and every other type never matches.
bool key_matches(const ArgKey& key, const VARIANT& arg) {
  if (key.is_text) {
    if (arg.vt != VT_BSTR) return false;
    const UINT length = arg.bstrVal ? SysStringLen(arg.bstrVal) : 0;
    return key.text.size() == length &&
           (length == 0 || key.text.compare(0, length, arg.bstrVal, length) == 0);
  }
  if (arg.vt == VT_I4) return key.number == arg.lVal;
  if (arg.vt == VT_I2) return key.number == arg.iVal;
  return false;
}

}  // namespace

// The call is recorded before any lookup, so calls_ also holds unknown and failing calls. rgvarg
// stores the last argument first, so reading it backwards stores the arguments in call order.
HRESULT ScriptedObject::Invoke(DISPID id, REFIID, LCID lcid, WORD flags, DISPPARAMS* params,
                               VARIANT* result, EXCEPINFO*, UINT*) {
  std::unique_lock<std::mutex> lock(mutex_);
  CallRecord record;
  record.dispid = id;
  record.flags = flags;
  record.lcid = lcid;
  if (params) {
    for (UINT i = params->cArgs; i > 0; --i)
      record.args.push_back(record_arg(params->rgvarg[i - 1]));
    for (UINT i = 0; i < params->cNamedArgs; ++i) {
      record.named.push_back(params->rgdispidNamedArgs[i]);
    }
  }
  Member* member = nullptr;
  // A DISPID is an index plus one, so zero and negative ids such as DISPID_NEWENUM never reach a
  // member.
  if (id > 0 && size_t(id) <= members_.size() && !members_[size_t(id) - 1].removed) {
    member = &members_[size_t(id) - 1];
    record.known = true;
    record.member = member->name;
  }
  calls_.push_back(std::move(record));

  // _NewEnum is driven by enum_mode_ alone and returns before any member handling.
  if (id == DISPID_NEWENUM) {
    switch (enum_mode_) {
      case EnumMode::kNone:
        return DISP_E_MEMBERNOTFOUND;
      case EnumMode::kFail:
        return enum_status_;
      case EnumMode::kAnswer:
        if (result) fill_variant(*enum_answer_, result, &storage_);
        return enum_status_;
      case EnumMode::kEnumerate: {
        ++enumerators_made_;
        // Each enumerator gets its own copy of the value list and starts at position 0; it is
        // counted even when no result slot exists.
        auto* enumerator = new ScriptedEnumerator(enum_values_, enum_status_);
        if (!result) {
          enumerator->Release();
          return S_OK;
        }
        VariantInit(result);
        result->vt = VT_UNKNOWN;
        result->punkVal = enumerator;
        return S_OK;
      }
    }
  }
  if (!member) return DISP_E_MEMBERNOTFOUND;
  // Any call named CancelOpen counts and wakes blocked calls, whatever its own mode.
  if (member->name == u"CancelOpen") {
    ++cancels_;
    wake_.notify_all();
  }
  switch (member->mode) {
    case Mode::kFail:
      return member->status;
    case Mode::kAnswer:
      if (result && member->value) fill_variant(*member->value, result, &storage_);
      return member->status;
    // The first positional argument (last in rgvarg) is tested against table entries in order. The
    // first match wins, and otherwise the fallback value answers.
    case Mode::kByArg: {
      SpecPtr chosen = member->value;
      if (params && params->cArgs > 0) {
        const VARIANT& first = params->rgvarg[params->cArgs - 1];
        for (const auto& entry : member->table) {
          if (key_matches(entry.first, first)) {
            chosen = entry.second;
            break;
          }
        }
      }
      if (result && chosen) fill_variant(*chosen, result, &storage_);
      return member->status;
    }
    case Mode::kBlock: {
      // Status and value are copied before waiting because the wait releases mutex_, and
      // concurrent scripting could change or reallocate members_.
      const HRESULT status = member->status;
      const SpecPtr value = member->value;
      const long cancels_before = cancels_;
      // Cleared on each entry, so an earlier unblock() does not release a later call.
      unblock_ = false;
      ++waiting_;
      // Waits up to 20 seconds for unblock() or a new CancelOpen call. On timeout it returns the
      // same answer anyway.
      wake_.wait_for(lock, std::chrono::seconds(20),
                     [&] { return unblock_ || cancels_ != cancels_before; });
      --waiting_;
      if (result && value) fill_variant(*value, result, &storage_);
      return status;
    }
  }
  return E_UNEXPECTED;
}

// old is declared before the lock, so the replaced value is released after the mutex is freed;
// dropping it may Release an object.
void ScriptedObject::answer(const std::u16string& name, SpecPtr value, HRESULT status) {
  SpecPtr old;
  std::lock_guard<std::mutex> lock(mutex_);
  Member& m = define_locked(name);
  old = std::move(m.value);
  m.mode = Mode::kAnswer;
  m.value = std::move(value);
  m.status = status;
  m.table.clear();
}

// Table order sets priority; a null fallback leaves result untouched when no key matches.
void ScriptedObject::answer_by_arg(const std::u16string& name,
                                   std::vector<std::pair<ArgKey, SpecPtr>> table, SpecPtr fallback,
                                   HRESULT status) {
  std::lock_guard<std::mutex> lock(mutex_);
  Member& m = define_locked(name);
  m.mode = Mode::kByArg;
  m.value = std::move(fallback);
  m.table = std::move(table);
  m.status = status;
}

// Value and table are cleared, so the member answers nothing but the status.
void ScriptedObject::fail(const std::u16string& name, HRESULT status) {
  std::lock_guard<std::mutex> lock(mutex_);
  Member& m = define_locked(name);
  m.mode = Mode::kFail;
  m.value.reset();
  m.table.clear();
  m.status = status;
}

// The slot stays, so its DISPID is reserved: calls by the old id get DISP_E_MEMBERNOTFOUND until
// redefining restores the same id.
void ScriptedObject::remove(const std::u16string& name) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (Member* m = find_locked(name)) m->removed = true;
}

// Also scripts CancelOpen to answer S_OK so a client can release the wait; this overwrites any
// earlier mode and status for CancelOpen.
void ScriptedObject::block(const std::u16string& name, HRESULT status_after, SpecPtr value) {
  std::lock_guard<std::mutex> lock(mutex_);
  Member& m = define_locked(name);
  m.mode = Mode::kBlock;
  m.value = std::move(value);
  m.table.clear();
  m.status = status_after;
  Member& cancel = define_locked(u"CancelOpen");
  cancel.mode = Mode::kAnswer;
  cancel.status = S_OK;
}

// The flag stays true until the next blocking Invoke clears it; every current waiter is released.
void ScriptedObject::unblock() {
  std::lock_guard<std::mutex> lock(mutex_);
  unblock_ = true;
  wake_.notify_all();
}

void ScriptedObject::set_names_status(bool set, HRESULT status) {
  std::lock_guard<std::mutex> lock(mutex_);
  names_status_set_ = set;
  names_status_ = status;
}

// Each later _NewEnum call makes a fresh enumerator over these values.
void ScriptedObject::enumerate(std::vector<SpecPtr> values, HRESULT end_status) {
  std::lock_guard<std::mutex> lock(mutex_);
  enum_mode_ = EnumMode::kEnumerate;
  enum_values_ = std::move(values);
  enum_status_ = end_status;
}

void ScriptedObject::newenum_answer(SpecPtr value, HRESULT status) {
  std::lock_guard<std::mutex> lock(mutex_);
  enum_mode_ = EnumMode::kAnswer;
  enum_answer_ = std::move(value);
  enum_status_ = status;
}

void ScriptedObject::newenum_fail(HRESULT status) {
  std::lock_guard<std::mutex> lock(mutex_);
  enum_mode_ = EnumMode::kFail;
  enum_status_ = status;
}

// Returns a copy taken under the lock, so callers can read it while calls continue.
std::vector<CallRecord> ScriptedObject::calls() {
  std::lock_guard<std::mutex> lock(mutex_);
  return calls_;
}

std::vector<std::u16string> ScriptedObject::lookups() {
  std::lock_guard<std::mutex> lock(mutex_);
  return lookups_;
}

// Clears both logs but leaves enumerators_made_ and cancels_.
void ScriptedObject::clear_calls() {
  std::lock_guard<std::mutex> lock(mutex_);
  calls_.clear();
  lookups_.clear();
}

// Names come in definition order, skipping removed members.
std::vector<std::u16string> ScriptedObject::member_names() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::vector<std::u16string> names;
  for (const Member& m : members_) {
    if (!m.removed) names.push_back(m.name);
  }
  return names;
}

long ScriptedObject::enumerators_made() {
  std::lock_guard<std::mutex> lock(mutex_);
  return enumerators_made_;
}

long ScriptedObject::cancel_count() {
  std::lock_guard<std::mutex> lock(mutex_);
  return cancels_;
}

bool ScriptedObject::blocked() {
  std::lock_guard<std::mutex> lock(mutex_);
  return waiting_ > 0;
}

namespace test_server {

// The new object is referenced before the swap, so passing the current server again still works.
// The old one is released after the registry lock is dropped, because a destructor that runs takes
// that lock.
void set_server(ScriptedObject* object) {
  if (object) object->AddRef();
  ScriptedObject* old;
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    old = registry().server;
    registry().server = object;
  }
  if (old) old->Release();
}

// Returns a new reference that the caller must release, or null when no server is set.
ScriptedObject* server() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  ScriptedObject* s = registry().server;
  if (s) s->AddRef();
  return s;
}

void set_create_status(bool set, HRESULT status) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().create_status_set = set;
  registry().create_status = status;
}

void set_class_object_status(bool set, HRESULT status) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().class_object_status_set = set;
  registry().class_object_status = status;
}

long instances_created() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  return registry().instances_created;
}

long live_objects() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  return long(registry().live.size());
}

long live_enumerators() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  return registry().live_enumerators;
}

// Leaves the server and the stored statuses in place.
void reset_counters() {
  std::lock_guard<std::mutex> lock(registry().mutex);
  registry().instances_created = 0;
  registry().create_status_set = false;
  registry().class_object_status_set = false;
}

// Returns -1 for addresses not registered, including objects already destroyed.
int64_t object_id(const void* pointer) {
  std::lock_guard<std::mutex> lock(registry().mutex);
  auto it = registry().live.find(pointer);
  return it == registry().live.end() ? -1 : it->second;
}

}  // namespace test_server

namespace {

// The class factory behind DllGetClassObject: hands out the configured
// server object.
class Factory final : public IClassFactory {
 public:
  // No reference is added because the factory is a static object whose counts are fixed.
  HRESULT QueryInterface(REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *ppv = static_cast<IClassFactory*>(this);
      return S_OK;
    }
    *ppv = nullptr;
    return E_NOINTERFACE;
  }
  ULONG AddRef() override { return 2; }  // a static object
  ULONG Release() override { return 1; }
  // A forced create status is checked before the server. The registry lock is held across
  // QueryInterface, which takes no registry lock.
  HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** ppv) override {
    if (!ppv) return E_POINTER;
    *ppv = nullptr;
    if (outer) return CLASS_E_NOAGGREGATION;
    std::lock_guard<std::mutex> lock(registry().mutex);
    if (registry().create_status_set) return registry().create_status;
    ScriptedObject* s = registry().server;
    if (!s) return E_FAIL;
    // The caller's reference is the one QueryInterface takes.
    const HRESULT hr = s->QueryInterface(riid, ppv);
    if (hr == S_OK) ++registry().instances_created;
    return hr;
  }
  HRESULT LockServer(int) override { return S_OK; }
};

Factory factory;

}  // namespace

// The CLSID is ignored, so every class id yields the same factory. A forced status is returned
// before the interface is checked.
extern "C" __attribute__((visibility("default"))) HRESULT DllGetClassObject(REFCLSID, REFIID riid,
                                                                            void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  {
    std::lock_guard<std::mutex> lock(registry().mutex);
    if (registry().class_object_status_set) return registry().class_object_status;
  }
  if (riid != IID_IClassFactory && riid != IID_IUnknown) return E_NOINTERFACE;
  *ppv = static_cast<IClassFactory*>(&factory);
  return S_OK;
}
