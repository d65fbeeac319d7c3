// The Ruby side of the geometry methods: the boundary every method body runs
// in, and the conversion of geometry records into Ruby Arrays.
#ifndef TESSRA_GEOMETRY_RUBY_LAYER_H
#define TESSRA_GEOMETRY_RUBY_LAYER_H

#include <exception>
#include <new>

#include <ruby.h>

#include "geometry/model_access.h"
#include "geometry/readers.h"

namespace tessra::geometry {

// Raises a GeometryError as the Ruby exception of its kind.
[[noreturn]] void raise_geometry_error(const GeometryError& error);

// Runs a method body that may throw RubyJump or GeometryError and turns them
// into Ruby exits once every C++ object of the body is gone.
template <class Body>
VALUE ruby_boundary(Body&& body) {
  VALUE result = Qnil;
  int jump = 0;
  bool failed = false;
  bool out_of_memory = false;
  GeometryError error{};
  try {
    result = body();
  } catch (const RubyJump& j) {
    jump = j.state;
  } catch (const GeometryError& e) {
    error = e;
    failed = true;
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  } catch (const std::exception& e) {
    // Nothing else is expected to throw; report it rather than let it cross
    // the interpreter's frames.
    error.kind = GeometryError::Kind::kRuntimeError;
    snprintf(error.message, sizeof error.message, "internal error (%s)", e.what());
    failed = true;
  }
  if (jump) rb_jump_tag(jump);
  if (out_of_memory) rb_memerror();
  if (failed) raise_geometry_error(error);
  return result;
}

// A number of a geometry result as a Ruby Float. A model whose values
// overflow single precision gives infinities or NaNs, which no script can
// draw: they raise RuntimeError instead. Raises like any Ruby call: use it
// under rb_protect where C++ objects are alive.
VALUE float_value(double v);

// Conversions; each runs under rb_protect, so they may be called with C++
// objects alive.
VALUE components_value(const Components& c);                          // Array of c.count Floats
VALUE optional_components_value(const std::optional<Components>& c);  // nil or Array
VALUE triplet_value(const TransportTriplet& t);  // [axis, ref_direction, location]
VALUE vec_value(const Vec3f& v, std::size_t n);  // Array of the first n components
VALUE point_list_value(const PointList& points);
VALUE polygon_list_value(const PolygonList& polygons);
VALUE face_list_value(const FaceList& faces);
// Faces of an indexed mesh, one Array per vertex shared wherever its index
// repeats.
VALUE indexed_mesh_value(const IndexedMesh& mesh);

// The mesh of an extruded solid that was read completely (swept area and
// polygons present); raises TypeError (as a Ruby numeric conversion of nil
// would) when a list the builder needs is too short.
VALUE extruded_mesh_value(const SolidData& solid);

// A Ruby Array argument as a point of 2 or 3 numbers in single precision;
// ArgumentError for any other size. Called before any C++ object exists.
std::size_t point_argument(VALUE array, Vec3f& out);

}  // namespace tessra::geometry

#endif  // TESSRA_GEOMETRY_RUBY_LAYER_H
