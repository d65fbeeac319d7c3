// tessra/ifc4.so, loaded by `require "tessra/ifc4"`: asks the tessra
// extension to register its IFC4 schema binding (SCHEMA_IFC4, its classes,
// readers, enumeration modules and helper modules). The tables and the
// registration code live in tessra.so; this library only triggers them, so
// that `require "tessra"` alone stays as small and fast as it was.
#include <ruby.h>

#include "entry/schema_on_request.h"

extern "C" {
RUBY_FUNC_EXPORTED void Init_ifc4(void);
}

void Init_ifc4(void) {
  rb_require("tessra");
  const VALUE entity = rb_const_get(rb_cObject, rb_intern("Entity"));
  const VALUE hook = rb_attr_get(entity, rb_intern(kSchemaOnRequestHook));
  if (!rb_obj_is_proc(hook)) {
    rb_raise(rb_eLoadError, "tessra/ifc4: the loaded tessra extension cannot register IFC4");
  }
  const VALUE module = rb_funcall(hook, rb_intern("call"), 1, rb_str_new_cstr("SCHEMA_IFC4"));
  if (NIL_P(module)) {
    rb_raise(rb_eLoadError, "tessra/ifc4: the loaded tessra extension has no IFC4 tables");
  }
}
