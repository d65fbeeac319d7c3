// Defines the methods of the hand-written helper modules, in the order of
// the modules.
#include "geometry/geometry.h"

#include "geometry/methods.h"

// Every slot from kIfcProductHelper to kIfcRepresentationItemHelper is read below, so each must
// already hold its defined module.
void define_geometry_methods(VALUE modules[kHelperModuleCount]) {
  using namespace tessra::geometry;
  // The placement methods are split over two modules: the product helper and the representation
  // item helper.
  define_placement_methods(modules[kIfcProductHelper], modules[kIfcRepresentationItemHelper]);
  // "show" takes up to three optional arguments (context type, context identifier, extra) and an
  // optional block.
  define_product_show(modules[kIfcProductHelper]);
  define_each_void(modules[kIfcElementHelper]);
  define_profile_methods(modules[kIfcProfileDefHelper]);
  define_face_set_methods(modules[kIfcConnectedFaceSetHelper]);
  define_extruded_solid_methods(modules[kIfcExtrudedAreaSolidHelper]);
  define_brep_methods(modules[kIfcFacetedBrepHelper]);
  define_surface_model_methods(modules[kIfcShellBasedSurfaceModelHelper]);
  define_context_methods(modules[kIfcGeometricRepresentationContextHelper]);
  define_each_fill(modules[kIfcOpeningElementHelper]);
}
