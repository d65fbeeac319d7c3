// The entry point: Ruby calls Init_tessra once when a script loads tessra.so.
#include <ruby.h>

#include "bridge/errors.h"
#include "entry/schema_on_request.h"
#include "entry/schema_table.h"
#include "entry/type_symbols.h"
#include "entry/wrappers.h"
#include "geometry/geometry.h"
#include "geometry/kernel_binding.h"
#include "model/model.h"
#include "schema/schema_binding.h"
#include "tessra/node_types.h"

#ifdef TESSRA_HAVE_SERVER
#include "tessra/server.h"
#endif

namespace {

VALUE schema_table[kSchemaSlots] = {Qnil, Qnil, Qnil, Qnil, Qnil, Qnil};

void define_global_constants() {
  using namespace tessra;
  static const struct {
    const char* name;
    int value;
  } constants[] = {
      {"IFC2x3", 4},     {"IFC2x2_FINAL", 3}, {"IFC2x_FINAL", 2}, {"IFC20_LONGFORM", 1},
      {"NT_INTEGER", kNodeInteger}, {"NT_FLOAT", kNodeFloat},         {"NT_BOOLEAN", kNodeBoolean},
      {"NT_LOGICAL", kNodeLogical}, {"NT_STRING", kNodeString},       {"NT_OID", kNodeOid},
      {"NT_DOUBLE", kNodeReal},     {"NT_BINARY", kNodeBinary},       {"NT_ENUM", kNodeEnumeration},
      {"NT_ENTITY", kNodeEntity},   {"NT_SELECT", kNodeSelect},       {"NT_AGGREGATION", kNodeAggregate},
  };
  for (const auto& c : constants) rb_define_global_const(c.name, INT2FIX(c.value));
}

void define_helper_modules() {
  static const char* const names[kHelperModuleCount] = {
      "IfcProductHelper",
      "IfcElementHelper",
      "IfcProfileDefHelper",
      "IfcConnectedFaceSetHelper",
      "IfcExtrudedAreaSolidHelper",
      "IfcFacetedBrepHelper",
      "IfcShellBasedSurfaceModelHelper",
      "IfcGeometricRepresentationContextHelper",
      "IfcOpeningElementHelper",
      "IfcRepresentationItemHelper",
  };
  VALUE modules[kHelperModuleCount];
  for (int i = 0; i < kHelperModuleCount; ++i) modules[i] = rb_define_module(names[i]);
  define_geometry_methods(modules);
}

void register_schema_modules() {
  for (VALUE& entry : schema_table) rb_gc_register_address(&entry);
  register_schemas(tessra_cEntity, schema_table);
}

// The hook behind `require "tessra/ifc4"`: called with a schema module name,
// registers that schema and answers its module (nil for an unknown name).
VALUE schema_on_request(RB_BLOCK_CALL_FUNC_ARGLIST(module_name, unused)) {
  const char* name = StringValueCStr(module_name);
  const int32_t id = register_schema_on_request(name, tessra_cEntity, schema_table);
  return id == 0 ? Qnil : schema_table[id];
}

// Kept in an instance variable of Entity whose name is not a Ruby instance
// variable name, so that no script sees it and `require "tessra"` defines
// nothing beyond its fixed surface.
void define_schema_on_request_hook() {
  rb_ivar_set(tessra_cEntity, rb_intern(kSchemaOnRequestHook), rb_proc_new(schema_on_request, Qnil));
}

}  // namespace

VALUE schema_module(int32_t schema_id) {
  if (schema_id < kSchemaIfc20 || schema_id >= kSchemaSlots) return Qnil;
  return schema_table[schema_id];
}

extern "C" {
RUBY_FUNC_EXPORTED void Init_tessra(void);
}

void Init_tessra(void) {
#ifdef TESSRA_HAVE_SERVER
  // The model server is part of this library: make it known under its
  // ProgID before any script can create it.
  TessraServerRegister();
#endif
  intern_type_symbols();
  define_global_constants();
  define_helper_modules();
  init_tessra_class();
  init_error_classes(tessra_cTessra);
  init_design_class();
  init_entities_class();
  init_entity_class();
  init_attributes_class();
  init_attribute_class();
  tessra::geometry::define_kernel_classes();
  register_schema_modules();
  define_schema_on_request_hook();
}
