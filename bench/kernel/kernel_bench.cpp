// Meshes every product of a model (openings cut) through MeshStream and
// prints the time per thousand products, for each thread count asked for,
// with and without openings.
//
//   kernel_bench [-v] MODEL.ifc [THREADS...]        (default: 1 2)
//
// -v prints the first warnings and failure reasons met.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tessra/kernel/kernel.h"
#include "tessra/reader/model.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
  double seconds = 0;
  std::size_t ok = 0, failed = 0, fallbacks = 0, triangles = 0, open = 0;
};

int verbose_left = 0;

void note(const std::string& what) {
  if (verbose_left <= 0) return;
  --verbose_left;
  std::printf("  %s\n", what.c_str());
}

Run run(const tessra::reader::Model& model, unsigned threads, bool openings) {
  tessra::kernel::Options options;
  options.threads = threads;
  options.openings = openings;
  tessra::kernel::Kernel kernel(model, options);
  Run r;
  const auto t0 = Clock::now();
  tessra::kernel::MeshStream stream(kernel, kernel.products());
  tessra::kernel::Result result;
  while (stream.next(result)) {
    if (!result.ok) {
      ++r.failed;
      note("#" + std::to_string(result.failure.id) + " " + result.failure.type + " failed: " + result.failure.reason);
      continue;
    }
    for (const std::string& w : result.mesh.warnings)
      note("#" + std::to_string(result.mesh.id) + " " + result.mesh.type + ": " + w);
    ++r.ok;
    r.fallbacks += result.mesh.boolean_fallbacks;
    r.triangles += result.mesh.indices.size() / 3;
    if (!result.mesh.closed) ++r.open;
  }
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  return r;
}

}  // namespace

int main(int argc, char** argv) {
  int first = 1;
  if (argc > 1 && std::string(argv[1]) == "-v") {
    verbose_left = 20;
    ++first;
  }
  if (argc <= first) {
    std::fprintf(stderr, "usage: %s [-v] MODEL.ifc [THREADS...]\n", argv[0]);
    return 2;
  }
  const char* path = argv[first];
  std::vector<unsigned> threads;
  for (int i = first + 1; i < argc; ++i) threads.push_back(static_cast<unsigned>(std::strtoul(argv[i], nullptr, 10)));
  if (threads.empty()) threads = {1, 2};
  const auto t0 = Clock::now();
  tessra::reader::OpenResult opened = tessra::reader::Model::open_file(path);
  if (!opened.model) {
    std::fprintf(stderr, "%s: %s\n", path, opened.error.c_str());
    return 1;
  }
  std::printf("%s: opened in %.2f s\n", path, std::chrono::duration<double>(Clock::now() - t0).count());
  for (bool openings : {true, false}) {
    for (unsigned t : threads) {
      const Run r = run(*opened.model, t, openings);
      const std::size_t n = r.ok + r.failed;
      std::printf(
          "openings %-3s threads %u: %zu products (%zu failed, %zu not closed, %zu boolean fallbacks), "
          "%zu triangles, %.2f s, %.3f s per 1000 products\n",
          openings ? "on" : "off", t, n, r.failed, r.open, r.fallbacks, r.triangles, r.seconds,
          n ? r.seconds * 1000.0 / static_cast<double>(n) : 0.0);
    }
  }
  return 0;
}
