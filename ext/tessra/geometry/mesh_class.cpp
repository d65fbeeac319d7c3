// Tessra::Mesh: one product's triangles from the geometry kernel, in world
// coordinates in metres. The buffers stay in C++ until a script asks for
// them; positions, normals and indices then come as packed little-endian
// binary Strings, ready for a glTF buffer or String#unpack.
#include <cstdio>
#include <cstring>
#include <new>

#include "geometry/kernel_binding.h"

namespace tessra::geometry {

namespace {

// Set once by define_mesh_class and registered as mark objects so the collector never frees them;
// until then they are nil, so new_mesh needs that setup to have run first.
VALUE cMesh = Qnil;
VALUE cColourRange = Qnil;

// The record each Tessra::Mesh wraps: it owns the kernel's buffers once new_mesh has moved them
// in, and holds the two Ruby references that mesh_mark keeps alive.
struct MeshData {
  kernel::ProductMesh mesh;
  VALUE design = Qnil;   // the Design the product comes from, or nil
  VALUE product = Qnil;  // the product's entity, once made
};

// Marks the design as well as the product, so that a product made later from the design still has
// its design when mesh_product asks for it.
void mesh_mark(void* p) {
  const auto* d = static_cast<const MeshData*>(p);
  rb_gc_mark(d->design);
  rb_gc_mark(d->product);
}

// Declared ahead because mesh_free needs it to undo the accounting new_mesh did.
size_t mesh_size(const void* p);

// The buffers live outside Ruby's heap: Ruby is told of them, so that a
// run handing out many meshes lets the collector free them in time.
void mesh_free(void* p) {
  // This is the same figure new_mesh added: every method here only reads the buffers, so the
  // capacities have not changed since then.
  rb_gc_adjust_memory_usage(-static_cast<ssize_t>(mesh_size(p)));
  delete static_cast<MeshData*>(p);
}

// Counts capacities rather than sizes, because that is what was allocated; for example 1000
// vertices with exactly sized buffers add 3000 * 4 = 12000 bytes of positions. Each warning adds
// its string object as well as its heap text.
size_t mesh_size(const void* p) {
  const auto* d = static_cast<const MeshData*>(p);
  const kernel::ProductMesh& m = d->mesh;
  size_t n = sizeof *d + m.type.capacity() + m.positions.capacity() * sizeof(float) +
             m.normals.capacity() * sizeof(float) + m.indices.capacity() * sizeof(std::uint32_t) +
             m.ranges.capacity() * sizeof(kernel::ColourRange);
  for (const std::string& w : m.warnings) n += sizeof w + w.capacity();
  return n;
}

// FREE_IMMEDIATELY lets mesh_free run during the sweep itself; it only deletes C++ memory and
// adjusts the count, and runs no Ruby code.
const rb_data_type_t mesh_type = {"Tessra::Mesh",
                                  {mesh_mark, mesh_free, mesh_size, nullptr, {nullptr}},
                                  nullptr,
                                  nullptr,
                                  RUBY_TYPED_FREE_IMMEDIATELY};

// rb_check_typeddata raises TypeError for anything but a Mesh; the null check covers the object
// new_mesh has wrapped but not yet filled.
MeshData* mesh_of(VALUE self) {
  auto* d = static_cast<MeshData*>(rb_check_typeddata(self, &mesh_type));
  if (!d) rb_raise(rb_eTypeError, "uninitialized Tessra::Mesh");
  return d;
}

// 32-bit values as a packed little-endian binary String.
template <class T>
VALUE packed(const std::vector<T>& values) {
  // Byte count is size * 4, so a vertex's three floats give 12 bytes. On a little-endian host one
  // memcpy suffices, skipped for an empty vector whose data() may be null; otherwise each value's
  // bits are written low byte first.
  static_assert(sizeof(T) == 4, "packed 32-bit values");
  VALUE s = rb_str_new(nullptr, long(values.size() * 4));
  char* out = RSTRING_PTR(s);
  if constexpr (__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__) {
    if (!values.empty()) memcpy(out, values.data(), values.size() * 4);
  } else {
    for (const T& v : values) {
      std::uint32_t u;
      memcpy(&u, &v, 4);
      for (int k = 0; k < 4; ++k) *out++ = char((u >> (8 * k)) & 0xFF);
    }
  }
  return s;
}

VALUE mesh_positions(VALUE self) { return packed(mesh_of(self)->mesh.positions); }
VALUE mesh_normals(VALUE self) { return packed(mesh_of(self)->mesh.normals); }
VALUE mesh_indices(VALUE self) { return packed(mesh_of(self)->mesh.indices); }

// Each kernel range becomes one ColourRange: a run of index_count entries of indices starting at
// first_index, its colour as [r, g, b, a] floats and its item_id.
VALUE mesh_colour_ranges(VALUE self) {
  const MeshData* d = mesh_of(self);
  VALUE list = rb_ary_new_capa(long(d->mesh.ranges.size()));
  for (const kernel::ColourRange& r : d->mesh.ranges) {
    VALUE colour = rb_ary_new_from_args(4, DBL2NUM(r.colour.r), DBL2NUM(r.colour.g),
                                        DBL2NUM(r.colour.b), DBL2NUM(r.colour.a));
    rb_ary_push(list, rb_struct_new(cColourRange, ULONG2NUM(r.first_index),
                                    ULONG2NUM(r.index_count), colour, ULL2NUM(r.item_id)));
  }
  return list;
}

VALUE point(const std::array<double, 3>& p) {
  return rb_ary_new_from_args(3, DBL2NUM(p[0]), DBL2NUM(p[1]), DBL2NUM(p[2]));
}

VALUE mesh_bounds(VALUE self) {
  const MeshData* d = mesh_of(self);
  return rb_ary_new_from_args(2, point(d->mesh.min), point(d->mesh.max));
}

VALUE mesh_volume(VALUE self) { return DBL2NUM(mesh_of(self)->mesh.volume); }
VALUE mesh_closed_p(VALUE self) { return mesh_of(self)->mesh.closed ? Qtrue : Qfalse; }
VALUE mesh_boolean_fallbacks(VALUE self) {
  return SIZET2NUM(mesh_of(self)->mesh.boolean_fallbacks);
}
// The representation map the whole body comes from, uncut, or nil; with
// the column-major 4x4 matrix that places the map's geometry (metres) in
// the world, before the run's origin is taken off.
VALUE mesh_map_id(VALUE self) {
  const kernel::ProductMesh& m = mesh_of(self)->mesh;
  return m.map_id == 0 ? Qnil : ULL2NUM(m.map_id);
}
VALUE mesh_map_transform(VALUE self) {
  const kernel::ProductMesh& m = mesh_of(self)->mesh;
  if (m.map_id == 0) return Qnil;
  VALUE out = rb_ary_new_capa(16);
  for (double v : m.map_transform) rb_ary_push(out, DBL2NUM(v));
  return out;
}
// Both counts divide by three: three indices per triangle and x, y, z per vertex, so 36 indices
// give 12 triangles.
VALUE mesh_triangle_count(VALUE self) { return SIZET2NUM(mesh_of(self)->mesh.indices.size() / 3); }
VALUE mesh_vertex_count(VALUE self) { return SIZET2NUM(mesh_of(self)->mesh.positions.size() / 3); }
VALUE mesh_id(VALUE self) { return ULL2NUM(mesh_of(self)->mesh.id); }

VALUE mesh_type_name(VALUE self) {
  const std::string& t = mesh_of(self)->mesh.type;
  return rb_utf8_str_new(t.data(), long(t.size()));
}

VALUE mesh_warnings(VALUE self) {
  const MeshData* d = mesh_of(self);
  VALUE list = rb_ary_new_capa(long(d->mesh.warnings.size()));
  for (const std::string& w : d->mesh.warnings)
    rb_ary_push(list, rb_utf8_str_new(w.data(), long(w.size())));
  return list;
}

// Made on the first call and cached; a nil answer from product_entity is not cached, so the next
// call asks again. Without a design and a product the answer stays nil.
VALUE mesh_product(VALUE self) {
  MeshData* d = mesh_of(self);
  if (NIL_P(d->product) && !NIL_P(d->design)) {
    VALUE product = product_entity(d->design, d->mesh.product);
    // product_entity runs Ruby code, which may collect garbage and call back into Ruby.
    d = mesh_of(self);  // still the same record; re-read after Ruby ran
    // RB_OBJ_WRITE keeps the write barrier, since self may already be old when the product is
    // stored.
    RB_OBJ_WRITE(self, &d->product, product);
  }
  return d->product;
}

VALUE mesh_inspect(VALUE self) {
  const MeshData* d = mesh_of(self);
  char text[200];
  // The type is cut to 100 bytes so the whole line fits the 200-byte buffer.
  snprintf(text, sizeof text, "#<Tessra::Mesh #%llu %.100s, %zu triangles>",
           static_cast<unsigned long long>(d->mesh.id), d->mesh.type.c_str(),
           d->mesh.indices.size() / 3);
  return rb_utf8_str_new_cstr(text);
}

}  // namespace

VALUE new_mesh(kernel::ProductMesh& mesh, VALUE design, VALUE product) {
  // Wrapping with null data before allocating means a failure while making the Ruby object leaves
  // no MeshData behind; mesh_of rejects the object until DATA_PTR is set.
  VALUE obj = TypedData_Wrap_Struct(cMesh, &mesh_type, nullptr);
  auto* d = new (std::nothrow) MeshData();
  if (!d) rb_memerror();
  // The caller's mesh is moved from and left empty.
  d->mesh = std::move(mesh);
  d->design = design;
  d->product = product;
  DATA_PTR(obj) = d;
  rb_gc_adjust_memory_usage(static_cast<ssize_t>(mesh_size(d)));
  return obj;
}

void define_mesh_class(VALUE tessra) {
  cMesh = rb_define_class_under(tessra, "Mesh", rb_cObject);
  rb_gc_register_mark_object(cMesh);
  // No allocator: Mesh.new and allocate fail, so every Mesh comes from new_mesh with its data set.
  rb_undef_alloc_func(cMesh);
  cColourRange = rb_struct_define_under(cMesh, "ColourRange", "first_index", "index_count",
                                        "colour", "item_id", nullptr);
  rb_gc_register_mark_object(cColourRange);
  rb_define_method(cMesh, "product", mesh_product, 0);
  rb_define_method(cMesh, "id", mesh_id, 0);
  rb_define_method(cMesh, "type", mesh_type_name, 0);
  rb_define_method(cMesh, "positions", mesh_positions, 0);
  rb_define_method(cMesh, "normals", mesh_normals, 0);
  rb_define_method(cMesh, "indices", mesh_indices, 0);
  rb_define_method(cMesh, "colour_ranges", mesh_colour_ranges, 0);
  rb_define_method(cMesh, "bounds", mesh_bounds, 0);
  rb_define_method(cMesh, "volume", mesh_volume, 0);
  rb_define_method(cMesh, "closed?", mesh_closed_p, 0);
  rb_define_method(cMesh, "warnings", mesh_warnings, 0);
  rb_define_method(cMesh, "boolean_fallbacks", mesh_boolean_fallbacks, 0);
  rb_define_method(cMesh, "map_id", mesh_map_id, 0);
  rb_define_method(cMesh, "map_transform", mesh_map_transform, 0);
  rb_define_method(cMesh, "triangle_count", mesh_triangle_count, 0);
  rb_define_method(cMesh, "vertex_count", mesh_vertex_count, 0);
  rb_define_method(cMesh, "inspect", mesh_inspect, 0);
}

}  // namespace tessra::geometry
