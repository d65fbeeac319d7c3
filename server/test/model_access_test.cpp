// The reader model behind design and entity objects, for native code of the
// same library: answered by this component's objects only, and entity
// objects made for instances inside the model only.
#include <gtest/gtest.h>

#include "client.h"
#include "tessra/server_model.h"

using client::Arg;
using client::Object;

namespace {

TEST(ModelAccess, DesignsAndEntitiesOfThisComponentOnly) {
  Object server = client::create_server();
  Object design = client::open_test_design("model-ifc2x3.ifc");
  IDispatch* keep = nullptr;
  const tessra::reader::Model* model = tessra::server::design_model(design.get(), &keep);
  ASSERT_NE(model, nullptr);
  ASSERT_EQ(keep, design.get());
  keep->Release();
  ASSERT_GT(model->size(), 1u);

  const auto last = static_cast<tessra::reader::InstanceIndex>(model->size() - 1);
  Object entity = Object::adopt(tessra::server::entity_object(design.get(), last));
  ASSERT_TRUE(entity);
  EXPECT_EQ(static_cast<std::uint64_t>(entity.i4("P21ID")), model->id(last));
  IDispatch* owner = nullptr;
  tessra::reader::InstanceIndex index = tessra::reader::kNoInstance;
  ASSERT_TRUE(tessra::server::entity_instance(entity.get(), &owner, &index));
  EXPECT_EQ(owner, design.get());
  EXPECT_EQ(index, last);

  // Beyond the model, and objects of other kinds, answer no.
  EXPECT_EQ(tessra::server::entity_object(design.get(), last + 1), nullptr);
  EXPECT_EQ(tessra::server::entity_object(entity.get(), 0), nullptr);
  EXPECT_EQ(tessra::server::design_model(entity.get(), &keep), nullptr);
  EXPECT_EQ(keep, nullptr);
  EXPECT_EQ(tessra::server::design_model(server.get(), &keep), nullptr);
  EXPECT_FALSE(tessra::server::entity_instance(design.get(), &owner, &index));
}

}  // namespace
