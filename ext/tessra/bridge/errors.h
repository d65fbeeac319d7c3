// The exceptions the extension raises, one mapper per family:
//   model-server calls  -> Tessra::CallError (a subclass of Exception)
//   unusable answers    -> Exception "internal error (illegal return value)"
//   value conversion    -> Exception with the conversion's message
// The geometry helpers keep their own family (GeometryError, raised by
// raise_geometry_error at the method boundary); enumeration failures are the
// RuntimeErrors of bridge/enumeration.cpp.
#ifndef TESSRA_BRIDGE_ERRORS_H
#define TESSRA_BRIDGE_ERRORS_H

#include <ruby.h>

#include "tessra/automation.h"

// Defines Tessra::CallError; called once Tessra exists.
void init_error_classes(VALUE tessra_class);

// How a failed call's status appears in the message: by its DISP_E name
// where it has one, or always as a signed decimal.
enum class StatusForm { kNamed, kNumeric };

// "method call failed (...)" for a failed call. info, when given, holds the
// server's EXCEPINFO: its source and description are copied onto the
// exception and its strings freed. Does not return.
[[noreturn]] void raise_call_failed(HRESULT status, EXCEPINFO* info,
                                    StatusForm form = StatusForm::kNamed);
// "method missing (%s)": the object does not know the member.
[[noreturn]] void raise_method_missing(const OLECHAR* member, HRESULT status);
// "internal error (illegal return value)": an answer of the wrong kind.
[[noreturn]] void raise_illegal_return();

// Values that cannot become Ruby values.
enum class ConversionFailure {
  kUnsupportedType,      // a VARIANT type outside the table (detail: the type)
  kUnknownArrayType,     // an array element type outside the table (detail: the array's type)
  kUnsupportedInstance,  // an object whose node type is no entity kind (detail: the node type)
};
[[noreturn]] void raise_conversion_failed(ConversionFailure failure, long detail);

// Runs describe(self) for an inspect method: when a model-server call or a
// conversion inside it fails, answers Ruby's default form of the object
// instead, so that inspecting never raises. Other exits (Interrupt, exit)
// pass through.
VALUE inspect_safely(VALUE self, VALUE (*describe)(VALUE));

// Frees the strings of an EXCEPINFO and zeroes it.
void clear_excepinfo(EXCEPINFO* info);

#endif  // TESSRA_BRIDGE_ERRORS_H
