/*
 * Converts geometry records into nested Ruby Arrays of Floats and raises GeometryError as Ruby
 * exceptions. The raw_ helpers build arrays directly and can raise through float_value. Each
 * public *_value conversion wraps them in protect_value, so, as ruby_layer.h states, a raise
 * inside them cannot skip the destructors of C++ objects still alive in the caller.
 * extruded_mesh_value builds the mesh first and converts it the same way.
 */
#include "geometry/ruby_layer.h"

#include <cmath>

namespace tessra::geometry {

VALUE float_value(double v) {
  // NaN or infinity raises RuntimeError here, because a non-finite result cannot be drawn.
  if (!std::isfinite(v)) rb_raise(rb_eRuntimeError, "geometry result is not a finite number");
  return rb_float_new(v);
}

namespace {

VALUE raw_point(const Point& p) {
  VALUE a = rb_ary_new_capa(long(p.size()));
  for (double v : p) rb_ary_push(a, float_value(v));
  return a;
}

VALUE raw_point_list(const PointList& points) {
  VALUE list = rb_ary_new_capa(long(points.size()));
  for (const Point& p : points) rb_ary_push(list, raw_point(p));
  return list;
}

VALUE raw_components(const Components& c) {
  VALUE a = rb_ary_new_capa(long(c.count));
  // The bound by kMaxComponents keeps a count larger than the stored array from reading past v.
  for (std::size_t i = 0; i < c.count && i < kMaxComponents; ++i) {
    rb_ary_push(a, float_value(c.v[i]));
  }
  return a;
}

VALUE raw_optional(const std::optional<Components>& c) { return c ? raw_components(*c) : Qnil; }

}  // namespace

void raise_geometry_error(const GeometryError& error) {
  VALUE klass = rb_eRuntimeError;
  // Any kind not listed keeps the RuntimeError set above.
  switch (error.kind) {
    case GeometryError::Kind::kRuntimeError:
      klass = rb_eRuntimeError;
      break;
    case GeometryError::Kind::kException:
      klass = rb_eException;
      break;
    case GeometryError::Kind::kTypeError:
      klass = rb_eTypeError;
      break;
    case GeometryError::Kind::kArgumentError:
      klass = rb_eArgError;
      break;
  }
  // The message goes through "%s" so a percent sign inside it is not read as a format directive.
  rb_raise(klass, "%s", error.message);
}

VALUE components_value(const Components& c) {
  return protect_value([&] { return raw_components(c); });
}

VALUE optional_components_value(const std::optional<Components>& c) {
  return protect_value([&] { return raw_optional(c); });
}

VALUE triplet_value(const TransportTriplet& t) {
  return protect_value([&] {
    // Order is [axis, ref_direction, location]; each part is nil when absent.
    return rb_ary_new_from_args(3, raw_optional(t.axis), raw_optional(t.ref_direction),
                                raw_optional(t.location));
  });
}

VALUE vec_value(const Vec3f& v, std::size_t n) {
  return protect_value([&] {
    VALUE a = rb_ary_new_capa(long(n));
    // Components beyond kMaxComponents are never read, even if n is larger.
    for (std::size_t i = 0; i < n && i < kMaxComponents; ++i) rb_ary_push(a, float_value(v[i]));
    return a;
  });
}

VALUE point_list_value(const PointList& points) {
  return protect_value([&] { return raw_point_list(points); });
}

VALUE polygon_list_value(const PolygonList& polygons) {
  return protect_value([&] {
    VALUE list = rb_ary_new_capa(long(polygons.size()));
    for (const PointList& loop : polygons) rb_ary_push(list, raw_point_list(loop));
    return list;
  });
}

VALUE face_list_value(const FaceList& faces) {
  return protect_value([&] {
    VALUE list = rb_ary_new_capa(long(faces.size()));
    for (const Face& face : faces) {
      VALUE loops = rb_ary_new_capa(long(face.size()));
      for (const PointList& loop : face) rb_ary_push(loops, raw_point_list(loop));
      rb_ary_push(list, loops);
    }
    return list;
  });
}

VALUE indexed_mesh_value(const IndexedMesh& mesh) {
  return protect_value([&] {
    // One Array per vertex, kept reachable through `vertices` while the
    // faces pick them up.
    VALUE vertices = rb_ary_new_capa(long(mesh.vertices.size()));
    // One Array per vertex. Every loop that repeats an index pushes that same Array object, so the
    // vertex is shared rather than copied.
    for (const Vec3f& v : mesh.vertices) {
      rb_ary_push(vertices,
                  rb_ary_new_from_args(3, float_value(v.x), float_value(v.y), float_value(v.z)));
    }
    const long vertex_count = RARRAY_LEN(vertices);
    VALUE faces = rb_ary_new_capa(long(mesh.faces.size()));
    for (const IndexedMesh::Face& face : mesh.faces) {
      VALUE loops = rb_ary_new_capa(long(face.size()));
      for (const IndexedMesh::Loop& loop : face) {
        VALUE points = rb_ary_new_capa(long(loop.size()));
        for (std::size_t index : loop) {
          // An index past the vertex list is skipped instead of raising, so that loop comes out
          // shorter.
          if (long(index) < vertex_count) rb_ary_push(points, RARRAY_AREF(vertices, long(index)));
        }
        rb_ary_push(loops, points);
      }
      rb_ary_push(faces, loops);
    }
    // Keeps `vertices` reachable to the end: the loop above uses it only through RARRAY_AREF.
    RB_GC_GUARD(vertices);
    return faces;
  });
}

VALUE extruded_mesh_value(const SolidData& solid) {
  IndexedMesh mesh;
  // Precondition: solid.polygons holds a value. It is dereferenced without a check.
  const MeshStatus status = build_extrusion_mesh(*solid.polygons, extrusion_input(solid), mesh);
  if (status == MeshStatus::kMissingComponent) {
    // The same failure a Ruby conversion of the missing component gives.
    protect([] { rb_num2dbl(Qnil); });
  }
  // For any other status the mesh built so far is converted.
  return indexed_mesh_value(mesh);
}

// Check_Type raises TypeError for a non-Array. These raises happen directly, which is only
// acceptable because the caller holds no C++ objects yet.
std::size_t point_argument(VALUE array, Vec3f& out) {
  Check_Type(array, T_ARRAY);
  const long n = RARRAY_LEN(array);
  if (n != 2 && n != 3) {
    rb_raise(rb_eArgError, "point must have 2 or 3 coordinates (given %ld)", n);
  }
  for (long i = 0; i < n; ++i) {
    // Each coordinate is rounded to single precision. A non-numeric entry raises through NUM2DBL.
    // Components of `out` past n are left as they were.
    out[std::size_t(i)] = to_single(NUM2DBL(rb_ary_entry(array, i)));
  }
  return std::size_t(n);
}

}  // namespace tessra::geometry
