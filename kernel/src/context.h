// Reading the model for one meshing call: attribute values by name,
// references, type tests, the nesting guard and the options converted into
// the model's units. A Context belongs to one thread; decoding reuses its
// records, so nothing is allocated once it has warmed up.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "math.h"
#include "tessra/kernel/kernel.h"
#include "tessra/reader/model.h"

namespace tessra::kernel {

// Geometry that cannot be built. The message names the instance.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Unit factors of a model.
struct Units {
  double length = 1.0;  // metres per length unit
  double angle = 1.0;   // radians per plane-angle unit
  bool length_found = false;
  bool angle_found = false;
};
Units read_units(const reader::Model& model);

class Context;

// One decoded instance. Values read from it stay valid while it lives.
class Entity {
 public:
  Entity(Context& ctx, InstanceIndex i);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  InstanceIndex index() const { return index_; }
  // The value of the attribute named so, or a Missing value when the type
  // has no such attribute.
  reader::Value operator[](std::string_view attribute) const;
  bool has(std::string_view attribute) const { return !(*this)[attribute].is_null(); }

  // The instance an attribute refers to (kNoInstance when unset, dangling
  // or not a reference).
  InstanceIndex ref(std::string_view attribute) const;
  // Every resolvable reference of a list attribute, in order.
  std::vector<InstanceIndex> refs(std::string_view attribute) const;
  // Numbers; `fallback` when unset or not a number.
  double real(std::string_view attribute, double fallback = 0.0) const;
  std::optional<double> optional_real(std::string_view attribute) const;
  std::vector<double> reals(std::string_view attribute) const;
  std::int64_t integer(std::string_view attribute, std::int64_t fallback = 0) const;
  // A list of lists of numbers (point lists, index lists) flattened with
  // `width` entries per row: short rows are padded with `pad`, longer ones
  // cut. Returns the number of rows.
  std::size_t real_rows(std::string_view attribute, std::size_t width, std::vector<double>& out,
                        double pad = 0.0) const;
  // Integers of a flat list (index lists).
  std::vector<std::int64_t> integers(std::string_view attribute) const;
  // Text of a string attribute, decoded.
  std::string text(std::string_view attribute) const;
  // Enumeration literal without dots ("" when unset).
  std::string_view enumeration(std::string_view attribute) const;
  // .T. / .F.; nullopt when unset or unknown.
  std::optional<bool> boolean(std::string_view attribute) const;

 private:
  Context& ctx_;
  InstanceIndex index_;
  reader::Record* record_;
};

class Context {
 public:
  Context(const reader::Model& model, const Options& options, const Units& units);
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  const reader::Model& model() const { return model_; }
  const Options& options() const { return options_; }
  const Units& units() const { return units_; }
  // Chord tolerance in model length units.
  double tolerance() const { return tolerance_; }
  // Segments for a full circle of the radius (model units), from the chord
  // tolerance and the options' bounds.
  int circle_segments(double radius) const;
  // Segments for an arc of `angle` radians.
  int arc_segments(double radius, double angle) const;
  // Radians of a plane angle written in the model's angle unit.
  double angle(double value) const { return value * units_.angle; }

  // Throws when the run was cancelled (through the options or the flag
  // given here).
  void check_cancel() const;
  void set_stop(const std::atomic<bool>* stop) { stop_ = stop; }

  // --- types
  std::string_view type_name(InstanceIndex i) const { return model_.type_name(i); }
  std::uint64_t id(InstanceIndex i) const { return model_.id(i); }
  // True when instance i is of the named type or one of its subtypes.
  bool is(InstanceIndex i, std::string_view type) const;
  // "#12 (IfcCircle)", for messages.
  std::string describe(InstanceIndex i) const;
  [[noreturn]] void fail(InstanceIndex i, const std::string& what) const;
  // The relationships, styled items, colour maps and grids that refer to
  // instance i, ordered by source then position. Only instances of the
  // types in kRelationSources (context.cpp) are seen: those are what the
  // kernel follows backwards, and their index is a small fraction of the
  // whole model's.
  std::pair<const reader::Referrer*, const reader::Referrer*> referrers(InstanceIndex i);

  // --- attribute positions (cached per file type; `attribute` must be a
  // string literal or otherwise outlive the context)
  int position(InstanceIndex i, std::string_view attribute);

  // --- budget of work per product: points and triangles produced
  void spend(std::size_t amount, InstanceIndex i);
  // Per product: notes on what was approximated or fell back.
  void warn(std::string text);
  void count_boolean_fallback() { ++boolean_fallbacks_; }
  // Clears the budget, warnings and counts for the next product.
  void start_product();
  std::vector<std::string>& warnings() { return warnings_; }
  std::size_t boolean_fallbacks() const { return boolean_fallbacks_; }
  // Colours already resolved in this context, by the instance they were read
  // from (a styled item, a material or type relationship); kept across
  // products, since styles and materials are shared.
  std::unordered_map<InstanceIndex, std::optional<Colour>>& colours() { return colours_; }

 private:
  friend class Entity;
  friend class Visit;
  reader::Record* lease();
  void give_back(reader::Record* r);

  const reader::Model& model_;
  const Options& options_;
  Units units_;
  double tolerance_;
  const std::atomic<bool>* stop_ = nullptr;
  std::vector<std::unique_ptr<reader::Record>> free_;
  std::vector<InstanceIndex> stack_;  // instances being built, for the guard
  std::size_t spent_ = 0;
  std::vector<std::string> warnings_;
  std::size_t boolean_fallbacks_ = 0;
  std::unordered_map<InstanceIndex, std::optional<Colour>> colours_;
  struct Key {
    std::uint16_t file_type;
    std::string_view name;
    bool operator==(const Key& o) const { return file_type == o.file_type && name == o.name; }
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const {
      return std::hash<std::string_view>()(k.name) * 31 + k.file_type;
    }
  };
  std::unordered_map<Key, int, KeyHash> positions_;
  std::unordered_map<std::string_view, reader::EntityType> types_;
  const reader::ReferrerIndex* relations_ = nullptr;
};

// Marks an instance as being built for as long as it lives: building it
// again inside (a cycle) or nesting deeper than the options allow throws
// an Error that names the instance.
class Visit {
 public:
  Visit(Context& ctx, InstanceIndex i);
  ~Visit();
  Visit(const Visit&) = delete;
  Visit& operator=(const Visit&) = delete;

 private:
  Context& ctx_;
};

}  // namespace tessra::kernel
