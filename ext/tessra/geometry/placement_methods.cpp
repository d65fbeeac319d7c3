// IfcProductHelper: locating products, carrying points and directions through
// placement chains, handing placements to Ruby, and the vector helpers a
// script uses to apply placements itself.
#include "entry/wrappers.h"
#include "geometry/methods.h"
#include "geometry/ruby_layer.h"

namespace tessra::geometry {

namespace {

// An optional direction argument (nil or an Array) read into `out` for the
// first n components; false for nil.
bool direction_argument(VALUE array, std::size_t n, Vec3f& out) {
  // Nil leaves `out` holding the caller's default, and the false result makes trans_vector_method
  // pass nullptr instead.
  if (NIL_P(array)) return false;
  Check_Type(array, T_ARRAY);
  // Only n entries are read; rb_ary_entry gives nil past the array's end and NUM2DBL raises
  // TypeError on nil, so a shorter direction raises.
  for (std::size_t i = 0; i < n; ++i) out[i] = to_single(NUM2DBL(rb_ary_entry(array, long(i))));
  return true;
}

VALUE new_float_array(const Vec3f& v, std::size_t n) {
  // An Array of the first n components as Floats; with n = 2 the z component is dropped.
  VALUE a = rb_ary_new_capa(long(n));
  for (std::size_t i = 0; i < n; ++i) rb_ary_push(a, float_value(v[i]));
  return a;
}

// The point's length n decides how many components are read from every argument and returned; for
// example, point [1, 2] gives a 2-element result through the 2-D transform.
VALUE trans_vector_method(VALUE self, VALUE axis, VALUE ref_direction, VALUE point,
                          VALUE location) {
  if (!NIL_P(axis)) Check_Type(axis, T_ARRAY);
  if (!NIL_P(ref_direction)) Check_Type(ref_direction, T_ARRAY);
  Check_Type(point, T_ARRAY);
  Check_Type(location, T_ARRAY);
  const long count = RARRAY_LEN(point);
  // Points longer than three are rejected before any component is read into the three-slot
  // vectors.
  if (!trans_vector_size_ok(std::size_t(count))) {
    rb_raise(rb_eArgError, "point must have at most 3 coordinates (given %ld)", count);
  }
  const std::size_t n = std::size_t(count);
  // Defaults for axis and ref_direction; components at index n and beyond keep them even when an
  // argument is given.
  Vec3f z{0.0f, 0.0f, 1.0f};
  Vec3f x{1.0f, 0.0f, 0.0f};
  Vec3f p;
  Vec3f l;
  const bool has_axis = direction_argument(axis, n, z);
  const bool has_ref = direction_argument(ref_direction, n, x);
  for (std::size_t i = 0; i < n; ++i) {
    p[i] = to_single(NUM2DBL(rb_ary_entry(point, long(i))));
    l[i] = to_single(NUM2DBL(rb_ary_entry(location, long(i))));
  }
  const Vec3f result = trans_vector(n, has_axis ? &z : nullptr, has_ref ? &x : nullptr, p, l);
  return new_float_array(result, n);
}

VALUE neutral_dir3d_method(VALUE self, VALUE axis, VALUE ref_direction) {
  // Nil for both counts as neutral; nil for only one falls through to Check_Type, which raises
  // TypeError.
  if (NIL_P(axis) && NIL_P(ref_direction)) return Qtrue;
  Check_Type(axis, T_ARRAY);
  Check_Type(ref_direction, T_ARRAY);
  Vec3f z;
  Vec3f x;
  // Exactly three components of each are read, whatever the arrays' lengths.
  for (long i = 0; i < 3; ++i) {
    z[std::size_t(i)] = to_single(NUM2DBL(rb_ary_entry(axis, i)));
    x[std::size_t(i)] = to_single(NUM2DBL(rb_ary_entry(ref_direction, i)));
  }
  return neutral_dir3d(z, x) ? Qtrue : Qfalse;
}

VALUE neutral_dir2d_method(VALUE self, VALUE ref_direction) {
  // Nil counts as the neutral (1, 0); otherwise only the first two entries are compared.
  if (NIL_P(ref_direction)) return Qtrue;
  Check_Type(ref_direction, T_ARRAY);
  const float x = to_single(NUM2DBL(rb_ary_entry(ref_direction, 0)));
  const float y = to_single(NUM2DBL(rb_ary_entry(ref_direction, 1)));
  return neutral_dir2d(x, y) ? Qtrue : Qfalse;
}

// The chain's location sum as a point of 2 or 3 components (3 when the first
// placement has no dimension of its own).
VALUE location_value(const PlacementChain& chain) {
  const LocationSum sum = location_sum(chain);
  return vec_value(sum.point, result_size(sum.dimension, 3));
}

// Takes the placement entity itself rather than a product, so the chain starts at that placement.
VALUE calc_location_method(VALUE self, VALUE placement) {
  const DispHandle handle = *get_handle(placement);
  return ruby_boundary([&] { return location_value(read_placement_chain(handle)); });
}

// Starts from the receiver's ObjectPlacement; a product without one reads an empty chain.
VALUE get_location_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] { return location_value(read_object_placement_chain(handle)); });
}

