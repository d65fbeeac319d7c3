// The project's unit of a unit type, such as "LENGTHUNIT" or "PLANEANGLEUNIT".
#ifndef TESSRA_MODEL_UNITS_H
#define TESSRA_MODEL_UNITS_H

#include <ruby.h>

#include "bridge/dispatch.h"

// The first IfcSIUnit or IfcConversionBasedUnit of the first IfcProject's
// unit assignment whose UnitType is exactly unit_type, wrapped as an entity of
// the design's schema; nil when there is none, and nil when the model has no
// project, the project no units or the assignment no unit list.
VALUE find_si_unit(const DispHandle* design, const char* unit_type);

#endif  // TESSRA_MODEL_UNITS_H
