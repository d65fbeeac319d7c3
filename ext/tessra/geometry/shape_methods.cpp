// Profiles, extruded solids, face sets and contexts: get_polygons,
// get_polygon_mesh, the item show methods and a context's world coordinate
// system.
#include "entry/wrappers.h"
#include "geometry/methods.h"
#include "geometry/ruby_layer.h"

namespace tessra::geometry {

namespace {

// The ID is interned on first use and kept in a function-local static.
ID id_draw_by_polygon_mesh() {
  static const ID id = rb_intern("draw_by_polygon_mesh");
  return id;
}
ID id_draw() {
  static const ID id = rb_intern("draw");
  return id;
}

VALUE get_polygons_method(VALUE self) {
  // The handle is copied out before the boundary, so the body works on its own DispHandle.
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] {
    const std::optional<PolygonList> polygons = profile_polygons(handle);
    // nil when the profile type is not evaluated.
    return polygons ? polygon_list_value(*polygons) : Qnil;
  });
}

VALUE solid_get_polygon_mesh_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&]() -> VALUE {
    const SolidData solid = read_extruded_solid(handle);
    // Without a swept area object the method answers nil rather than raising.
    if (!solid.has_swept_area) return Qnil;
    if (!solid.polygons) {
      // An unsupported profile raises Exception, not RuntimeError, naming the profile's Type.
      throw_error(GeometryError::Kind::kException, "ProfileDef not supported (%s)",
                  solid.profile_type);
    }
    return extruded_mesh_value(solid);
  });
}

VALUE solid_show_method(int argc, VALUE* argv, VALUE self) {
  VALUE a1, a2, a3;
  // "21" means two required arguments and one optional; a3 is nil when omitted.
  rb_scan_args(argc, argv, "21", &a1, &a2, &a3);
  const DispHandle handle = *get_handle(self);
  // Whether a block was given is read before the boundary and passed into display_extruded_solid.
  const bool with_block = rb_block_given_p();
  return ruby_boundary([&] {
    display_extruded_solid(self, handle, a1, a2, a3, with_block);
    return self;
  });
}

// The faces of a face-set kind as a mesh, or nil.
VALUE optional_faces_value(const std::optional<FaceList>& faces) {
  return faces ? face_list_value(*faces) : Qnil;
}

VALUE face_set_get_polygon_mesh_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  // Unlike brep and surface model, this always returns a list. The handle's own schema_id picks
  // the name of the poly loop's point list.
  return ruby_boundary([&] { return face_list_value(face_set_faces(handle, handle.schema_id)); });
}

VALUE brep_get_polygon_mesh_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] { return optional_faces_value(brep_faces(handle)); });
}

VALUE surface_model_get_polygon_mesh_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] { return optional_faces_value(surface_model_faces(handle)); });
}

// show of the face-set items: the mesh to "draw_by_polygon_mesh" when the
// item has one. A block is accepted and not used.
VALUE show_faces(int argc, VALUE* argv, VALUE self,
                 std::optional<FaceList> (*faces_of)(const DispHandle&)) {
  VALUE a1, a2, a3;
  rb_scan_args(argc, argv, "21", &a1, &a2, &a3);
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] {
    const std::optional<FaceList> faces = faces_of(handle);
    // The mesh is built only when faces exist and the receiver answers to draw_by_polygon_mesh;
    // otherwise show does nothing and returns self.
    if (faces && responds_to(self, id_draw_by_polygon_mesh())) {
      VALUE mesh = face_list_value(*faces);
      // The mesh goes in second place, between the first and second caller arguments.
      const VALUE args[] = {a1, mesh, a2, a3};
      call_ruby(self, id_draw_by_polygon_mesh(), 4, args);
    }
    return self;
  });
}

VALUE brep_show_method(int argc, VALUE* argv, VALUE self) {
  return show_faces(argc, argv, self, brep_faces);
}

VALUE surface_model_show_method(int argc, VALUE* argv, VALUE self) {
  return show_faces(argc, argv, self, surface_model_faces);
}

