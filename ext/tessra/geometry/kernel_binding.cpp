// Design#each_mesh and IfcProductHelper#mesh: the geometry kernel run from
// Ruby. The kernel reads the reader model behind a design of this library's
// model server and meshes on worker threads while Ruby's lock is released;
// the calling thread waits for each next result without the lock, then makes
// the Tessra::Mesh with the lock held and yields it.
//
// Every C++ object of a run lives in a RunState on the heap, owned by a
// hidden Ruby object, so a raise (from the block, the progress callable or
// an interrupt) skips no destructor: rb_ensure stops the workers and frees
// the state on every way out, and the GC frees it should anything slip by.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <new>
#include <string>

#include "geometry/kernel_binding.h"
#include "tessra/server_model.h"

#include <ruby/thread.h>

#include "bridge/conversion.h"
#include "entry/wrappers.h"

namespace tessra::geometry {

namespace {

using Clock = std::chrono::steady_clock;

VALUE cMeshRun = Qnil;
VALUE cMeshFailure = Qnil;
VALUE eMeshError = Qnil;
ID id_call;

// How often, at least, a progress callable is called while products are
// meshed.
constexpr auto kProgressEvery = std::chrono::milliseconds(100);
// Most results taken from the stream in one wait.
constexpr std::size_t kBatch = 64;
// Mesh bytes handed to Ruby between two young-generation collections. The
// collector sees a Mesh as a small object and would let up to its malloc
// limit (32 MB) of dropped meshes wait; a minor collection this often
// keeps a run's memory near what the block itself holds, for a few
// milliseconds per collection.
constexpr std::size_t kCollectEvery = std::size_t(8) << 20;

struct RunState {
  kernel::Options options;
  std::atomic<bool> cancel{false};  // stops a single product's meshing
  IDispatch* keep = nullptr;        // counted reference to the design
  const reader::Model* model = nullptr;
  std::unique_ptr<kernel::Kernel> kernel;
  std::unique_ptr<kernel::MeshStream> stream;
  reader::InstanceIndex single = reader::kNoInstance;  // product.mesh's product
  bool single_has_representation = true;
  kernel::Result result;  // product.mesh's result
  // The results taken from the stream in one wait, handed to Ruby in
  // order: taking every ready result at once saves a lock hand-over per
  // product, which costs most on a busy machine.
  std::vector<kernel::Result> batch;
  std::size_t batch_next = 0;
  kernel::MeshStream::Wait wait = kernel::MeshStream::Wait::kWaiting;
  std::atomic<bool> interrupted{false};
  Clock::time_point progress_due;
  std::size_t meshed = 0;
  std::size_t handed_bytes = 0;  // mesh bytes yielded since the last collection
  const char* failure = nullptr;  // a C++ failure of the run itself (static text)
  // Ruby values, marked through the state object.
  VALUE options_hash = Qnil;  // the keyword options, read inside the run
  VALUE design = Qnil;
  VALUE product = Qnil;
  VALUE progress = Qnil;
  VALUE failures = Qnil;
  VALUE user_failures = Qnil;

