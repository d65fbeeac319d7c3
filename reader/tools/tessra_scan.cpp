// tessra-scan FILE: opens an IFC file with the reader and prints one JSON
// object describing it (schema, instance counts by type, skipped records,
// time to open, peak memory).

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include "tessra/reader/model.h"

namespace {

std::string json_string(std::string_view s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out.push_back(static_cast<char>(c));
        }
    }
  }
  return out + "\"";
}

// Peak resident set of this process so far; the multiplication by 1024 treats ru_maxrss as
// kilobytes, as Linux reports it.
long long peak_rss_bytes() {
  struct rusage ru;
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<long long>(ru.ru_maxrss) * 1024;
}

}  // namespace

int main(int argc, char** argv) {
  tessra::reader::OpenOptions options;
  const char* path = nullptr;
  bool usage = false;
  // Only --strict is a flag; the first argument not starting with '-' is the file, and any other
  // flag or a second file sets usage, so the tool runs only with exactly one file.
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--strict")
      options.strict = true;
    else if (path == nullptr && !arg.empty() && arg[0] != '-')
      path = argv[i];
    else
      usage = true;
  }
  if (path == nullptr || usage) {
    std::fprintf(stderr, "usage: tessra-scan [--strict] FILE.ifc\n");
    return 2;
  }
  // Only open_file is timed, so open_seconds leaves out the counting and printing below.
  const auto start = std::chrono::steady_clock::now();
  tessra::reader::OpenResult r = tessra::reader::Model::open_file(path, options);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // On failure the JSON object carries the error instead of the description and still goes to
  // stdout; the message also goes to stderr and the exit status is 1.
  if (!r.model) {
    std::printf("{\"error\": %s, \"open_seconds\": %.6f, \"peak_rss_bytes\": %lld}\n",
                json_string(r.error).c_str(), seconds, peak_rss_bytes());
    std::fprintf(stderr, "tessra-scan: %s\n", r.error.c_str());
    return 1;
  }
  const tessra::reader::Model& m = *r.model;
  // The sorted map merges file types that share a name, sums their counts and prints them by name;
  // types with no instances are left out.
  std::map<std::string, unsigned long long> types;
  for (const auto& t : m.file_types()) {
    if (t.count > 0) types[t.name] += t.count;
  }
  std::string out = "{\"schema\": " + json_string(m.schema_name());
  out += ", \"instances\": " + std::to_string(m.size());
  out += ", \"types\": {";
  bool first = true;
  for (const auto& [name, count] : types) {
    out += (first ? "" : ", ") + json_string(name) + ": " + std::to_string(count);
    first = false;
  }
  out += "}, \"skipped\": [";
  first = true;
  for (const auto& s : m.skipped()) {
    out += std::string(first ? "" : ", ") + "{\"id\": " + std::to_string(s.id) +
           ", \"offset\": " + std::to_string(s.offset) + ", \"line\": " + std::to_string(s.line) +
           ", \"reason\": " + json_string(s.reason) + "}";
    first = false;
  }
  char tail[128];
  std::snprintf(tail, sizeof tail, "], \"open_seconds\": %.6f, \"peak_rss_bytes\": %lld}", seconds,
                peak_rss_bytes());
  out += tail;
  std::puts(out.c_str());
  return 0;
}
