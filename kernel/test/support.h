// Test helpers: models written inline, meshed one product at a time.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tessra/kernel/kernel.h"
#include "tessra/reader/model.h"

namespace tessra::kernel::test {

// An IFC2X3 file around the given DATA records (without the section
// keywords). Units: the records must declare them if the test needs them.
inline std::string ifc2x3(const std::string& data) {
  return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('t','',(''),(''),'','','');\n"
         "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n" +
         data + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

// The same in IFC4.
inline std::string ifc4(const std::string& data) {
  std::string text = ifc2x3(data);
  text.replace(text.find("IFC2X3"), 6, "IFC4");
  return text;
}

inline std::unique_ptr<reader::Model> open_text(const std::string& text) {
  reader::OpenResult r = reader::Model::open_memory(text, "test.ifc");
  EXPECT_TRUE(r.model) << r.error;
  return std::move(r.model);
}

// The product with instance number `id`, meshed.
inline Result mesh_id(const reader::Model& model, std::uint64_t id, Options options = {}) {
  Kernel kernel(model, options);
  return kernel.mesh(model.find(id));
}

}  // namespace tessra::kernel::test
