/*
 * Implements the root automation object, which turns GUID text into compressed base-64 or base-85
 * text and back, formats times, generates GUIDs and opens designs. Member names map to DISPIDs
 * through a sorted table, and invoke switches on the ID to private handlers that check the Call
 * arguments before answering. The object holds one alphabet per radix, which the encode and decode
 * members read and the alphabet properties replace. OpenDesign and CancelOpen share an atomic
 * cancel flag and a count of running opens, so a cancel from another call can reach an open in
 * progress.
 */
#include "server_object.h"

#include <atomic>
#include <new>
#include <string>

#include "codec.h"
#include "design_object.h"
#include "dispatch_object.h"
#include "tessra/server.h"

namespace tessra::server {

namespace {

// IDs start at 1 and follow the names' alphabetical order, as kMembers does; a new member needs an
// entry in both.
enum : DISPID {
  kBase64String = 1,
  kBase85String,
  kCancelOpen,
  kCnvUTCToAsc,
  kDecodeBase64,
  kDecodeBase85,
  kEncodeBase64,
  kEncodeBase85,
  kGenGUID,
  kGetGMTime,
  kGetTime,
  kGetUTCSecond,
  kOpenDesign,
};

constexpr Member kMembers[] = {
    {"Base64String", kBase64String}, {"Base85String", kBase85String},
    {"CancelOpen", kCancelOpen},     {"CnvUTCToAsc", kCnvUTCToAsc},
    {"DecodeBase64", kDecodeBase64}, {"DecodeBase85", kDecodeBase85},
    {"EncodeBase64", kEncodeBase64}, {"EncodeBase85", kEncodeBase85},
    {"GenGUID", kGenGUID},           {"GetGMTime", kGetGMTime},
    {"GetTime", kGetTime},           {"GetUTCSecond", kGetUTCSecond},
    {"OpenDesign", kOpenDesign},
};
constexpr MemberTable kTable(kMembers);
// A member added out of name order fails to compile here.
static_assert(kTable.sorted(), "member table must be sorted");

// ASCII text of a wide string, or false when it holds other characters.
bool narrow_ascii(std::u16string_view text, std::string* out) {
  out->clear();
  out->reserve(text.size());
  for (char16_t c : text) {
    // Any code unit at or above 0x80, including each half of a surrogate pair, rejects the whole
    // text.
    if (c >= 0x80) return false;
    *out += static_cast<char>(c);
  }
  return true;
}

std::string utf8_of(std::u16string_view text) {
  if (text.empty()) return {};
  int len = static_cast<int>(text.size());
  // The first call only measures the UTF-8 length, and the second writes into a buffer of exactly
  // that size; a failed conversion yields an empty string.
  int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), len, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return {};
  std::string s(static_cast<size_t>(n), '\0');
  n = WideCharToMultiByte(CP_UTF8, 0, text.data(), len, s.data(), n, nullptr, nullptr);
  s.resize(n > 0 ? static_cast<size_t>(n) : 0);
  return s;
}

class ServerObject final : public DispatchObject {
 public:
  ServerObject() : DispatchObject(kTable) {
    std::string why;
    // Each alphabet starts from its default at the radix it serves, so encode and decode work
    // before any alphabet is put.
    base64_.assign(kDefaultBase64Alphabet, 64, &why);
    base85_.assign(kDefaultBase85Alphabet, 85, &why);
  }

 protected:
  HRESULT invoke(DISPID id, Call& call) override {
    switch (id) {
      case kBase64String:
        return alphabet(call, &base64_, 64);
      case kBase85String:
        return alphabet(call, &base85_, 85);
      case kCancelOpen:
        return cancel_open(call);
      case kCnvUTCToAsc:
        return utc_to_text(call);
      case kDecodeBase64:
        return decode(call, base64_, kBase64Length);
      case kDecodeBase85:
        return decode(call, base85_, kBase85Length);
      case kEncodeBase64:
        return encode(call, base64_, kBase64Length);
      case kEncodeBase85:
        return encode(call, base85_, kBase85Length);
      case kGenGUID: {
        HRESULT hr = call.expect_get();
        // A fresh random GUID, answered in the same text form the decode members produce.
        return FAILED(hr) ? hr : call.answer_text(format_guid_text(random_guid()));
      }
      case kGetGMTime:
        return now_text(call, false);
      case kGetTime:
        return now_text(call, true);
      case kGetUTCSecond: {
        HRESULT hr = call.expect_get();
        if (FAILED(hr)) return hr;
        // The answer is a 32-bit count; it wraps in 2038 like every such count.
        return call.answer_i4(static_cast<int32_t>(utc_seconds_now()));
      }
      case kOpenDesign:
        return open(call);
      default:
        return DISP_E_MEMBERNOTFOUND;
    }
  }

