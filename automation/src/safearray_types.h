// Element types that a SAFEARRAY of this layer can hold; shared by the array
// and the VARIANT code so that both accept the same array types.
#ifndef TESSRA_AUTOMATION_SAFEARRAY_TYPES_H
#define TESSRA_AUTOMATION_SAFEARRAY_TYPES_H

#include "tessra/automation.h"

// Size in bytes of one element of type vt, or 0 when vt cannot be an element.
size_t safearray_element_size(VARTYPE vt);

#endif  // TESSRA_AUTOMATION_SAFEARRAY_TYPES_H
