// BSTR: UTF-16 code units preceded by a 32-bit byte count and followed by a
// zero unit that the count does not include. The pointer handed out addresses
// the first code unit, so a BSTR reads as an ordinary terminated wide string.
#include <cstdlib>
#include <cstring>

#include "tessra/automation.h"

namespace {

constexpr size_t kPrefix = sizeof(uint32_t);

uint32_t* prefix_of(BSTR bstr) {
  return reinterpret_cast<uint32_t*>(reinterpret_cast<char*>(bstr) - kPrefix);
}

}  // namespace

BSTR SysAllocStringLen(const OLECHAR* psz, UINT len) {
  // The byte count has to fit the 32-bit prefix.
  if (len > (UINT32_MAX - kPrefix - sizeof(OLECHAR)) / sizeof(OLECHAR)) return nullptr;
  const size_t bytes = size_t{len} * sizeof(OLECHAR);
  char* block = static_cast<char*>(std::malloc(kPrefix + bytes + sizeof(OLECHAR)));
  if (!block) return nullptr;
  const uint32_t count = static_cast<uint32_t>(bytes);
  std::memcpy(block, &count, kPrefix);
  BSTR text = reinterpret_cast<BSTR>(block + kPrefix);
  if (psz) {
    std::memcpy(text, psz, bytes);
  } else {
    std::memset(text, 0, bytes);
  }
  text[len] = 0;
  return text;
}

BSTR SysAllocString(const OLECHAR* psz) {
  if (!psz) return nullptr;
  size_t len = 0;
  while (psz[len]) ++len;
  if (len > UINT32_MAX) return nullptr;
  return SysAllocStringLen(psz, static_cast<UINT>(len));
}

void SysFreeString(BSTR bstr) {
  if (bstr) std::free(prefix_of(bstr));
}

UINT SysStringByteLen(BSTR bstr) { return bstr ? *prefix_of(bstr) : 0; }

UINT SysStringLen(BSTR bstr) { return SysStringByteLen(bstr) / sizeof(OLECHAR); }
