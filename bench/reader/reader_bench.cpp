// Indexes an IFC file with the reader, walks every instance's type and
// prints throughput and peak memory; with --every-attribute it also decodes
// every attribute of every instance. Where Node.js and the web-ifc package
// (npm install in bench/reader) are present, times web-ifc on the same file
// and prints the ratio.
//
//   reader_bench FILE.ifc [--every-attribute] [--no-webifc]

#include <sys/resource.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "tessra/reader/model.h"

using namespace tessra::reader;

namespace {

// This is the steady clock's time since its own epoch, so only differences between two calls mean
// anything.
double now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

long long peak_rss() {
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  // ru_maxrss is treated as kilobytes and scaled to bytes. It is a peak, so later readings are
  // never below earlier ones.
  return static_cast<long long>(ru.ru_maxrss) * 1024;
}

// Visits every node; strings are decoded to UTF-8.
std::size_t touch(const Value& v, std::string& scratch) {
  // Each node contributes a number to a checksum that gets printed, so every decode has a visible
  // result. The scratch buffer is reused for every string. Integers, reals and references are cast
  // to size_t.
  switch (v.kind()) {
    case ValueKind::String:
      decode_string(v.raw(), scratch);
      return scratch.size();
    case ValueKind::Integer:
      return static_cast<std::size_t>(v.integer());
    case ValueKind::Real:
      return static_cast<std::size_t>(v.real());
    case ValueKind::Reference:
      return static_cast<std::size_t>(v.reference());
    case ValueKind::Enumeration:
    case ValueKind::Binary:
      return v.raw().size();
    case ValueKind::List:
    case ValueKind::Typed: {
      std::size_t sum = 0;
      // Lists and typed values recurse over their children until a missing value ends the sibling
      // chain.
      for (Value m = v.first(); !m.is_missing(); m = m.next_sibling()) sum += touch(m, scratch);
      return sum;
    }
    default:
      return 1;
  }
}

// Finds the first "key": in the output and parses the number after it with atof, so
// "open_seconds":0.25 gives 0.25. An absent key gives -1.
double field(const std::string& json, const char* key) {
  const std::string k = std::string("\"") + key + "\":";
  const std::size_t p = json.find(k);
  return p == std::string::npos ? -1 : std::atof(json.c_str() + p + k.size());
}

}  // namespace

