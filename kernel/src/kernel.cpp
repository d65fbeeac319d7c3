/*
 * Resolves the model's units and its include and exclude type lists, decides which instances are
 * products to mesh, and meshes one product or map at a time, each with a fresh Context. MeshStream
 * meshes a list of products on worker threads and returns the results in list order. Workers claim
 * indices in order and park each result in slot index % window_. They never run more than window_
 * positions ahead of the consumer.
 */
#include <algorithm>

#include "product.h"

namespace tessra::kernel {

namespace {

std::vector<reader::EntityType> resolve_types(const reader::Model& model, const std::vector<std::string>& names) {
  std::vector<reader::EntityType> out;
  // Without a schema nothing resolves, and names that the schema does not know are dropped
  // silently.
  if (!model.schema()) return out;
  for (const std::string& n : names)
    if (const reader::EntityType t = model.schema()->find_entity(n)) out.push_back(t);
  return out;
}

bool any_supertype(reader::EntityType t, const std::vector<reader::EntityType>& of) {
  for (const reader::EntityType& s : of)
    if (t.is_subtype_of(s)) return true;
  return false;
}

}  // namespace

Kernel::Kernel(const reader::Model& model, Options options)
    : model_(model), options_(std::move(options)), shared_(std::make_unique<Shared>()) {
  shared_->units = read_units(model_);
  shared_->include = resolve_types(model_, options_.include_types);
  std::vector<std::string> exclude = options_.exclude_types;
  // These default exclusions apply only when no include list is given; the caller's exclusions
  // always apply.
  if (options_.include_types.empty()) {
    // Openings, spaces and annotations are not drawn unless asked for by
    // name.
    exclude.emplace_back("IfcOpeningElement");
    exclude.emplace_back("IfcSpace");
    exclude.emplace_back("IfcAnnotation");
  }
  shared_->exclude = resolve_types(model_, exclude);
}

Kernel::~Kernel() = default;

const Units& Kernel::shared_units() const { return shared_->units; }

double Kernel::length_unit() const { return shared_->units.length; }
double Kernel::angle_unit() const { return shared_->units.angle; }

bool Kernel::is_product(InstanceIndex i) const {
  if (i >= model_.size() || !model_.schema()) return false;
  const reader::EntityType t = model_.entity_type(i);
  if (!t) return false;
  static const char* const kProduct = "IfcProduct";
  const reader::EntityType product = model_.schema()->find_entity(kProduct);
  // Exclusion is tested last, so a type matched by both lists is rejected.
  if (!product || !t.is_subtype_of(product)) return false;
  if (!shared_->include.empty() && !any_supertype(t, shared_->include)) return false;
  return !any_supertype(t, shared_->exclude);
}

std::vector<InstanceIndex> Kernel::products() const {
  std::vector<InstanceIndex> out;
  if (!model_.schema()) return out;
  const reader::EntityType product = model_.schema()->find_entity("IfcProduct");
  if (!product) return out;
  Context ctx(model_, options_, shared_->units);
  // One Context serves the whole scan. An instance whose entity throws Error is skipped rather
  // than ending the list, and only instances with a Representation reference are kept.
  for (InstanceIndex i : model_.instances_of(product)) {
    if (!is_product(i)) continue;
    try {
      Entity e(ctx, i);
      if (e.ref("Representation") != reader::kNoInstance) out.push_back(i);
    } catch (const Error&) {
    }
  }
  return out;
}

namespace {

// Runs `build` on instance i with a context of its own; an index outside
// the model gives a failure.
Result run_one(const reader::Model& model, const Options& options, const Units& units, InstanceIndex i,
               Result (*build)(Context&, InstanceIndex)) {
  // This check runs before any Context is made, so an unknown index becomes a failed Result.
  if (i >= model.size()) {
    Result r;
    r.failure.product = i;
    r.failure.reason = "no such instance";
    return r;
  }
  Context ctx(model, options, units);
  return build(ctx, i);
}

}  // namespace

Result Kernel::mesh(InstanceIndex product) const {
  return run_one(model_, options_, shared_->units, product, mesh_product);
}

Result Kernel::mesh_map(InstanceIndex map) const {
  return run_one(model_, options_, shared_->units, map, kernel::mesh_map);
}

// ----------------------------------------------------------------- stream

MeshStream::MeshStream(const Kernel& kernel, std::vector<InstanceIndex> products)
    : kernel_(kernel), products_(std::move(products)) {
  unsigned n = kernel.options().threads;
  // hardware_concurrency may report 0, hence the floor of one thread.
  if (n == 0) n = std::max(1u, std::thread::hardware_concurrency());
  n = std::min<unsigned>(n, 256);
  // There are never more threads than products, and always at least one. The window is 8 slots per
  // thread with a minimum of 32: four threads give 32 slots, eight give 64.
  if (products_.size() < n) n = static_cast<unsigned>(std::max<std::size_t>(1, products_.size()));
  window_ = std::max<std::size_t>(8 * n, 32);
  slots_.resize(window_);
  workers_.reserve(n);
  // Threads start only after slots_ has its final size, because work() indexes it.
  for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

MeshStream::~MeshStream() {
  cancel();
  for (std::thread& t : workers_) t.join();
}

void MeshStream::cancel() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  ready_.notify_all();
  space_.notify_all();
}

void MeshStream::work() {
  Context ctx(kernel_.model(), kernel_.options(), kernel_.shared_units());
  // Lets a product's meshing see cancel() through stop_.
  ctx.set_stop(&stop_);
  for (;;) {
    std::size_t i;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      // Index next_in_ shares slot next_in_ % window_ with the index window_ before it. With
      // window 32 and next_out_ 5, indices up to 36 may be claimed; 37 waits until result 5 is
      // taken.
      space_.wait(lock, [&] { return stop_ || next_in_ >= products_.size() || next_in_ < next_out_ + window_; });
      if (stop_ || next_in_ >= products_.size()) return;
      i = next_in_++;
    }
    // Meshing runs outside the lock, so results can finish out of order.
    auto result = std::make_unique<Result>(mesh_product(ctx, products_[i]));
    {
      std::lock_guard<std::mutex> lock(mutex_);
      slots_[i % window_] = std::move(result);
    }
    ready_.notify_all();
  }
}

