#include <dirent.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "tessra/reader/model.h"

using namespace tessra::reader;

namespace {

std::string upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Counts records by looking only for the shape "#digits = KEYWORD (" after
// the DATA keyword, the way a regular expression would; it knows nothing of
// strings, comments or the reader's grammar.
std::map<std::string, long> independent_count(const std::string& text) {
  std::map<std::string, long> out;
  std::size_t p = text.find("DATA;");
  if (p == std::string::npos) return out;
  auto space = [&](std::size_t& q) {
    while (q < text.size() && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
  };
  while ((p = text.find('#', p)) != std::string::npos) {
    std::size_t q = p + 1;
    const std::size_t digits = q;
    while (q < text.size() && std::isdigit(static_cast<unsigned char>(text[q]))) ++q;
    p = q;
    if (q == digits) continue;
    space(q);
    if (q >= text.size() || text[q] != '=') continue;
    ++q;
    space(q);
    const std::size_t kw = q;
    while (q < text.size() && (std::isalnum(static_cast<unsigned char>(text[q])) || text[q] == '_'))
      ++q;
    if (q == kw) continue;
    const std::string name = text.substr(kw, q - kw);
    space(q);
    if (q < text.size() && text[q] == '(') ++out[upper(name)];
  }
  return out;
}

// Records of the sample files that write a different number of parameters
// than their type declares (checked by hand: the files are wrong there).
// The reader reads them anyway; missing parameters read as Missing.
const std::set<std::pair<std::string, std::uint64_t>> kWrongParameterCount = {
    {"xbimE__InvalidModelTests.ifc", 1},
    {"xbimE__InvalidModelTests.ifc", 2},
    {"webifc__example.ifc", 9989},
};

}  // namespace

std::vector<std::string> ifc_files(const std::string& dir) {
  std::vector<std::string> files;
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return files;
  while (dirent* e = readdir(d)) {
    const std::string n = e->d_name;
    if (n.size() > 4 && n.compare(n.size() - 4, 4, ".ifc") == 0) files.push_back(dir + "/" + n);
  }
  closedir(d);
  return files;
}

// The development set and its IFC4 part (ifc4/).
TEST(Corpus, SampleFilesMatchAnIndependentCount) {
  std::vector<std::string> files = ifc_files(TESSRA_SAMPLES_DIR);
  if (files.empty()) GTEST_SKIP() << "no sample files at " << TESSRA_SAMPLES_DIR;
  const std::vector<std::string> ifc4 = ifc_files(std::string(TESSRA_SAMPLES_DIR) + "/ifc4");
  files.insert(files.end(), ifc4.begin(), ifc4.end());
  Record r;
  std::size_t ifc4_files = 0;
  for (const std::string& path : files) {
    const std::string f = path.substr(path.rfind('/') + 1);
    SCOPED_TRACE(path);
    OpenResult res = Model::open_file(path);
    ASSERT_TRUE(res.model) << res.error;
    const Model& m = *res.model;
    if (upper(std::string(m.schema_name())) == "IFC4") {
      // IFC4 files are read with the IFC4 schema: every record is known to
      // it and the file opens in strict mode too.
      ++ifc4_files;
      ASSERT_NE(m.schema(), nullptr);
      EXPECT_EQ(m.schema()->id(), SchemaId::Ifc4);
      for (InstanceIndex i = 0; i < m.size(); ++i) {
        EXPECT_TRUE(m.entity_type(i)) << "#" << m.id(i) << " " << m.file_type(i).name;
      }
      OpenOptions strict;
      strict.strict = true;
      OpenResult again = Model::open_file(path, strict);
      EXPECT_TRUE(again.model) << again.error;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::map<std::string, long> expected = independent_count(ss.str());
    std::map<std::string, long> got;
    for (const FileType& t : m.file_types()) got[upper(t.name)] += t.count;
    // Records the reader skipped are the only allowed difference.
    long difference = 0;
    for (const auto& [name, n] : expected) {
      const long have = got.count(name) ? got.at(name) : 0;
      EXPECT_LE(have, n) << name;
      difference += n - have;
    }
    for (const auto& [name, n] : got) {
      EXPECT_TRUE(n == 0 || expected.count(name)) << name;
    }
    EXPECT_EQ(difference, static_cast<long>(m.skipped().size()));

    // Every instance decodes, and instances of a known schema write as many
    // parameters as their type has attributes.
    for (InstanceIndex i = 0; i < m.size(); ++i) {
      ASSERT_TRUE(m.decode(i, r)) << "#" << m.id(i);
      const EntityType t = m.entity_type(i);
      if (t && t.attributes_known() && !kWrongParameterCount.count({f, m.id(i)})) {
        EXPECT_EQ(r.size(), t.attribute_count()) << "#" << m.id(i) << " " << t.name();
      }
    }
  }
  if (!ifc4.empty()) {
    EXPECT_GT(ifc4_files, 0u);
  }
}
