/*
 * Implements the wrapper objects. Each wrapper is a typed data object whose record holds one
 * AddRef'd IDispatch together with a borrowed design pointer and a schema id. The wrap_*
 * constructors make records and copy design and schema_id from a parent, while get_handle is the
 * checked way back from a VALUE to its record. release_wrapper, run by the GC, gives back the one
 * counted reference.
 */
#include "entry/wrappers.h"

// Each stays Qnil until define_wrapper_class stores its class here.
VALUE tessra_cTessra = Qnil;
VALUE tessra_cDesign = Qnil;
VALUE tessra_cEntities = Qnil;
VALUE tessra_cEntity = Qnil;
VALUE tessra_cAttributes = Qnil;
VALUE tessra_cAttribute = Qnil;

namespace {

// Reports only the record, not the model-server object it refers to.
size_t wrapper_size(const void*) { return sizeof(DispHandle); }

}  // namespace

void release_wrapper(void* record) {
  DispHandle* handle = static_cast<DispHandle*>(record);
  if (handle->dispatch) handle->dispatch->Release();
  handle->dispatch = nullptr;
  // The design is never AddRef'd by wrap_object, so it is only forgotten here, not released.
  handle->design = nullptr;
  xfree(handle);
}

// No mark or compact function. FREE_IMMEDIATELY lets the GC run release_wrapper during the sweep
// itself.
const rb_data_type_t tessra_wrapper_type = {
    "Tessra::wrapper",
    {nullptr, release_wrapper, wrapper_size, nullptr, {nullptr}},
    nullptr,
    nullptr,
    RUBY_TYPED_FREE_IMMEDIATELY,
};

bool is_wrapper(VALUE obj) { return rb_typeddata_is_kind_of(obj, &tessra_wrapper_type); }

DispHandle* get_handle(VALUE obj) {
  // Rejects both non-wrappers and wrappers made by allocate, whose data pointer is null.
  if (!is_wrapper(obj) || !RTYPEDDATA_DATA(obj)) {
    rb_raise(rb_eTypeError, "wrong argument type %s (expected wrapped data object)",
             rb_obj_classname(obj));
  }
  return static_cast<DispHandle*>(RTYPEDDATA_DATA(obj));
}

namespace {

// Allocator of the wrapper classes: an object without a record.
VALUE allocate_unwrapped(VALUE klass) {
  // A null data pointer is what get_handle treats as "not made by this library".
  return TypedData_Wrap_Struct(klass, &tessra_wrapper_type, nullptr);
}

}  // namespace

VALUE define_wrapper_class(const char* name, VALUE* klass) {
  const VALUE c = rb_define_class(name, rb_cObject);
  *klass = c;
  rb_gc_register_mark_object(c);  // kept in a C global: never moved
  rb_define_alloc_func(c, allocate_unwrapped);
  return c;
}

VALUE wrap_object(VALUE klass, IDispatch* dispatch, IDispatch* design, int32_t schema_id) {
  DispHandle* handle;
  // TypedData_Make_Struct zero-fills the record before the fields are set.
  VALUE obj = TypedData_Make_Struct(klass, DispHandle, &tessra_wrapper_type, handle);
  handle->dispatch = dispatch;
  if (dispatch) dispatch->AddRef();
  handle->design = design;
  handle->schema_id = schema_id;
  // initialize runs only after the record is filled, so Ruby-side initialize code sees a live
  // handle.
  rb_obj_call_init(obj, 0, nullptr);
  return obj;
}

VALUE wrap_design(IDispatch* design, int32_t schema_id) {
  if (!design) return Qnil;
  // A Design is its own design, so collections wrapped from it inherit it as parent->design.
  return wrap_object(tessra_cDesign, design, design, schema_id);
}

VALUE wrap_entities(IDispatch* entities, const DispHandle* parent) {
  if (!entities) return Qnil;
  return wrap_object(tessra_cEntities, entities, parent->design, parent->schema_id);
}

VALUE wrap_attributes(IDispatch* attributes, const DispHandle* parent) {
  if (!attributes) return Qnil;
  return wrap_object(tessra_cAttributes, attributes, parent->design, parent->schema_id);
}

VALUE wrap_attribute(IDispatch* attribute, const DispHandle* parent) {
  if (!attribute) return Qnil;
  return wrap_object(tessra_cAttribute, attribute, parent->design, parent->schema_id);
}

VALUE tessra_s_new(int argc, VALUE* argv, VALUE klass) {
  DispHandle* handle;
  VALUE obj = TypedData_Make_Struct(klass, DispHandle, &tessra_wrapper_type, handle);
  // Zero-filling leaves dispatch null. A schema id of -1 differs from every SchemaId, including
  // kSchemaUnknown (0).
  handle->schema_id = -1;
  // Keyword arguments given to new are passed on to initialize unchanged.
  rb_obj_call_init_kw(obj, argc, argv, RB_PASS_CALLED_KEYWORDS);
  return obj;
}
