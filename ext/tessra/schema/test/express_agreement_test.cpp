// The Ruby binding's schema tables against the reader's tables, which are
// generated from the EXPRESS long forms: the same entity types with the same
// supertypes and own explicit attributes, and the same enumeration literals
// in the same order. Names are compared without regard to case; the few
// places where only the letter case differs are listed and checked exactly,
// since the binding passes its spelling to the attribute getter.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "schema/generated/schema_tables.h"
#include "tessra/reader/schema.h"

namespace {

namespace st = schema_tables;
using tessra::reader::EntityType;
using tessra::reader::Schema;
using tessra::reader::SchemaId;
using tessra::reader::TypeKind;

std::string_view text(uint16_t id) {
  return {st::kText + st::kTextOffset[id], st::kTextOffset[id + 1] - st::kTextOffset[id] - 1};
}

std::string upper(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

// Attribute spellings where the binding and the EXPRESS schema differ only in
// letter case: "schema entity binding-spelling express-spelling".
const std::set<std::string> kCaseOnly = {
    "SCHEMA_IFC2X2_FINAL IfcPolyLoop POLYGON Polygon",
    "SCHEMA_IFC2X_FINAL IfcPolyLoop POLYGON Polygon",
};

class ExpressAgreement : public ::testing::TestWithParam<std::size_t> {
 protected:
  const st::SchemaRow& binding() const { return st::kSchemas[GetParam()]; }
  const Schema& express() const { return Schema::get(static_cast<SchemaId>(binding().schema_id)); }
  std::string module() const { return std::string(text(binding().module_name)); }
};

TEST_P(ExpressAgreement, EntityTypesSupertypesAndAttributes) {
  const Schema& schema = express();
  const st::SchemaRow& row = binding();
  std::set<std::string> express_names;
  for (std::size_t i = 0; i < schema.entity_count(); ++i) {
    express_names.insert(upper(schema.entity(i).name()));
  }
  std::set<std::string> binding_names;
  std::set<std::string> case_only;
  for (std::size_t c = row.first_class; c < row.first_class + row.class_count; ++c) {
    const st::ClassRow& cls = st::kClasses[c];
    const std::string name(text(cls.name));
    binding_names.insert(upper(name));
    const EntityType entity = schema.find_entity(name);
    if (!entity) continue;  // reported by the name comparison below
    EXPECT_EQ(name, entity.name()) << module();

    const std::string super = cls.superclass == st::kNoSuperclass
                                  ? ""
                                  : std::string(text(st::kClasses[cls.superclass].name));
    const EntityType express_super = entity.supertype();
    EXPECT_EQ(upper(super), express_super ? upper(express_super.name()) : "")
        << module() << " " << name;

    if (!entity.attributes_known()) continue;  // order and names not recorded
    std::vector<std::string> ours, theirs;
    for (std::size_t a = cls.first_attribute; a < cls.first_attribute + cls.attribute_count; ++a) {
      ours.emplace_back(text(st::kAttributes[st::kClassAttributes[a]].name));
    }
    for (std::size_t a = 0; a < entity.own_attribute_count(); ++a) {
      theirs.emplace_back(entity.own_attribute(a).name);
    }
    std::vector<std::string> ours_upper, theirs_upper;
    for (const auto& s : ours) ours_upper.push_back(upper(s));
    for (const auto& s : theirs) theirs_upper.push_back(upper(s));
    EXPECT_EQ(sorted(ours_upper), sorted(theirs_upper)) << module() << " " << name;
    for (const auto& mine : ours) {
      for (const auto& other : theirs) {
        if (mine != other && upper(mine) == upper(other)) {
          case_only.insert(module() + " " + name + " " + mine + " " + other);
        }
      }
    }
  }
  EXPECT_EQ(binding_names, express_names) << module();
  std::set<std::string> expected_case_only;
  for (const auto& entry : kCaseOnly) {
    if (entry.compare(0, module().size() + 1, module() + " ") == 0)
      expected_case_only.insert(entry);
  }
  EXPECT_EQ(expected_case_only, case_only);
}

TEST_P(ExpressAgreement, EnumerationLiteralsInOrder) {
  const Schema& schema = express();
  const st::SchemaRow& row = binding();
  std::set<std::string> express_enums;
  for (std::size_t i = 0; i < schema.type_count(); ++i) {
    const auto type = schema.type(i);
    // Defined types over an enumeration report its kind too; keep the
    // enumeration types themselves.
    if (type.kind() == TypeKind::Enumeration && type.is_named() && !type.underlying()) {
      express_enums.insert(std::string(type.name()));
    }
  }
  if (express_enums.empty()) GTEST_SKIP() << module() << ": no enumeration types recorded";
  std::set<std::string> binding_enums;
  for (std::size_t e = row.first_enum; e < row.first_enum + row.enum_count; ++e) {
    const st::EnumRow& en = st::kEnums[e];
    const std::string name(text(en.name));
    binding_enums.insert(name);
    const auto type = schema.find_type(name);
    ASSERT_TRUE(type) << module() << " " << name;
    std::vector<std::string> ours, theirs;
    for (std::size_t l = en.first_literal; l < en.first_literal + en.literal_count; ++l) {
      ours.emplace_back(text(st::kLiterals[l]));
    }
    for (std::size_t l = 0; l < type.literal_count(); ++l) theirs.emplace_back(type.literal(l));
    EXPECT_EQ(ours, theirs) << module() << " " << name;
  }
  EXPECT_EQ(binding_enums, express_enums) << module();
}

INSTANTIATE_TEST_SUITE_P(AllSchemas, ExpressAgreement,
                         ::testing::Range<std::size_t>(0, st::kSchemaCount), [](const auto& info) {
                           return std::string(text(st::kSchemas[info.param].module_name));
                         });

}  // namespace
