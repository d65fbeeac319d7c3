// Text between Ruby Strings and BSTRs. Strings this library makes are UTF-8;
// Strings it receives are taken as UTF-8 (other encodings are converted to
// UTF-8 first). The system code page is UTF-8 on this platform.
#ifndef TESSRA_BRIDGE_TEXT_H
#define TESSRA_BRIDGE_TEXT_H

#include <ruby.h>

#include "tessra/automation.h"

// A new BSTR holding the narrow text, owned by the caller. The length prefix
// is the number of UTF-16 units of the converted text. code_page is CP_ACP
// for ordinary text and CP_UTF8 for file names.
BSTR to_bstr(const char* text);
BSTR to_bstr_len(const char* text, long length, UINT code_page);
// A Ruby String as a new BSTR (the caller has checked it is a String).
BSTR string_to_bstr(VALUE string, UINT code_page = CP_ACP);
// Raises when a String is too long to become a BSTR; called while nothing is
// held yet, so that string_to_bstr itself never raises.
void check_bstr_length(VALUE string);

// The whole text of a BSTR (as its length prefix gives it, zero characters
// included) as a UTF-8 String; an empty String for a null or empty BSTR or a
// failing conversion.
VALUE bstr_to_string(BSTR text);
// The same text interned.
ID bstr_to_id(BSTR text);
// A wide, zero-terminated text as a UTF-8 String (member names in messages).
VALUE wide_to_string(const OLECHAR* text);

// Byte-wise (unsigned) comparison of narrow text with the converted BSTR,
// strcmp style. The nocase form lower-cases the BSTR's bytes only, so callers
// pass lower-case text.
int compare_bstr(const char* text, BSTR bstr);
int compare_bstr_nocase(const char* text, BSTR bstr);

#endif  // TESSRA_BRIDGE_TEXT_H
