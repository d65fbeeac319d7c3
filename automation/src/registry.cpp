// OLE start-up counting and the class registry.
//
// Classes come from two places. The environment variable
// TESSRA_INPROC_SERVERS names in-process server libraries
// ("ProgID=/path/lib.so;ProgID2=/other.so"); such a class gets a CLSID derived
// from its ProgID, and CoCreateInstance loads the library and asks its
// DllGetClassObject for a class factory. Code in this process can also
// register a class with a factory function. ProgIDs compare without regard
// to ASCII case, as ProgIDs do in the system registry.
#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "tessra/automation.h"

namespace {

thread_local ULONG ole_init_count = 0;

struct ProcessClass {
  std::string progid;  // lower-case UTF-8
  CLSID clsid;
  ClassCreateFn create;
};

bool guid_less(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof a) < 0; }

struct Registry {
  std::mutex mutex;
  std::vector<ProcessClass> classes;
  // CLSIDs handed out for environment entries, with their library paths.
  std::map<CLSID, std::string, decltype(&guid_less)> env_classes{&guid_less};
  // Libraries loaded so far; they stay loaded for the life of the process
  // because objects they made may outlive any one call. A separate lock, so
  // that a library's start-up code may register classes while it loads.
  std::mutex library_mutex;
  std::map<std::string, void*> libraries;
};

Registry& registry() {
  static Registry* instance = new Registry;  // never destroyed: used until exit
  return *instance;
}

std::string lower_ascii(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

// The ProgID as lower-case UTF-8, or "" for null, empty or unconvertible text.
std::string progid_key(LPCOLESTR progid) {
  if (!progid || !progid[0]) return {};
  const int size = WideCharToMultiByte(CP_UTF8, 0, progid, -1, nullptr, 0, nullptr, nullptr);
  if (size <= 1) return {};
  std::string text(size_t(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, progid, -1, &text[0], size, nullptr, nullptr);
  text.resize(size_t(size - 1));
  return lower_ascii(text);
}

// A CLSID that depends only on the (lower-case) ProgID: two 64-bit FNV-1a
// hashes with different seeds, marked as a name-based, vendor-defined UUID
// (version 8, RFC 4122 variant).
CLSID clsid_for_progid(const std::string& key) {
  uint64_t h[2] = {0xcbf29ce484222325ull, 0x84222325cbf29ce4ull};
  for (uint64_t& v : h) {
    for (unsigned char c : key) v = (v ^ c) * 0x100000001b3ull;
  }
  CLSID id;
  id.Data1 = static_cast<uint32_t>(h[0] >> 32);
  id.Data2 = static_cast<uint16_t>(h[0] >> 16);
  id.Data3 = static_cast<uint16_t>((h[0] & 0x0FFF) | 0x8000);
  for (int i = 0; i < 8; ++i) id.Data4[i] = static_cast<uint8_t>(h[1] >> (56 - 8 * i));
  id.Data4[0] = static_cast<uint8_t>((id.Data4[0] & 0x3F) | 0x80);
  return id;
}

// Library path of the environment entry for key, or "" when there is none.
// The variable is read afresh at each call so tests and launchers can set it.
std::string env_library_for(const std::string& key) {
  const char* value = std::getenv("TESSRA_INPROC_SERVERS");
  if (!value) return {};
  const std::string text(value);
  for (size_t start = 0; start <= text.size();) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string entry = text.substr(start, end - start);
    const size_t eq = entry.find('=');
    if (eq != std::string::npos && eq > 0 && eq + 1 < entry.size() &&
        lower_ascii(entry.substr(0, eq)) == key) {
      return entry.substr(eq + 1);
    }
    start = end + 1;
  }
  return {};
}

// Loads (once) the library at path and answers its DllGetClassObject, or
// nullptr when the library or the entry point is missing.
DllGetClassObjectFn entry_point(Registry& reg, const std::string& path) {
  std::lock_guard<std::mutex> lock(reg.library_mutex);
  void*& handle = reg.libraries[path];
  if (!handle) handle = dlopen(path.c_str(), RTLD_NOW);
  if (!handle) {
    reg.libraries.erase(path);
    return nullptr;
  }
  return reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
}

HRESULT create_from_library(DllGetClassObjectFn get_class_object, REFCLSID clsid, REFIID riid,
                            void** ppv) {
  IClassFactory* factory = nullptr;
  HRESULT hr = get_class_object(clsid, IID_IClassFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(hr)) return hr;
  if (!factory) return E_UNEXPECTED;
  hr = factory->CreateInstance(nullptr, riid, ppv);
  factory->Release();
  return hr;
}

}  // namespace