 private:
  HRESULT alphabet(Call& call, Alphabet* alphabet, size_t radix) {
    if (!call.is_put()) {
      HRESULT hr = call.expect_get();
      if (FAILED(hr)) return hr;
      std::string_view chars = alphabet->chars();
      return call.answer_text(chars);
    }
    // A put takes only the new value and no indexed arguments.
    if (call.argc() != 0) return DISP_E_BADPARAMCOUNT;
    std::u16string_view text;
    HRESULT hr = call.text_of(call.put_value(), 0, &text);
    if (FAILED(hr)) return hr;
    std::string narrow, why;
    if (!narrow_ascii(text, &narrow)) {
      return call.fail("alphabet must consist of printable ASCII characters");
    }
    // assign checks the text against the radix, and its reason becomes the error text.
    if (!alphabet->assign(narrow, radix, &why)) return call.fail(why);
    return S_OK;
  }

  HRESULT encode(Call& call, const Alphabet& alphabet, size_t length) {
    std::u16string_view text;
    HRESULT hr = call.sole_text(&text);
    if (FAILED(hr)) return hr;
    GuidBytes guid;
    if (!parse_guid_text(text, &guid)) {
      return call.fail(
          "not a GUID: expected 32 hexadecimal digits, optionally grouped "
          "8-4-4-4-12 and enclosed in braces");
    }
    // The parsed bytes are encoded with the chosen alphabet at the length constant for its radix.
    return call.answer_text(encode_compressed(guid, alphabet, length));
  }

  HRESULT decode(Call& call, const Alphabet& alphabet, size_t length) {
    std::u16string_view text;
    HRESULT hr = call.sole_text(&text);
    if (FAILED(hr)) return hr;
    GuidBytes guid;
    std::string why;
    if (!decode_compressed(text, alphabet, length, &guid, &why)) {
      return call.fail("not a compressed GUID: " + why);
    }
    return call.answer_text(format_guid_text(guid));
  }

  HRESULT now_text(Call& call, bool local) {
    HRESULT hr = call.expect_get();
    if (FAILED(hr)) return hr;
    std::string text;
    // `local` is true for GetTime and false for GetGMTime; both start from the same UTC second
    // count.
    if (!format_time(utc_seconds_now(), local, &text)) return call.fail("clock unavailable");
    return call.answer_text(text);
  }

  HRESULT utc_to_text(Call& call) {
    int32_t seconds;
    HRESULT hr = call.sole_integer(&seconds);
    if (FAILED(hr)) return hr;
    std::string text;
    // The argument is a UTC second count, such as GetUTCSecond answers, formatted without local
    // conversion.
    if (!format_time(seconds, false, &text)) return call.fail("time cannot be converted");
    return call.answer_text(text);
  }

  HRESULT cancel_open(Call& call) {
    HRESULT hr = call.expect_get();
    if (FAILED(hr)) return hr;
    // Sets the flag handed to open_design, and answers whether any open was counted as running at
    // that moment.
    cancel_.store(true, std::memory_order_relaxed);
    return call.answer_bool(opening_.load(std::memory_order_acquire) > 0);
  }

  HRESULT open(Call& call) {
    HRESULT hr = call.expect(1, 2);
    if (FAILED(hr)) return hr;
    std::u16string_view name;
    if (FAILED(hr = call.text(0, &name))) return hr;
    int32_t option = 0;
    if (call.present(1) && FAILED(hr = call.integer(1, &option))) return hr;
    if (option != 0 && option != 1) {
      return call.fail("unknown option " + std::to_string(option) +
                       " (0 opens leniently, 1 strictly)");
    }
    // A cancel reaches only the open that is running when it arrives.
    cancel_.store(false, std::memory_order_relaxed);
    // Counted just before open_design and uncounted right after it returns, so CancelOpen answers
    // true only while an open is inside it.
    opening_.fetch_add(1, std::memory_order_acq_rel);
    IDispatch* design = nullptr;
    std::string error;
    // Stays E_FAIL unless open_design supplies a more specific code for its error.
    SCODE scode = E_FAIL;
    bool ok = open_design(utf8_of(name), option == 1, &cancel_, &design, &error, &scode);
    opening_.fetch_sub(1, std::memory_order_acq_rel);
    if (!ok) return call.fail(error, scode);
    return call.answer_object(design);
  }

  Alphabet base64_;
  Alphabet base85_;
  std::atomic<bool> cancel_{false};
  std::atomic<int> opening_{0};
};

}  // namespace

HRESULT create_server_object(REFIID riid, void** ppv) {
  if (ppv == nullptr) return E_POINTER;
  *ppv = nullptr;
  // nothrow lets a failed allocation return E_OUTOFMEMORY instead of throwing across the COM
  // boundary.
  ServerObject* server = new (std::nothrow) ServerObject();
  if (!server) return E_OUTOFMEMORY;
  HRESULT hr = server->QueryInterface(riid, ppv);
  // QueryInterface added the caller's reference; this Release drops the one held since creation,
  // so a failed query leaves no object behind.
  server->Release();
  return hr;
}

}  // namespace tessra::server

// {7910392A-FDD5-47B9-95BB-F8848A2952BC}
const CLSID CLSID_TessraR300 = {
    0x7910392a, 0xfdd5, 0x47b9, {0x95, 0xbb, 0xf8, 0x84, 0x8a, 0x29, 0x52, 0xbc}};

// Registers the factory under the ProgID and the CLSID above, so clients can create the root
// object by name.
HRESULT TessraServerRegister() {
  return CoRegisterClassByProgID(u"Tessra.R300", CLSID_TessraR300,
                                 &tessra::server::create_server_object);
}