  ~RunState() { release(); }
  // Stops and joins the workers, then lets the design go; the kernel reads
  // the design's model until then.
  void release() {
    stream.reset();
    kernel.reset();
    if (keep) keep->Release();
    keep = nullptr;
    model = nullptr;
  }
};

void state_mark(void* p) {
  const auto* st = static_cast<const RunState*>(p);
  rb_gc_mark(st->options_hash);
  rb_gc_mark(st->design);
  rb_gc_mark(st->product);
  rb_gc_mark(st->progress);
  rb_gc_mark(st->failures);
  rb_gc_mark(st->user_failures);
}
void state_free(void* p) { delete static_cast<RunState*>(p); }
size_t state_size(const void*) { return sizeof(RunState); }

const rb_data_type_t state_type = {"Tessra::MeshRun state",
                                   {state_mark, state_free, state_size, nullptr, {nullptr}},
                                   nullptr,
                                   nullptr,
                                   RUBY_TYPED_FREE_IMMEDIATELY};

RunState* state_of(VALUE obj) { return static_cast<RunState*>(DATA_PTR(obj)); }

// A hidden object owning a new RunState.
VALUE new_state() {
  VALUE obj = TypedData_Wrap_Struct(0, &state_type, nullptr);
  auto* st = new (std::nothrow) RunState();
  if (!st) rb_memerror();
  DATA_PTR(obj) = st;
  return obj;
}

[[noreturn]] void raise_mesh_error(const char* message) { rb_raise(eMeshError, "%s", message); }

// The model behind a Design, with the design kept; raises when the design
// comes from another model server.
void attach_design(RunState& st, IDispatch* design, const char* method) {
  st.model = server::design_model(design, &st.keep);
  if (!st.model)
    rb_raise(
        eMeshError,
        "%s needs a design opened by Tessra's own model server; this design comes from another "
        "server",
        method);
}

// ------------------------------------------------------------------ options

// Appends type names given as nil, a String or an Array of Strings; each
// must name an entity type of the design's schema.
void type_names(RunState& st, VALUE value, std::vector<std::string>& out, const char* key) {
  if (NIL_P(value)) return;
  VALUE list = RB_TYPE_P(value, T_ARRAY) ? value : rb_ary_new_from_args(1, value);
  const reader::Schema* schema = st.model->schema();
  for (long i = 0; i < RARRAY_LEN(list); ++i) {
    VALUE name = RARRAY_AREF(list, i);
    if (RB_TYPE_P(name, T_SYMBOL)) name = rb_sym2str(name);
    if (!RB_TYPE_P(name, T_STRING))
      rb_raise(rb_eTypeError, "%s: type names are Strings (given %" PRIsVALUE ")", key,
               rb_obj_class(name));
    const std::string_view text(RSTRING_PTR(name), size_t(RSTRING_LEN(name)));
    if (!schema || !schema->find_entity(text))
      rb_raise(rb_eArgError, "%s: %" PRIsVALUE " is not an entity type of the design's schema", key,
               name);
    bool no_memory = false;
    try {
      out.emplace_back(text);
    } catch (const std::bad_alloc&) {
      no_memory = true;
    }
    if (no_memory) rb_memerror();
  }
}

double finite_number(VALUE v, const char* what) {
  const double d = NUM2DBL(v);
  if (!std::isfinite(d)) rb_raise(rb_eArgError, "%s must be finite", what);
  return d;
}

// The keyword options of a method that takes nothing else (nil without
// any); argv may be null when argc is 0.
VALUE keyword_options(int argc, VALUE* argv) {
  VALUE opts = Qnil;
  if (argc > 0) rb_scan_args(argc, argv, "0:", &opts);
  return opts;
}

enum Key {
  kOpenings,
  kChordTolerance,
  kOrigin,
  kTypes,
  kExclude,
  kThreads,
  kProgress,
  kFailures,
  kKeyCount
};

// Reads the keyword options into the state. A single product takes the
// first three only.
void read_options(RunState& st, VALUE opts, bool stream) {
  static ID ids[kKeyCount];
  if (!ids[0]) {
    const char* names[kKeyCount] = {"openings", "chord_tolerance", "origin",   "types",
                                    "exclude",  "threads",         "progress", "failures"};
    for (int i = 0; i < kKeyCount; ++i) ids[i] = rb_intern(names[i]);
  }
  VALUE v[kKeyCount];
  for (VALUE& x : v) x = Qundef;
  if (!NIL_P(opts)) rb_get_kwargs(opts, ids, 0, stream ? kKeyCount : kTypes, v);
  for (VALUE& x : v)
    if (x == Qundef) x = Qnil;
  kernel::Options& o = st.options;
  o.openings = v[kOpenings] == Qnil ? true : RTEST(v[kOpenings]);
  if (!NIL_P(v[kChordTolerance])) {
    o.chord_tolerance = finite_number(v[kChordTolerance], "chord_tolerance");
    if (!(o.chord_tolerance > 0)) rb_raise(rb_eArgError, "chord_tolerance must be positive");
  }
  if (!NIL_P(v[kOrigin])) {
    Check_Type(v[kOrigin], T_ARRAY);
    if (RARRAY_LEN(v[kOrigin]) != 3) rb_raise(rb_eArgError, "origin must be [x, y, z]");
    for (long k = 0; k < 3; ++k)
      o.origin[size_t(k)] = finite_number(RARRAY_AREF(v[kOrigin], k), "origin");
  }
  if (!stream) return;
  type_names(st, v[kTypes], o.include_types, "types");
  type_names(st, v[kExclude], o.exclude_types, "exclude");
  if (!NIL_P(v[kThreads])) {
    const long n = NUM2LONG(v[kThreads]);
    if (n < 1 || n > 256) rb_raise(rb_eArgError, "threads must lie in 1..256 (given %ld)", n);
    o.threads = unsigned(n);
  }
  if (!NIL_P(v[kProgress])) {
    if (!rb_respond_to(v[kProgress], id_call))
      rb_raise(rb_eTypeError, "progress must respond to call");
    st.progress = v[kProgress];
  }
  if (!NIL_P(v[kFailures])) {
    Check_Type(v[kFailures], T_ARRAY);
    rb_check_frozen(v[kFailures]);
    st.user_failures = v[kFailures];
  }
}

// ---------------------------------------------------------- without the GVL

void* start_stream(void* p) {
  auto* st = static_cast<RunState*>(p);
  try {
    st->batch.reserve(kBatch);
    st->kernel = std::make_unique<kernel::Kernel>(*st->model, st->options);
    st->stream = std::make_unique<kernel::MeshStream>(*st->kernel, st->kernel->products());
  } catch (const std::bad_alloc&) {
    st->failure = "out of memory";
  } catch (const std::exception&) {
    st->failure = "cannot start the meshing threads";
  }
  return nullptr;
}

// Takes the next result into the batch, waiting at most `timeout`.
kernel::MeshStream::Wait take_next(RunState& st, std::chrono::milliseconds timeout) {
  st.batch.emplace_back();  // within the reserved capacity: no allocation
  const kernel::MeshStream::Wait w = st.stream->next_for(st.batch.back(), timeout);
  if (w != kernel::MeshStream::Wait::kReady) st.batch.pop_back();
  return w;
}

// Waits for the next result, for the progress tick, or for an interrupt;
// then takes whatever else is ready.
void* wait_next(void* p) {
  auto* st = static_cast<RunState*>(p);
  const bool ticking = !NIL_P(st->progress);
  while (!st->interrupted.load()) {
    auto timeout = std::chrono::milliseconds(1000);
    if (ticking) {
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(st->progress_due - Clock::now());
      if (left.count() <= 0) break;
      timeout = std::min(timeout, left);
    }
    st->wait = take_next(*st, timeout);
    if (st->wait != kernel::MeshStream::Wait::kWaiting) break;
  }
  while (st->wait == kernel::MeshStream::Wait::kReady && st->batch.size() < kBatch) {
    const kernel::MeshStream::Wait w = take_next(*st, std::chrono::milliseconds(0));
    if (w == kernel::MeshStream::Wait::kEnd) st->wait = w;
    if (w != kernel::MeshStream::Wait::kReady) break;
  }
  return nullptr;
}

void unblock_wait(void* p) {
  auto* st = static_cast<RunState*>(p);
  st->interrupted = true;
  st->stream->wake();
}

void* mesh_single(void* p) {
  auto* st = static_cast<RunState*>(p);
  try {
    st->options.cancel = &st->cancel;
    st->kernel = std::make_unique<kernel::Kernel>(*st->model, st->options);
    st->result = st->kernel->mesh(st->single);
    if (!st->result.ok) {
      // A product without a representation of its own has nothing to mesh
      // (unless the kernel found a body elsewhere, as for a door drawn with
      // the opening it fills).
      const reader::Model& m = *st->model;
      const reader::EntityType t = m.entity_type(st->single);
      const int pos = t && t.attributes_known() ? t.find_attribute("Representation") : -1;
      reader::Record record;
      st->single_has_representation = pos >= 0 && m.decode(st->single, record) &&
                                      record[size_t(pos)].kind() == reader::ValueKind::Reference;
    }
  } catch (const std::bad_alloc&) {
    st->failure = "out of memory";
  }
  return nullptr;
}

void unblock_single(void* p) { static_cast<RunState*>(p)->cancel = true; }

// -------------------------------------------------------------- with the GVL

VALUE failure_value(const kernel::Failure& f) {
  return rb_struct_new(cMeshFailure, rb_utf8_str_new(f.type.data(), long(f.type.size())),
                       ULL2NUM(f.id), rb_utf8_str_new(f.reason.data(), long(f.reason.size())));
}

void report_progress(RunState& st, std::size_t done, std::size_t total) {
  if (NIL_P(st.progress)) return;
  rb_funcall(st.progress, id_call, 2, SIZET2NUM(done), SIZET2NUM(total));
  st.progress_due = Clock::now() + kProgressEvery;
}

// GC.start(full_mark: false): frees the meshes the block has let go of.
void collect_young() {
  static const ID id_start = rb_intern("start");
  VALUE kw = rb_hash_new();
  rb_hash_aset(kw, ID2SYM(rb_intern("full_mark")), Qfalse);
  rb_funcallv_kw(rb_mGC, id_start, 1, &kw, RB_PASS_KEYWORDS);
}

// The body of each_mesh under rb_ensure (which frees the state and lets the
// design go on every way out, a bad option too). Only plain values on this frame:
// a raise from rb_yield or the progress callable leaves nothing behind.
VALUE run_stream(VALUE state) {
  RunState* st = state_of(state);
  read_options(*st, st->options_hash, true);
  rb_thread_call_without_gvl(start_stream, st, nullptr, nullptr);
  if (st->failure) raise_mesh_error(st->failure);
  const std::size_t total = st->stream->total();
  const unsigned threads = st->stream->threads();
  report_progress(*st, 0, total);
  for (;;) {
    st->interrupted = false;
    st->wait = kernel::MeshStream::Wait::kWaiting;
    st->batch.clear();
    st->batch_next = 0;
    // Ruby runs pending interrupts when this returns (Ctrl-C and
    // Thread#raise raise here, and rb_ensure then stops the workers).
    rb_thread_call_without_gvl(wait_next, st, unblock_wait, st);
    st = state_of(state);
    while (st->batch_next < st->batch.size()) {
      kernel::Result& r = st->batch[st->batch_next++];
      if (r.ok) {
        ++st->meshed;
        st->handed_bytes += (r.mesh.positions.size() + r.mesh.normals.size()) * sizeof(float) +
                            r.mesh.indices.size() * sizeof(std::uint32_t);
        VALUE mesh = new_mesh(r.mesh, st->design, Qnil);
        rb_yield(mesh);
        st = state_of(state);
        if (st->handed_bytes >= kCollectEvery) {
          st->handed_bytes = 0;
          collect_young();
        }
      } else {
        VALUE failure = failure_value(r.failure);
        rb_ary_push(st->failures, failure);
        if (!NIL_P(st->user_failures)) rb_ary_push(st->user_failures, failure);
      }
      if (!NIL_P(st->progress) && Clock::now() >= st->progress_due)
        report_progress(*st, st->stream->delivered() - (st->batch.size() - st->batch_next), total);
    }
    if (st->wait == kernel::MeshStream::Wait::kEnd) break;
    if (!NIL_P(st->progress) && Clock::now() >= st->progress_due)
      report_progress(*st, st->stream->delivered(), total);
  }
  report_progress(*st, total, total);
  return rb_struct_new(cMeshRun, SIZET2NUM(total), SIZET2NUM(st->meshed), st->failures,
                       UINT2NUM(threads));
}

// Stops the workers and frees everything a run holds, on every way out.
VALUE finish_run(VALUE state) {
  RunState* st = state_of(state);
  DATA_PTR(state) = nullptr;
  delete st;
  return Qnil;
}

VALUE design_each_mesh(int argc, VALUE* argv, VALUE self) {
  RETURN_ENUMERATOR_KW(self, argc, argv, rb_keyword_given_p());
  VALUE opts = keyword_options(argc, argv);
  const DispHandle* handle = get_handle(self);
  VALUE state = new_state();
  RunState* st = state_of(state);
  st->design = self;
  st->failures = rb_ary_new();
  st->options_hash = opts;
  attach_design(*st, handle->dispatch, "each_mesh");
  VALUE result = rb_ensure(run_stream, state, finish_run, state);
  RB_GC_GUARD(state);
  return result;
}

// The body of product.mesh under rb_ensure.
VALUE run_single(VALUE state) {
  read_options(*state_of(state), state_of(state)->options_hash, false);
  for (;;) {
    RunState* st = state_of(state);
    st->cancel = false;
    rb_thread_call_without_gvl(mesh_single, st, unblock_single, st);
    st = state_of(state);
    if (st->failure) raise_mesh_error(st->failure);
    // An interrupt that raised nothing (a signal handler that returned)
    // stopped the product: mesh it again.
    if (!st->result.ok && st->cancel.load()) continue;
    if (st->result.ok) return new_mesh(st->result.mesh, Qnil, st->product);
    if (!st->single_has_representation) return Qnil;
    const kernel::Failure& f = st->result.failure;
    VALUE message = rb_sprintf("#%llu (%s): %s", static_cast<unsigned long long>(f.id),
                               f.type.c_str(), f.reason.c_str());
    VALUE error = rb_exc_new_str(eMeshError, message);
    rb_ivar_set(error, rb_intern("@failure"), failure_value(f));
    rb_exc_raise(error);
  }
}

VALUE product_mesh(int argc, VALUE* argv, VALUE self) {
  VALUE opts = keyword_options(argc, argv);
  const DispHandle* handle = get_handle(self);
  IDispatch* design = nullptr;
  reader::InstanceIndex index = reader::kNoInstance;
  if (!server::entity_instance(handle->dispatch, &design, &index))
    raise_mesh_error(
        "mesh needs an entity of Tessra's own model server; this one comes from another server");
  VALUE state = new_state();
  RunState* st = state_of(state);
  st->product = self;
  st->single = index;
  st->options_hash = opts;
  attach_design(*st, design, "mesh");
  VALUE result = rb_ensure(run_single, state, finish_run, state);
  RB_GC_GUARD(state);
  return result;
}

struct WrapArgs {
  IDispatch* entity;
  const DispHandle* design;
};

VALUE wrap_body(VALUE data) {
  const auto* a = reinterpret_cast<const WrapArgs*>(data);
  return wrap_entity(a->entity, a->design);
}

}  // namespace

VALUE product_entity(VALUE design, reader::InstanceIndex i) {
  const DispHandle* handle = get_handle(design);
  IDispatch* entity = server::entity_object(handle->dispatch, i);
  if (!entity) return Qnil;
  // The wrapper takes a reference of its own; ours goes also when wrapping
  // raises.
  WrapArgs args{entity, handle};
  int state = 0;
  VALUE wrapped = rb_protect(wrap_body, reinterpret_cast<VALUE>(&args), &state);
  entity->Release();
  if (state) rb_jump_tag(state);
  return wrapped;
}

void define_kernel_classes() {
  id_call = rb_intern("call");
  define_mesh_class(tessra_cTessra);
  cMeshRun = rb_struct_define_under(tessra_cTessra, "MeshRun", "total", "meshed", "failures",
                                    "threads", nullptr);
  rb_gc_register_mark_object(cMeshRun);
  cMeshFailure =
      rb_struct_define_under(tessra_cTessra, "MeshFailure", "type", "id", "reason", nullptr);
  rb_gc_register_mark_object(cMeshFailure);
  eMeshError = rb_define_class_under(tessra_cTessra, "MeshError", rb_eRuntimeError);
  rb_gc_register_mark_object(eMeshError);
  rb_define_attr(eMeshError, "failure", 1, 0);
  rb_define_method(tessra_cDesign, "each_mesh", design_each_mesh, -1);
  rb_define_method(rb_path2class("IfcProductHelper"), "mesh", product_mesh, -1);
}

}  // namespace tessra::geometry
