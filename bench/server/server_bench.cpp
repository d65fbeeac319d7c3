// Reads GlobalId and Name of every IfcRoot instance of a model through the
// component's IDispatch surface, call for call as the Ruby extension's
// generated attribute readers do:
//   entity."Attributes" -> collection."Item"(name) -> attribute."Value"
//   -> attribute."AggNodeType" (asked for every non-empty value)
// with every member looked up by name on every call, and the text converted
// to UTF-8. Prints reads per second.
//
//   server_bench MODEL.ifc [ROOT_TYPE]
//
// Make a model with reader_bench_generate (bench/reader).
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tessra/automation.h"
#include "tessra/server.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

long peak_rss_bytes() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_maxrss * 1024L;
}

// Each char becomes one UTF-16 unit, which suits the ASCII type names it is given.
std::u16string wide(const char* s) {
  std::u16string w;
  while (*s) w += static_cast<char16_t>(*s++);
  return w;
}

// One late-bound call: name lookup, then Invoke with DISPATCH_METHOD.
HRESULT call(IDispatch* object, const char16_t* member, VARIANT* args, UINT argc, VARIANT* result) {
  // The name is looked up on every call, the cost the benchmark measures, instead of a DISPID
  // being cached.
  OLECHAR* names[] = {const_cast<OLECHAR*>(member)};
  DISPID id;
  HRESULT hr = object->GetIDsOfNames(IID_NULL, names, 1, LOCALE_SYSTEM_DEFAULT, &id);
  if (hr != S_OK) return hr;
  // The fields are the argument array, no named-argument ids, argc and zero named arguments, so
  // arguments are positional only.
  DISPPARAMS params{args, nullptr, argc, 0};
  EXCEPINFO ei;
  std::memset(&ei, 0, sizeof ei);
  UINT arg_err = 0;
  // The result is initialised before Invoke so the caller can VariantClear it even when Invoke
  // fails.
  VariantInit(result);
  hr = object->Invoke(id, IID_NULL, LOCALE_SYSTEM_DEFAULT, DISPATCH_METHOD, &params, result, &ei,
                      &arg_err);
  // Invoke may fill the exception strings. Freeing them keeps repeated calls from leaking, and
  // SysFreeString ignores null.
  SysFreeString(ei.bstrDescription);
  SysFreeString(ei.bstrSource);
  return hr;
}