bool MeshStream::take(Result& out) {
  // Runs with mutex_ held and the slot filled. The reset frees the slot for index next_out_ +
  // window_.
  out = std::move(*slots_[next_out_ % window_]);
  slots_[next_out_ % window_].reset();
  ++next_out_;
  return true;
}

bool MeshStream::next(Result& out) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (next_out_ >= products_.size()) return false;
  // Results come out in list order, even when later ones are already done.
  ready_.wait(lock, [&] { return stop_ || slots_[next_out_ % window_] != nullptr; });
  if (stop_) return false;
  take(out);
  lock.unlock();
  // Taking a result moves the window forward, which releases workers waiting for space.
  space_.notify_all();
  return true;
}

MeshStream::Wait MeshStream::next_for(Result& out, std::chrono::milliseconds timeout) {
  std::unique_lock<std::mutex> lock(mutex_);
  if (next_out_ >= products_.size()) return Wait::kEnd;
  // Ends on a result, on stop, on wake() or at the timeout. Clearing woken_ means one wake() cuts
  // short only one wait.
  ready_.wait_for(lock, timeout, [&] { return stop_ || woken_ || slots_[next_out_ % window_] != nullptr; });
  woken_ = false;
  if (stop_) return Wait::kEnd;
  if (slots_[next_out_ % window_] == nullptr) return Wait::kWaiting;
  take(out);
  lock.unlock();
  space_.notify_all();
  return Wait::kReady;
}

void MeshStream::wake() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    woken_ = true;
  }
  ready_.notify_all();
}

}  // namespace tessra::kernel