VALUE context_get_transport_triplet_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&]() -> VALUE {
    Variant holder;
    // A null result means WorldCoordinateSystem holds no object, giving nil. `holder` stays in
    // scope for as long as `system` is used.
    IDispatch* system = read_object(handle, "WorldCoordinateSystem", holder);
    if (!system) return Qnil;
    return triplet_value(axis_placement_triplet(read_axis_placement(plain_handle(system))));
  });
}

// The solid's transform list: [the Position's triplet], or [] without one.
VALUE transform_list_value(const SolidData& data) {
  // The Array is created under protect, and the triplet is converted before it is pushed, so each
  // Ruby call that may raise is protected.
  VALUE transforms = protect_value([&] { return rb_ary_new(); });
  if (data.has_position) {
    VALUE triplet = triplet_value(data.position);
    protect([&] { rb_ary_push(transforms, triplet); });
  }
  return transforms;
}

}  // namespace

void display_extruded_solid(VALUE solid, const DispHandle& handle, VALUE a1, VALUE a2, VALUE a3,
                            bool with_block) {
  const SolidData data = read_extruded_solid(handle);
  // Nothing is drawn without a swept area, with an unsupported profile, or with a depth of exactly
  // 0.
  if (!data.has_swept_area || !data.polygons) return;
  if (data.depth == 0.0f) return;
  // Preference order: a block first, then draw_by_polygon_mesh, then draw. Only the first that
  // applies is used.
  if (with_block) {
    VALUE polygons = polygon_list_value(*data.polygons);
    VALUE direction = optional_components_value(data.direction);
    VALUE transforms = transform_list_value(data);
    protect([&] {
      // The block receives one Array: [polygons, direction or nil, depth, transforms]. float_value
      // sits inside protect because it may raise.
      rb_yield(rb_ary_new_from_args(4, polygons, direction, float_value(data.depth), transforms));
    });
    return;
  }
  if (responds_to(solid, id_draw_by_polygon_mesh())) {
    VALUE mesh = extruded_mesh_value(data);
    const VALUE args[] = {a1, mesh, a2, a3};
    call_ruby(solid, id_draw_by_polygon_mesh(), 4, args);
    return;
  }
  if (responds_to(solid, id_draw())) {
    VALUE polygons = polygon_list_value(*data.polygons);
    VALUE direction = optional_components_value(data.direction);
    VALUE transforms = transform_list_value(data);
    // Depth is converted under protect for the same reason: a non-finite depth raises.
    VALUE depth = protect_value([&] { return float_value(data.depth); });
    const VALUE args[] = {a1, polygons, direction, depth, transforms, a2, a3};
    // draw takes seven arguments: a1, the polygons, direction, depth and transforms, then a2 and
    // a3.
    call_ruby(solid, id_draw(), 7, args);
  }
}

void define_profile_methods(VALUE profile_helper) {
  rb_define_method(profile_helper, "get_polygons", get_polygons_method, 0);
}

void define_face_set_methods(VALUE face_set_helper) {
  rb_define_method(face_set_helper, "get_polygon_mesh", face_set_get_polygon_mesh_method, 0);
}

void define_extruded_solid_methods(VALUE solid_helper) {
  // Arity -1 hands the arguments over as argc/argv, so show can take an optional third argument.
  rb_define_method(solid_helper, "show", solid_show_method, -1);
  rb_define_method(solid_helper, "get_polygon_mesh", solid_get_polygon_mesh_method, 0);
}

void define_brep_methods(VALUE brep_helper) {
  rb_define_method(brep_helper, "show", brep_show_method, -1);
  rb_define_method(brep_helper, "get_polygon_mesh", brep_get_polygon_mesh_method, 0);
}

void define_surface_model_methods(VALUE surface_model_helper) {
  rb_define_method(surface_model_helper, "show", surface_model_show_method, -1);
  rb_define_method(surface_model_helper, "get_polygon_mesh", surface_model_get_polygon_mesh_method,
                   0);
}

void define_context_methods(VALUE context_helper) {
  // Answers [axis, ref_direction, location] of the WorldCoordinateSystem, or nil without one.
  rb_define_method(context_helper, "get_transport_triplet", context_get_transport_triplet_method,
                   0);
}

}  // namespace tessra::geometry
