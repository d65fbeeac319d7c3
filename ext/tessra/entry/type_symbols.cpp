/*
 * Defines the shared table and fills each field with its own name's ID.
 */
#include "entry/type_symbols.h"

TypeSymbols type_symbols;

void intern_type_symbols() {
#define TESSRA_TYPE_SYMBOL_INTERN(name) type_symbols.name = rb_intern(#name);
  TESSRA_TYPE_SYMBOL_NAMES(TESSRA_TYPE_SYMBOL_INTERN)
#undef TESSRA_TYPE_SYMBOL_INTERN
}
