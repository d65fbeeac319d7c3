// Wrapper objects: Ruby data objects whose data is a DispHandle holding one
// counted reference to a model-server object. Every model-server object that
// reaches Ruby is wrapped here.
#ifndef TESSRA_ENTRY_WRAPPERS_H
#define TESSRA_ENTRY_WRAPPERS_H

#include <ruby.h>

#include "bridge/dispatch.h"

// The six wrapper classes, set while Init_tessra defines them.
extern VALUE tessra_cTessra;
extern VALUE tessra_cDesign;
extern VALUE tessra_cEntities;
extern VALUE tessra_cEntity;
extern VALUE tessra_cAttributes;
extern VALUE tessra_cAttribute;

// The data type of every wrapper: release_wrapper frees, no mark function
// (the record holds no Ruby values).
extern const rb_data_type_t tessra_wrapper_type;

// Free function of every wrapper: releases the counted reference.
void release_wrapper(void* record);

// Defines the wrapper class name (a subclass of Object) and keeps it in
// *klass. Objects made from Ruby (with new, allocate, dup or clone) hold no
// record, so each of their methods raises TypeError.
VALUE define_wrapper_class(const char* name, VALUE* klass);

// Whether obj is a wrapper made by this library.
bool is_wrapper(VALUE obj);
// The record of a wrapper; raises TypeError for anything else (objects made
// with .new from Ruby are plain objects and land here).
DispHandle* get_handle(VALUE obj);

// A wrapper of klass around dispatch (AddRef'd), with design and schema_id
// recorded; the object's initialize is called with no arguments.
VALUE wrap_object(VALUE klass, IDispatch* dispatch, IDispatch* design, int32_t schema_id);
// A Design whose design is the interface itself; nil for a null interface.
VALUE wrap_design(IDispatch* design, int32_t schema_id);
// Collections and attributes carry design and schema_id of their parent;
// nil for a null interface.
VALUE wrap_entities(IDispatch* entities, const DispHandle* parent);
VALUE wrap_attributes(IDispatch* attributes, const DispHandle* parent);
VALUE wrap_attribute(IDispatch* attribute, const DispHandle* parent);

// Tessra.new(*args): a wrapper with a zeroed record, then initialize(*args).
VALUE tessra_s_new(int argc, VALUE* argv, VALUE klass);

#endif  // TESSRA_ENTRY_WRAPPERS_H
