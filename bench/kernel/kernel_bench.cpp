// Meshes every product of a model (openings cut) through MeshStream and
// prints the time per thousand products, for each thread count asked for,
// with and without openings.
//
//   kernel_bench [-v] MODEL.ifc [THREADS...]        (default: 1 2)
//
// -v prints the first warnings and failure reasons met.
//
//   kernel_bench --openings N
//
// cuts a window and a door out of a box wall N times through the 2-D
// path and through the general (CGAL) path and prints the time per wall.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "boolean.h"
#include "context.h"
#include "sweep.h"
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

using tessra::kernel::Area;
using tessra::kernel::Part;
using tessra::kernel::Vec2;
using tessra::kernel::Vec3;

// A box over [x0, x0+dx] x [y0, y0+dy] swept along `dir`, kept as a prism.
Part box(double x0, double y0, double dx, double dy, const Vec3& dir) {
  Part p;
  std::vector<Area> areas{Area{{Vec2(x0, y0), Vec2(x0 + dx, y0), Vec2(x0 + dx, y0 + dy), Vec2(x0, y0 + dy)}, {}}};
  p.mesh = tessra::kernel::prism_mesh(areas, dir);
  p.prism = tessra::kernel::Prism{areas, tessra::kernel::Transform::Identity(), dir};
  return p;
}

int openings_bench(int n) {
  auto opened = tessra::reader::Model::open_memory(
      "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('b','',(''),(''),'','','');\n"
      "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n",
      "bench.ifc");
  if (!opened.model) return 1;
  tessra::kernel::Options options;
  tessra::kernel::Context ctx(*opened.model, options, tessra::kernel::Units{});
  // A 5 x 0.2 x 3 wall; a window as a plain box mesh (as a boundary
  // representation gives it) and a door swept up from the floor.
  const Part wall = box(0, 0, 5, 0.2, Vec3(0, 0, 3));
  Part window = box(0.5, -0.1, 1.0, 0.4, Vec3(0, 0, 1.2));
  window.transform(tessra::kernel::Transform(Eigen::Translation3d(0, 0, 1.0)));
  window.prism.reset();
  const std::vector<Part> openings{window, box(2, -0.1, 0.9, 0.4, Vec3(0, 0, 2.1))};
  for (bool general : {false, true}) {
    double volume = 0;
    const auto t0 = Clock::now();
    for (int i = 0; i < n; ++i) {
      std::vector<Part> parts{wall};
      if (general) parts[0].prism.reset();
      tessra::kernel::cut_openings(ctx, parts, openings);
      volume += parts[0].mesh.signed_volume();
    }
    const double s = std::chrono::duration<double>(Clock::now() - t0).count();
    std::printf("%-12s %d walls: %.3f ms per wall (volume %.6f, %zu warnings)\n", general ? "general path" : "2-D path", n,
                s * 1000.0 / n, volume / n, ctx.warnings().size());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--openings") return openings_bench(std::atoi(argv[2]));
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
