// The hand-written helper modules of the geometry code. The entry function
// defines the modules (so the schema classes can include them) and then asks
// the geometry code to define their methods.
#ifndef TESSRA_GEOMETRY_GEOMETRY_H
#define TESSRA_GEOMETRY_GEOMETRY_H

#include <ruby.h>

// The helper modules in the order they are defined.
enum HelperModule {
  kIfcProductHelper,
  kIfcElementHelper,
  kIfcProfileDefHelper,
  kIfcConnectedFaceSetHelper,
  kIfcExtrudedAreaSolidHelper,
  kIfcFacetedBrepHelper,
  kIfcShellBasedSurfaceModelHelper,
  kIfcGeometricRepresentationContextHelper,
  kIfcOpeningElementHelper,
  kIfcRepresentationItemHelper,
  kHelperModuleCount
};

// Defines the methods of the helper modules, indexed by HelperModule.
void define_geometry_methods(VALUE modules[kHelperModuleCount]);

#endif  // TESSRA_GEOMETRY_GEOMETRY_H