// The attribute's value as text, the way a generated reader gets it.
bool read_attribute(IDispatch* entity, const char16_t* name, UINT name_length, std::string* out) {
  VARIANT attributes, attribute, value, node;
  if (call(entity, u"Attributes", nullptr, 0, &attributes) != S_OK) return false;
  VARIANT arg;
  arg.vt = VT_BSTR;
  // The BSTR length comes from name_length, so callers pass it: 8 for GlobalId, 4 for Name.
  arg.bstrVal = SysAllocStringLen(name, name_length);
  HRESULT hr = call(attributes.pdispVal, u"Item", &arg, 1, &attribute);
  VariantClear(&arg);
  // The argument BSTR and the collection are released once Item has returned the attribute object.
  VariantClear(&attributes);
  if (hr != S_OK || attribute.vt != VT_DISPATCH || !attribute.pdispVal) return false;
  hr = call(attribute.pdispVal, u"Value", nullptr, 0, &value);
  // The node-type call adds its cost for every non-empty value, and its result is discarded.
  // NodeType is asked for object values and AggNodeType for the rest.
  if (hr == S_OK && value.vt != VT_EMPTY) {
    call(attribute.pdispVal, value.vt == VT_DISPATCH ? u"NodeType" : u"AggNodeType", nullptr, 0,
         &node);
    VariantClear(&node);
  }
  out->clear();
  if (value.vt == VT_BSTR && value.bstrVal) {
    // The conversion takes two passes. With length -1, the first call returns the size including
    // the terminator, the second writes it, and the final resize drops the terminator. Example:
    // "Wand 3" gives n=7 and a 6-byte string.
    int n = WideCharToMultiByte(CP_ACP, 0, value.bstrVal, -1, nullptr, 0, nullptr, nullptr);
    if (n > 0) {
      out->resize(static_cast<size_t>(n));
      WideCharToMultiByte(CP_ACP, 0, value.bstrVal, -1, out->data(), n, nullptr, nullptr);
      out->resize(static_cast<size_t>(n - 1));
    }
  }
  VariantClear(&value);
  VariantClear(&attribute);
  // hr was reassigned by the Value call, so the result reports whether reading the value
  // succeeded.
  return hr == S_OK;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s MODEL.ifc [ROOT_TYPE]\n", argv[0]);
    return 2;
  }
  const std::string root_type = argc > 2 ? argv[2] : "IfcRoot";
  OleInitialize(nullptr);
  // Registration happens before the ProgID lookup so that CLSIDFromProgID can resolve Tessra.R300.
  TessraServerRegister();
  CLSID clsid;
  IDispatch* server = nullptr;
  if (CLSIDFromProgID(u"Tessra.R300", &clsid) != S_OK ||
      CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                       reinterpret_cast<void**>(&server)) != S_OK) {
    std::fprintf(stderr, "cannot create Tessra.R300\n");
    return 1;
  }

  Clock::time_point t0 = Clock::now();
  std::u16string path;
  // Each byte goes through unsigned char, so bytes 0x80–0xFF become U+0080–U+00FF rather than
  // wrapping.
  for (const char* p = argv[1]; *p; ++p)
    path += static_cast<char16_t>(static_cast<unsigned char>(*p));
  VARIANT arg, design, roots, enumerator;
  arg.vt = VT_BSTR;
  arg.bstrVal = SysAllocStringLen(path.data(), static_cast<UINT>(path.size()));
  HRESULT hr = call(server, u"OpenDesign", &arg, 1, &design);
  VariantClear(&arg);
  if (hr != S_OK || design.vt != VT_DISPATCH) {
    std::fprintf(stderr, "OpenDesign failed (%d)\n", hr);
    return 1;
  }
  const double open_seconds = seconds_since(t0);

  t0 = Clock::now();
  std::u16string type = wide(root_type.c_str());
  arg.vt = VT_BSTR;
  arg.bstrVal = SysAllocStringLen(type.data(), static_cast<UINT>(type.size()));
  call(design.pdispVal, u"FindObjects", &arg, 1, &roots);
  VariantClear(&arg);
  DISPPARAMS none{nullptr, nullptr, 0, 0};
  VariantInit(&enumerator);
  // DISPID_NEWENUM asks the collection for its enumerator, with both the method and the
  // property-get flag set.
  roots.pdispVal->Invoke(DISPID_NEWENUM, IID_NULL, LOCALE_SYSTEM_DEFAULT,
                         DISPATCH_METHOD | DISPATCH_PROPERTYGET, &none, &enumerator, nullptr,
                         nullptr);
  IEnumVARIANT* walk = nullptr;
  // The enumerator VARIANT is cleared right after QueryInterface. walk keeps its own reference and
  // is released after the loop.
  enumerator.punkVal->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(&walk));
  VariantClear(&enumerator);

  size_t entities = 0, reads = 0, text_bytes = 0;
  std::string text;
  VARIANT item;
  VariantInit(&item);
  // Entities are fetched one at a time, and clearing item each round releases that entity before
  // the next.
  while (walk->Next(1, &item, nullptr) == S_OK) {
    ++entities;
    // reads counts only successful reads. text still holds the last text converted and is added
    // either way.
    if (read_attribute(item.pdispVal, u"GlobalId", 8, &text)) ++reads;
    text_bytes += text.size();
    if (read_attribute(item.pdispVal, u"Name", 4, &text)) ++reads;
    text_bytes += text.size();
    VariantClear(&item);
  }
  walk->Release();
  const double read_seconds = seconds_since(t0);

  std::printf("model            %s\n", argv[1]);
  std::printf("open             %.3f s\n", open_seconds);
  std::printf("%-16s %zu instances\n", root_type.c_str(), entities);
  std::printf("attribute reads  %zu in %.3f s (%zu bytes of text)\n", reads, read_seconds,
              text_bytes);
  // The zero check keeps a run with no measurable read time from dividing by zero.
  std::printf("reads per second %.0f\n", read_seconds > 0 ? reads / read_seconds : 0.0);
  std::printf("peak RSS         %.1f MB\n", peak_rss_bytes() / 1048576.0);

  // Objects are released from the innermost to the outermost before OLE is shut down.
  VariantClear(&roots);
  VariantClear(&design);
  server->Release();
  OleUninitialize();
  return 0;
}
