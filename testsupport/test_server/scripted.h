// Scripted Automation objects for tests: members answer what a test told
// them, every call is recorded, and references are counted per object.
// Plain C++; the Ruby binding configures these objects.
#ifndef TESSRA_TEST_SERVER_SCRIPTED_H
#define TESSRA_TEST_SERVER_SCRIPTED_H

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tessra/automation.h"

// A description of a VARIANT; a fresh VARIANT is made from it per answer.
struct Spec {
  enum class Kind { kScalar, kVariantRef, kVariantPtr, kArray, kArrayRef };
  Spec() = default;
  Spec(const Spec&) = delete;
  Spec& operator=(const Spec&) = delete;
  ~Spec();

  Kind kind = Kind::kScalar;
  VARTYPE vt = VT_EMPTY;  // the scalar's type, or an array's element type
  int64_t integer = 0;
  double real = 0;
  std::u16string text;
  bool null_text = false;
  IUnknown* object = nullptr;  // a counted reference, or null
  LONG lower = 0;
  std::vector<std::shared_ptr<const Spec>> elements;
  std::shared_ptr<const Spec> inner;
};
using SpecPtr = std::shared_ptr<const Spec>;

// Storage that by-reference answers point into; freed with its owner.
struct RefStorage {
  std::vector<VARIANT*> variants;
  std::vector<SAFEARRAY**> arrays;
  ~RefStorage();
};

// Fills out (VT_EMPTY on entry) from spec.
void fill_variant(const Spec& spec, VARIANT* out, RefStorage* storage);

// One argument as it reached the object.
struct ArgRecord {
  VARTYPE vt = VT_EMPTY;
  enum class Kind {
    kNil,
    kInteger,
    kReal,
    kText,
    kObject,
    kForeign,
    kArray,
    kByRef
  } kind = Kind::kNil;
  int64_t integer = 0;
  double real = 0;
  std::string text;  // UTF-8 of the whole BSTR
  UINT length = 0;   // SysStringLen
  bool null_text = false;
};

struct CallRecord {
  bool known = false;  // whether dispid named a member
  std::u16string member;
  DISPID dispid = 0;
  WORD flags = 0;
  LCID lcid = 0;
  std::vector<ArgRecord> args;  // positional order
  std::vector<DISPID> named;
};

// A member key of answer tables: text or number.
struct ArgKey {
  bool is_text = false;
  std::u16string text;
  int64_t number = 0;
};

class ScriptedObject final : public IDispatch {
 public:
  explicit ScriptedObject(std::string label);

  HRESULT QueryInterface(REFIID riid, void** ppv) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT GetTypeInfoCount(UINT* count) override;
  HRESULT GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
  HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
  HRESULT Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                 EXCEPINFO* info, UINT* arg_error) override;

  // Configuration (from the test's thread).
  void answer(const std::u16string& member, SpecPtr value, HRESULT status);
  void answer_by_arg(const std::u16string& member, std::vector<std::pair<ArgKey, SpecPtr>> table,
                     SpecPtr fallback, HRESULT status);
  void fail(const std::u16string& member, HRESULT status);
  void remove(const std::u16string& member);
  // Invokes of member wait until "CancelOpen" is invoked, unblock() is
  // called or 20 s pass; then they answer value (may be null) and status.
  void block(const std::u16string& member, HRESULT status_after, SpecPtr value);
  void unblock();
  void set_names_status(bool set, HRESULT status);
  void enumerate(std::vector<SpecPtr> values, HRESULT end_status);
  void newenum_answer(SpecPtr value, HRESULT status);
  void newenum_fail(HRESULT status);

  // Inspection.
  int64_t id() const { return id_; }
  const std::string& label() const { return label_; }
  std::vector<CallRecord> calls();
  std::vector<std::u16string> lookups();
  void clear_calls();
  std::vector<std::u16string> member_names();
  long addref_count() const { return addrefs_; }
  long release_count() const { return releases_; }
  long refcount() const { return refs_; }
  long enumerators_made();
  long cancel_count();
  bool blocked();

 private:
  ~ScriptedObject();
  enum class Mode { kAnswer, kByArg, kFail, kBlock };
  struct Member {
    std::u16string name;
    DISPID id = 0;
    bool removed = false;
    Mode mode = Mode::kAnswer;
    SpecPtr value;
    HRESULT status = S_OK;
    std::vector<std::pair<ArgKey, SpecPtr>> table;
  };
  enum class EnumMode { kNone, kEnumerate, kAnswer, kFail };

  Member* find_locked(const std::u16string& name);
  Member& define_locked(const std::u16string& name);
  ArgRecord record_arg(const VARIANT& v);

  const int64_t id_;
  const std::string label_;
  std::atomic<long> refs_{1};
  std::atomic<long> addrefs_{0};
  std::atomic<long> releases_{0};

  std::mutex mutex_;
  std::condition_variable wake_;
  std::vector<Member> members_;
  bool names_status_set_ = false;
  HRESULT names_status_ = S_OK;
  EnumMode enum_mode_ = EnumMode::kNone;
  std::vector<SpecPtr> enum_values_;
  SpecPtr enum_answer_;
  HRESULT enum_status_ = S_OK;
  long enumerators_made_ = 0;
  std::vector<CallRecord> calls_;
  std::vector<std::u16string> lookups_;
  long cancels_ = 0;
  bool unblock_ = false;
  int waiting_ = 0;
  RefStorage storage_;
};

// Process-wide state of the component.
namespace test_server {
// The object that CreateInstance hands out (a counted reference), or null.
void set_server(ScriptedObject* object);
ScriptedObject* server();  // AddRef'd, or null
void set_create_status(bool set, HRESULT status);
void set_class_object_status(bool set, HRESULT status);
long instances_created();
long live_objects();
long live_enumerators();
void reset_counters();
// The id of a live scripted object at that address, or -1.
int64_t object_id(const void* pointer);
}  // namespace test_server

#endif  // TESSRA_TEST_SERVER_SCRIPTED_H