HRESULT OleInitialize(void* /*pvReserved*/) {
  if (ole_init_count == UINT32_MAX) return E_UNEXPECTED;
  return ole_init_count++ == 0 ? S_OK : S_FALSE;
}

void OleUninitialize() {
  if (ole_init_count > 0) --ole_init_count;
}

ULONG OleInitializeCount() { return ole_init_count; }

HRESULT CoRegisterClassByProgID(LPCOLESTR progid, REFCLSID clsid, ClassCreateFn create) {
  const std::string key = progid_key(progid);
  if (key.empty() || !create) return E_INVALIDARG;
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  // A new registration replaces any under the same ProgID or the same CLSID.
  auto& classes = reg.classes;
  for (auto it = classes.begin(); it != classes.end();) {
    it = (it->progid == key || it->clsid == clsid) ? classes.erase(it) : it + 1;
  }
  classes.push_back({key, clsid, create});
  return S_OK;
}

HRESULT CoUnregisterClass(REFCLSID clsid) {
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  for (auto it = reg.classes.begin(); it != reg.classes.end(); ++it) {
    if (it->clsid == clsid) {
      reg.classes.erase(it);
      return S_OK;
    }
  }
  return REGDB_E_CLASSNOTREG;
}

HRESULT CLSIDFromProgID(LPCOLESTR lpszProgID, CLSID* lpclsid) {
  if (!lpclsid) return E_INVALIDARG;
  const std::string key = progid_key(lpszProgID);
  if (key.empty()) return CO_E_CLASSSTRING;
  Registry& reg = registry();
  std::lock_guard<std::mutex> lock(reg.mutex);
  const std::string path = env_library_for(key);
  if (!path.empty()) {
    *lpclsid = clsid_for_progid(key);
    reg.env_classes[*lpclsid] = path;
    return S_OK;
  }
  for (const ProcessClass& c : reg.classes) {
    if (c.progid == key) {
      *lpclsid = c.clsid;
      return S_OK;
    }
  }
  return CO_E_CLASSSTRING;
}

HRESULT CoCreateInstance(REFCLSID rclsid, IUnknown* pUnkOuter, DWORD dwClsContext, REFIID riid,
                         void** ppv) {
  if (!ppv) return E_POINTER;
  *ppv = nullptr;
  if (ole_init_count == 0) return CO_E_NOTINITIALIZED;
  if (pUnkOuter) return CLASS_E_NOAGGREGATION;
  if (!(dwClsContext & CLSCTX_INPROC_SERVER)) return REGDB_E_CLASSNOTREG;

  // Find the class under the lock, create it outside: the factory code may
  // itself use the registry.
  Registry& reg = registry();
  std::string library;
  ClassCreateFn create = nullptr;
  {
    std::lock_guard<std::mutex> lock(reg.mutex);
    auto env = reg.env_classes.find(rclsid);
    if (env != reg.env_classes.end()) {
      library = env->second;
    } else {
      for (const ProcessClass& c : reg.classes) {
        if (c.clsid == rclsid) create = c.create;
      }
    }
  }
  if (!library.empty()) {
    DllGetClassObjectFn get_class_object = entry_point(reg, library);
    if (!get_class_object) return REGDB_E_CLASSNOTREG;
    return create_from_library(get_class_object, rclsid, riid, ppv);
  }
  if (create) return create(riid, ppv);
  return REGDB_E_CLASSNOTREG;
}
