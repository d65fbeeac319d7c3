// Test helper: a model written inline and a kernel context over it, for
// testing the kernel's parts (curves, profiles) directly.
#pragma once

#include <memory>

#include "context.h"
#include "support.h"

namespace tessra::kernel::test {

struct ModelContext {
  explicit ModelContext(const std::string& data, Options o = {}, Units u = {})
      : model(open_text(ifc2x3(data))), options(std::move(o)), units(u),
        ctx(std::make_unique<Context>(*model, options, units)) {}
  InstanceIndex at(std::uint64_t id) const { return model->find(id); }
  // The message of the Error `f` throws; empty when it throws none.
  template <class F>
  static std::string failure_of(F&& f) {
    try {
      f();
    } catch (const Error& e) {
      return e.what();
    }
    return "";
  }

  std::unique_ptr<reader::Model> model;
  Options options;
  Units units;
  std::unique_ptr<Context> ctx;
};

}  // namespace tessra::kernel::test
