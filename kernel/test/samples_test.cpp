// The solids and surfaces of the shared real samples: every item of a
// type built here is built on its own, and the products are meshed whole.
// Prints what fails and why; fails when a closed solid comes out inside
// out. Skips when the samples are missing, and when TESSRA_KERNEL_SAMPLES
// is 0; under the sanitizers (minutes) it runs only when it is 1.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

#include "context.h"
#include "items.h"
#include "support.h"

namespace tessra::kernel::test {
namespace {

// A reason without the instance number it starts with.
std::string reason_kind(const std::string& reason) {
  const std::size_t colon = reason.find("): ");
  std::string kind = colon == std::string::npos ? reason : reason.substr(reason.find(" (") + 2);
  return kind.size() > 90 ? kind.substr(0, 90) : kind;
}

// Every directed edge (by vertex index) is matched by as many uses of its
// reverse: closed, though perhaps with pieces touching along edges.
bool balanced(const Mesh& m) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> edges;
  for (const Triangle& t : m.triangles)
    for (int k = 0; k < 3; ++k) {
      ++edges[{t[k], t[(k + 1) % 3]}];
      --edges[{t[(k + 1) % 3], t[k]}];
    }
  for (const auto& [e, n] : edges)
    if (n != 0) return false;
  return true;
}

TEST(Samples, SolidsAndSurfacesOfTheSharedSamples) {
  const char* flag = std::getenv("TESSRA_KERNEL_SAMPLES");
  if (flag && std::string(flag) == "0") GTEST_SKIP() << "TESSRA_KERNEL_SAMPLES=0";
#ifdef __SANITIZE_ADDRESS__
  if (!flag || std::string(flag) != "1") GTEST_SKIP() << "sanitizer build: set TESSRA_KERNEL_SAMPLES=1";
#endif
  const std::filesystem::path dir = TESSRA_SHARED_SAMPLES;
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no samples at " << dir;
  const char* kTypes[] = {"IfcExtrudedAreaSolid",  "IfcRevolvedAreaSolid",       "IfcSurfaceCurveSweptAreaSolid",
                          "IfcSweptDiskSolid",     "IfcFacetedBrep",             "IfcFacetedBrepWithVoids",
                          "IfcShellBasedSurfaceModel", "IfcFaceBasedSurfaceModel", "IfcCsgSolid",
                          "IfcCsgPrimitive3D"};
  std::map<std::string, std::size_t> failures;
  std::map<std::string, std::string> example;  // of each kind: a file and the full reason
  std::size_t items = 0, failed = 0, inside_out = 0, open_solids = 0, touching = 0;
  std::size_t products = 0, meshed = 0, negative = 0, not_closed = 0;
  std::vector<std::filesystem::path> files;
  for (const auto& f : std::filesystem::directory_iterator(dir))
    if (f.path().extension() == ".ifc") files.push_back(f.path());
  std::sort(files.begin(), files.end());
  for (const auto& path : files) {
    reader::OpenResult opened = reader::Model::open_file(path.string());
    if (!opened.model) continue;
    const reader::Model& model = *opened.model;
    Options options;
    options.openings = false;  // cutting is not what this looks at
    Kernel kernel(model, options);
    Context ctx(model, options, kernel.shared_units());
    std::size_t file_inside_out = 0, file_open = 0;
    for (InstanceIndex i = 0; i < model.size(); ++i) {
      bool ours = false;
      for (const char* t : kTypes) ours = ours || ctx.is(i, t);
      if (!ours) continue;
      ++items;
      ctx.start_product();
      std::vector<Part> parts;
      try {
        build_item(ctx, i, parts);
      } catch (const Error& e) {
        ++failed;
        const std::string kind = reason_kind(e.what());
        if (!failures[kind]++) example[kind] = path.filename().string() + " " + e.what();
        continue;
      }
      for (const Part& p : parts) {
        if (!p.solid || p.mesh.empty()) continue;
        if (!p.mesh.is_closed()) {
          if (!file_open) example["open"] += path.filename().string() + " " + ctx.describe(i) + "\n";
          ++file_open;
          if (!balanced(p.mesh)) continue;
          ++touching;
        }
        if (p.mesh.signed_volume() < 0) ++file_inside_out;
      }
      for (const std::string& w : ctx.warnings()) {
        const std::string kind = "warning: " + reason_kind(w);
        if (!failures[kind]++) example[kind] = path.filename().string() + " " + w;
      }
    }
    inside_out += file_inside_out;
    open_solids += file_open;
    std::size_t file_negative = 0, file_open_products = 0;
    for (InstanceIndex p : kernel.products()) {
      ++products;
      const Result r = kernel.mesh(p);
      if (!r.ok) continue;
      ++meshed;
      if (r.mesh.volume < 0) ++file_negative;
      if (!r.mesh.closed) ++file_open_products;
    }
    negative += file_negative;
    not_closed += file_open_products;
    if (file_inside_out || file_open || file_negative)
      std::cout << path.filename().string() << ": solid items inside out " << file_inside_out
                << ", solid items not closed " << file_open << ", products with negative volume "
                << file_negative << "\n";
  }
  std::cout << "items " << items << ", failed " << failed << ", closed solids inside out " << inside_out
            << ", solid items not closed " << open_solids << " (" << touching
            << " of them closed but with edges of more than two faces)\nproducts " << products << ", meshed " << meshed
            << ", negative volume " << negative << ", not closed " << not_closed << "\n";
  for (const auto& [kind, n] : failures) std::cout << "  " << n << "  " << kind << "\n";
  for (const auto& [kind, e] : example) std::cout << "e.g. " << e << "\n";
  EXPECT_EQ(inside_out, 0u);
}

TEST(Samples, AdvancedBrepBasinIsTrimmedClosedAndMatchesItsTessellatedTwin) {
  // The same basin written once with B-spline faces bounded by edge curves
  // across the surfaces' seams, once as triangles. Sampled whole, without
  // their bounds, the surfaces left it open and 4.5 times as large.
  const std::filesystem::path dir = std::filesystem::path(TESSRA_SHARED_SAMPLES) / "ifc4";
  const auto brep = dir / "bsi__basin-advanced-brep.ifc", twin = dir / "bsi__basin-tessellation.ifc";
  if (!std::filesystem::exists(brep) || !std::filesystem::exists(twin)) GTEST_SKIP() << "no basin samples";
  auto mesh_only_product = [](const std::filesystem::path& path) {
    reader::OpenResult opened = reader::Model::open_file(path.string());
    EXPECT_TRUE(opened.model) << opened.error;
    Kernel kernel(*opened.model, Options{});
    EXPECT_EQ(kernel.products().size(), 1u);
    return kernel.mesh(kernel.products().at(0));
  };
  const Result a = mesh_only_product(brep), b = mesh_only_product(twin);
  ASSERT_TRUE(a.ok && b.ok) << a.failure.reason << b.failure.reason;
  for (const std::string& w : a.mesh.warnings) ADD_FAILURE() << w;
  EXPECT_TRUE(a.mesh.closed);
  EXPECT_NEAR(a.mesh.volume, b.mesh.volume, 0.02 * b.mesh.volume);
}

}  // namespace
}  // namespace tessra::kernel::test