int main(int argc, char** argv) {
  const char* path = nullptr;
  bool every = false;
  bool webifc = true;
  // Any argument that is not a flag is taken as the path. If there are several, the last one wins.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--every-attribute") == 0)
      every = true;
    else if (std::strcmp(argv[i], "--no-webifc") == 0)
      webifc = false;
    else
      path = argv[i];
  }
  if (path == nullptr) {
    std::fprintf(stderr, "usage: reader_bench FILE.ifc [--every-attribute] [--no-webifc]\n");
    return 2;
  }
  const double t0 = now();
  OpenResult r = Model::open_file(path);
  const double t1 = now();
  if (!r.model) {
    std::fprintf(stderr, "%s\n", r.error.c_str());
    return 1;
  }
  const Model& m = *r.model;
  // Memory is sampled after opening and before the walk, so the figure reflects open and index
  // alone.
  const long long rss_open = peak_rss();
  // Walk: every instance's type name.
  std::size_t checksum = 0;
  for (InstanceIndex i = 0; i < m.size(); ++i) checksum += m.type_name(i).size();
  const double t2 = now();
  const double mb = static_cast<double>(m.file_size()) / 1e6;
  const double open_s = t1 - t0;
  const double walk_s = t2 - t1;
  std::printf("file            %s (%.1f MB, %zu instances, %zu skipped)\n", path, mb, m.size(),
              m.skipped().size());
  std::printf("open+index      %.3f s  %.0f MB/s  %.2f M instances/s\n", open_s, mb / open_s,
              static_cast<double>(m.size()) / open_s / 1e6);
  std::printf("walk types      %.3f s  (checksum %zu)\n", walk_s, checksum);
  // This ratio is peak RSS divided by file size. Example: 300 MB after opening a 100 MB file
  // prints 3.00.
  std::printf("peak RSS        %.1f MB after open = %.2f x file size\n",
              static_cast<double>(rss_open) / 1e6,
              static_cast<double>(rss_open) / static_cast<double>(m.file_size()));
  // -1 marks the attribute pass as not run.
  double attr_s = -1;
  if (every) {
    Record rec;
    std::string scratch;
    std::size_t sum = 0;
    const double a0 = now();
    for (InstanceIndex i = 0; i < m.size(); ++i) {
      // Instances that fail to decode are skipped, but they still count in the m.size() throughput
      // figure.
      if (!m.decode(i, rec)) continue;
      for (std::size_t k = 0; k < rec.size(); ++k) sum += touch(rec[k], scratch);
    }
    attr_s = now() - a0;
    std::printf("every attribute %.3f s  %.2f M instances/s  (checksum %zu)\n", attr_s,
                static_cast<double>(m.size()) / attr_s / 1e6, sum);
    std::printf("peak RSS        %.1f MB after reading every attribute\n",
                static_cast<double>(peak_rss()) / 1e6);
  }
  {
    // The lazily built indexes: reverse references and GlobalIds.
    const double q0 = now();
    // The first referrers call builds the reverse index, so this interval mostly measures that
    // build. The count is the distance between the two ends of the returned pair.
    const auto refs = m.referrers(0);
    const double q1 = now();
    // Looking up an id expected to be absent forces the GlobalId index to be built without
    // depending on the file's content. A hit appends "?".
    const InstanceIndex none = m.find_global_id("no such id");
    const double q2 = now();
    std::printf(
        "first inverse   %.3f s (builds the reverse index; %zu referrers of the first instance)\n",
        q1 - q0, static_cast<std::size_t>(refs.second - refs.first));
    std::printf("first GlobalId  %.3f s (builds the GlobalId index%s)\n", q2 - q1,
                none == kNoInstance ? "" : "?");
    std::printf("peak RSS        %.1f MB with both indexes\n",
                static_cast<double>(peak_rss()) / 1e6);
  }
  if (!webifc) return 0;
  const std::string dir = TESSRA_BENCH_DIR;
  struct stat st;
  // web-ifc runs only when the package directory exists under the bench directory and a node
  // binary answers --version.
  if (stat((dir + "/node_modules/web-ifc").c_str(), &st) != 0 ||
      std::system("node --version >/dev/null 2>&1") != 0) {
    std::printf("web-ifc         not run (needs node and `npm install` in %s)\n", dir.c_str());
    return 0;
  }
  const std::string cmd =
      "node '" + dir + "/webifc_bench.js' '" + path + "'" + (every ? " --every-attribute" : "");
  std::FILE* p = popen(cmd.c_str(), "r");
  std::string out;
  char buf[512];
  while (p != nullptr && std::fgets(buf, sizeof buf, p) != nullptr) out += buf;
  // A popen failure or a nonzero exit status counts as failure, and whatever output was read is
  // shown.
  if (p == nullptr || pclose(p) != 0) {
    std::printf("web-ifc         failed: %s\n", out.c_str());
    return 0;
  }
  const double w_open = field(out, "open_seconds");
  const double w_walk = field(out, "walk_seconds");
  std::printf("web-ifc         open %.3f s, walk types %.3f s, peak RSS %.1f MB\n", w_open, w_walk,
              field(out, "peak_rss_bytes") / 1e6);
  // The ratio is web-ifc time over this reader's time for open plus walk, so values above 1 favour
  // this reader.
  std::printf("ratio           open+walk: Tessra is %.1f x faster than web-ifc\n",
              (w_open + w_walk) / (open_s + walk_s));
  if (every) {
    const double w_attr = field(out, "attribute_seconds");
    std::printf("ratio           every attribute: Tessra %.3f s, web-ifc GetLine %.3f s (%.1f x)\n",
                attr_s, w_attr, w_attr / attr_s);
  }
  return 0;
}
