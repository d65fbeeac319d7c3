// The geometry kernel: turns the products of an opened model into triangle
// meshes in world coordinates, in metres. It reads the reader's model
// directly and computes in double precision; positions and normals are
// delivered as float32.
//
// A Kernel is cheap to make and safe to use from several threads at once
// (each call works on state of its own). MeshStream meshes many products on
// worker threads and hands the results back in ascending product order.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tessra/reader/model.h"

namespace tessra::kernel {

using reader::InstanceIndex;

struct Units;

struct Options {
  // Largest distance, in metres, between a curve and the chords that stand
  // for it. Arc resolution follows from it and the radius.
  double chord_tolerance = 0.002;
  // Fewest and most segments for a full circle.
  int min_circle_segments = 8;
  int max_circle_segments = 128;
  // Subtract the openings related to an element through IfcRelVoidsElement.
  bool openings = true;
  // Product types to mesh (subtypes count); empty: every product with a
  // representation except openings, spaces and annotations.
  std::vector<std::string> include_types;
  std::vector<std::string> exclude_types;
  // Worker threads for MeshStream; 0 uses every core.
  unsigned threads = 0;
  // Subtracted (in metres) from world positions before they become float32,
  // so that models far from the origin keep their precision.
  std::array<double, 3> origin{0, 0, 0};
  // Output limits per product; a product beyond them fails with a reason.
  std::size_t max_triangles = 20'000'000;
  // Nesting of mapped items, boolean operands and curve references.
  int max_depth = 64;
  // Set from another thread to stop a run early.
  const std::atomic<bool>* cancel = nullptr;
};

struct Colour {
  float r = 0.7f, g = 0.7f, b = 0.7f, a = 1.0f;
  bool operator==(const Colour& o) const {
    return r == o.r && g == o.g && b == o.b && a == o.a;
  }
};

// A run of triangles that come from one representation item and share its
// colour: indices [first_index, first_index + index_count).
struct ColourRange {
  std::uint32_t first_index = 0;
  std::uint32_t index_count = 0;
  Colour colour;
  std::uint64_t item_id = 0;  // instance number of the representation item
};

struct ProductMesh {
  InstanceIndex product = reader::kNoInstance;
  std::uint64_t id = 0;  // instance number
  std::string type;      // as the schema spells it
  std::vector<float> positions;  // x y z per vertex, metres, world
  std::vector<float> normals;    // unit, per vertex, agreeing with the winding
  std::vector<std::uint32_t> indices;  // three per triangle, counter-clockwise seen from outside
  std::vector<ColourRange> ranges;
  // Signed volume in cubic metres of the solid parts (surfaces add
  // nothing); positive when every solid faces outward.
  double volume = 0.0;
  bool closed = false;  // every part of the mesh is a closed solid
  std::array<double, 3> min{0, 0, 0}, max{0, 0, 0};  // bounds, metres
  std::vector<std::string> warnings;  // e.g. a boolean that fell back
  std::size_t boolean_fallbacks = 0;
  // When the whole body is one mapped representation left uncut: the
  // instance number of its IfcRepresentationMap (0 otherwise), and the
  // column-major 4x4 transform from the map's coordinates (in metres, as
  // Kernel::mesh_map gives them) to the world (before `origin` is
  // subtracted). Products with the same map can share one mesh.
  std::uint64_t map_id = 0;
  std::array<double, 16> map_transform{};
};

// A product that could not be meshed, or that has no geometry the kernel
// can use.
struct Failure {
  InstanceIndex product = reader::kNoInstance;
  std::uint64_t id = 0;
  std::string type;
  std::string reason;
};

// The outcome of meshing one product: a mesh, or the reason there is none.
struct Result {
  bool ok = false;
  ProductMesh mesh;
  Failure failure;
};

class Kernel {
 public:
  explicit Kernel(const reader::Model& model, Options options = {});
  ~Kernel();
  Kernel(const Kernel&) = delete;
  Kernel& operator=(const Kernel&) = delete;

  const reader::Model& model() const { return model_; }
  const Options& options() const { return options_; }
  // Metres per length unit of the model, and radians per plane-angle unit.
  double length_unit() const;
  double angle_unit() const;

  // The products the options select, ascending by instance number.
  std::vector<InstanceIndex> products() const;
  // True when instance i is a product the kernel can be asked to mesh.
  bool is_product(InstanceIndex i) const;
  // Meshes one product. Never throws for bad data: failures come back in
  // the Result.
  Result mesh(InstanceIndex product) const;
  // Meshes an IfcRepresentationMap in its own coordinates (metres, the
  // options' origin not applied), for sharing among the products that map
  // it.
  Result mesh_map(InstanceIndex map) const;

  struct Shared;
  // Units read from the model, for the stream's workers.
  const Units& shared_units() const;

 private:
  const reader::Model& model_;
  Options options_;
  std::unique_ptr<Shared> shared_;
};

// Meshes a list of products on worker threads. next() hands the results
// back in the order of the list; workers run at most a bounded number of
// products ahead of the consumer, so memory stays bounded.
class MeshStream {
 public:
  MeshStream(const Kernel& kernel, std::vector<InstanceIndex> products);
  ~MeshStream();  // cancels and joins the workers
  MeshStream(const MeshStream&) = delete;
  MeshStream& operator=(const MeshStream&) = delete;

  // Blocks until the next result is ready. False once every product has
  // been handed out, or after cancel().
  bool next(Result& out);
  // Like next(), waiting at most `timeout` and returning early after
  // wake(): kReady with the result in `out`, kEnd where next() returns
  // false, kWaiting when nothing was ready yet.
  enum class Wait { kReady, kEnd, kWaiting };
  Wait next_for(Result& out, std::chrono::milliseconds timeout);
  // Makes the current or the next next_for() return at once (kWaiting when
  // nothing is ready). Safe from any thread; the workers go on.
  void wake();
  // Stops the workers soon; next() then returns false. Safe from any
  // thread.
  void cancel();
  std::size_t total() const { return products_.size(); }
  std::size_t delivered() const { return next_out_; }
  unsigned threads() const { return static_cast<unsigned>(workers_.size()); }

 private:
  void work();
  bool take(Result& out);  // the next slot, with the lock held

  const Kernel& kernel_;
  std::vector<InstanceIndex> products_;
  std::vector<std::unique_ptr<Result>> slots_;  // ring of results by position
  std::size_t window_;
  std::mutex mutex_;
  std::condition_variable ready_;     // a slot was filled
  std::condition_variable space_;     // the consumer moved on
  std::size_t next_in_ = 0;           // next product a worker takes
  std::size_t next_out_ = 0;          // next product handed out
  std::atomic<bool> stop_{false};
  bool woken_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tessra::kernel