// The point carried through a chain, with as many components as the first
// placement's dimension gives (as many as the point has without one).
VALUE carried_value(const PlacementChain& chain, Vec3f p, std::size_t n, bool direction_only) {
  const int dimension = carry_through_chain(chain, p, direction_only);
  return vec_value(p, result_size(dimension, n));
}

// The fourth Ruby argument is accepted and never read.
VALUE calc_actual_point_method(VALUE self, VALUE placement, VALUE point, VALUE ignored) {
  const DispHandle handle = *get_handle(placement);
  Vec3f p;
  // n is the point's own component count, used as the result size when the first placement has no
  // dimension.
  const std::size_t n = point_argument(point, p);
  return ruby_boundary([&] { return carried_value(read_placement_chain(handle), p, n, false); });
}

// A point (or, with direction_only, a direction) carried through the object
// placement chain of the product self.
VALUE carried_through_product(VALUE self, VALUE point, bool direction_only) {
  const DispHandle handle = *get_handle(self);
  Vec3f p;
  // The point is converted before ruby_boundary is entered, so a bad point argument raises before
  // the model is read.
  const std::size_t n = point_argument(point, p);
  return ruby_boundary(
      [&] { return carried_value(read_object_placement_chain(handle), p, n, direction_only); });
}

VALUE get_actual_point_method(VALUE self, VALUE point) {
  return carried_through_product(self, point, false);
}

// Uses the same chain with direction_only, so placement locations are not added to the direction.
VALUE get_direction_method(VALUE self, VALUE direction) {
  return carried_through_product(self, direction, true);
}

VALUE get_transport_triplet_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] {
    // Only the first link is read (max_links 1); with no ObjectPlacement the chain is empty and
    // every triplet entry becomes nil.
    const PlacementChain chain = read_object_placement_chain(handle, 1);
    return triplet_value(chain.empty() ? TransportTriplet{} : object_placement_triplet(chain[0]));
  });
}

VALUE get_trans_ary_method(VALUE self) {
  const DispHandle handle = *get_handle(self);
  return ruby_boundary([&] {
    const PlacementChain chain = read_object_placement_chain(handle);
    // The Array is created and filled through protect_value and protect, since these Ruby calls
    // can raise inside ruby_boundary.
    VALUE list = protect_value([&] { return rb_ary_new_capa(long(chain.size())); });
    // One triplet per link, the product's own placement first and the root last.
    for (const PlacementLink& link : chain) {
      VALUE triplet = triplet_value(object_placement_triplet(link));
      protect([&] { rb_ary_push(list, triplet); });
    }
    return list;
  });
}

}  // namespace

// Both helpers get trans_vector; every other method is defined on the product helper only.
void define_placement_methods(VALUE product_helper, VALUE item_helper) {
  rb_define_method(product_helper, "trans_vector", trans_vector_method, 4);
  rb_define_method(product_helper, "neutral_dir3d?", neutral_dir3d_method, 2);
  rb_define_method(product_helper, "neutral_dir2d?", neutral_dir2d_method, 1);
  rb_define_method(product_helper, "calc_location", calc_location_method, 1);
  rb_define_method(product_helper, "calc_actual_point", calc_actual_point_method, 3);
  rb_define_method(product_helper, "get_actual_point", get_actual_point_method, 1);
  rb_define_method(product_helper, "get_location", get_location_method, 0);
  rb_define_method(product_helper, "get_direction", get_direction_method, 1);
  rb_define_method(product_helper, "get_trans_ary", get_trans_ary_method, 0);
  rb_define_method(product_helper, "get_transport_triplet", get_transport_triplet_method, 0);
  rb_define_method(item_helper, "trans_vector", trans_vector_method, 4);
}

}  // namespace tessra::geometry
