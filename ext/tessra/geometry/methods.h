// The helper-module methods, defined by one function per group.
#ifndef TESSRA_GEOMETRY_METHODS_H
#define TESSRA_GEOMETRY_METHODS_H

#include <ruby.h>

#include "bridge/dispatch.h"

namespace tessra::geometry {

// trans_vector, the neutral-direction tests and the placement methods of
// IfcProductHelper; trans_vector also on IfcRepresentationItemHelper.
void define_placement_methods(VALUE product_helper, VALUE item_helper);
// IfcProductHelper#show.
void define_product_show(VALUE product_helper);
// IfcElementHelper#each_void.
void define_each_void(VALUE element_helper);
// IfcOpeningElementHelper#each_fill.
void define_each_fill(VALUE opening_helper);
// IfcProfileDefHelper#get_polygons.
void define_profile_methods(VALUE profile_helper);
// get_polygon_mesh of IfcConnectedFaceSetHelper, IfcFacetedBrepHelper and
// IfcShellBasedSurfaceModelHelper, and the show of the latter two.
void define_face_set_methods(VALUE face_set_helper);
void define_brep_methods(VALUE brep_helper);
void define_surface_model_methods(VALUE surface_model_helper);
// IfcExtrudedAreaSolidHelper#show and #get_polygon_mesh.
void define_extruded_solid_methods(VALUE solid_helper);
// IfcGeometricRepresentationContextHelper#get_transport_triplet.
void define_context_methods(VALUE context_helper);

// Displays an extruded solid as its show method does: yields [polygon list,
// direction, depth, transform list] when with_block, else calls the
// solid's "draw_by_polygon_mesh" or "draw" with a1, a2, a3. Nothing happens
// for a solid without swept area, with an unsupported profile or of depth 0.
// C++ code: may throw RubyJump / GeometryError.
void display_extruded_solid(VALUE solid, const DispHandle& handle, VALUE a1, VALUE a2, VALUE a3,
                            bool with_block);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_METHODS_H
