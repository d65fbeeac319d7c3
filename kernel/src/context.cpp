/*
 * Gives the geometry code named access to decoded instances and shared per-run state. Entity
 * leases a record from the Context's pool, decodes one instance into it and answers attribute
 * queries, turning missing or mismatched values into empty results or fallbacks rather than
 * errors. Context holds the options, the tolerance in model units, caches of attribute positions,
 * type lookups and referrers, and a geometry budget and warning list that start_product resets.
 * Visit marks an instance as being built for its scope to catch cycles and excess depth. Every
 * failure is reported by fail throwing Error.
 */
#include "context.h"

#include <algorithm>
#include <cmath>

namespace tessra::kernel {

using reader::Value;
using reader::ValueKind;

// ------------------------------------------------------------------ Entity

Entity::Entity(Context& ctx, InstanceIndex i) : ctx_(ctx), index_(i), record_(ctx.lease()) {
  // The record is handed back before fail throws, because a constructor that throws does not run
  // the destructor.
  if (i == reader::kNoInstance || i >= ctx.model().size() || !ctx.model().decode(i, *record_)) {
    ctx.give_back(record_);
    record_ = nullptr;
    ctx.fail(i, "cannot be read");
  }
}

Entity::~Entity() {
  if (record_) ctx_.give_back(record_);
}

Value Entity::operator[](std::string_view attribute) const {
  // An unknown attribute gives an empty Value, which each accessor below turns into its fallback
  // or an empty result.
  const int pos = ctx_.position(index_, attribute);
  return pos < 0 ? Value() : (*record_)[static_cast<std::size_t>(pos)];
}

InstanceIndex Entity::ref(std::string_view attribute) const {
  const Value v = (*this)[attribute];
  return v.kind() == ValueKind::Reference ? ctx_.model().resolve(v) : reader::kNoInstance;
}

std::vector<InstanceIndex> Entity::refs(std::string_view attribute) const {
  std::vector<InstanceIndex> out;
  const Value v = (*this)[attribute];
  if (v.kind() != ValueKind::List) return out;
  out.reserve(v.size());
  // Non-reference members and unresolvable references are dropped, so the result can be shorter
  // than the list.
  for (Value m = v.first(); !m.is_missing(); m = m.next_sibling()) {
    if (m.kind() != ValueKind::Reference) continue;
    const InstanceIndex r = ctx_.model().resolve(m);
    if (r != reader::kNoInstance) out.push_back(r);
  }
  return out;
}

// A typed wrapper is unwrapped one level, integers count as reals, and NaN or infinite values
// count as absent.
static std::optional<double> number_of(Value v) {
  if (v.kind() == ValueKind::Typed) v = v.inner();
  if (v.kind() == ValueKind::Real || v.kind() == ValueKind::Integer) {
    const double d = v.real();
    if (std::isfinite(d)) return d;
  }
  return std::nullopt;
}

double Entity::real(std::string_view attribute, double fallback) const {
  return number_of((*this)[attribute]).value_or(fallback);
}

std::optional<double> Entity::optional_real(std::string_view attribute) const {
  return number_of((*this)[attribute]);
}

std::vector<double> Entity::reals(std::string_view attribute) const {
  std::vector<double> out;
  const Value v = (*this)[attribute];
  if (v.kind() != ValueKind::List) return out;
  for (Value m = v.first(); !m.is_missing(); m = m.next_sibling()) {
    if (auto d = number_of(m)) out.push_back(*d);
  }
  return out;
}

std::int64_t Entity::integer(std::string_view attribute, std::int64_t fallback) const {
  Value v = (*this)[attribute];
  if (v.kind() == ValueKind::Typed) v = v.inner();
  // A Real value is not converted: 3.0 yields the fallback.
  return v.kind() == ValueKind::Integer ? v.integer() : fallback;
}

std::size_t Entity::real_rows(std::string_view attribute, std::size_t width, std::vector<double>& out,
                             double pad) const {
  out.clear();
  const Value v = (*this)[attribute];
  if (v.kind() != ValueKind::List || width == 0) return 0;
  std::size_t rows = 0;
  out.reserve(v.size() * width);
  // Every row is padded or cut to width: with width 3, a row (1, 2) gives 1, 2, pad, and a
  // non-list row gives three pads, so out.size() is rows * width.
  for (Value row = v.first(); !row.is_missing(); row = row.next_sibling()) {
    std::size_t k = 0;
    if (row.kind() == ValueKind::List) {
      for (Value m = row.first(); !m.is_missing() && k < width; m = m.next_sibling(), ++k)
        out.push_back(number_of(m).value_or(pad));
    }
    for (; k < width; ++k) out.push_back(pad);
    ++rows;
  }
  return rows;
}

std::vector<std::int64_t> Entity::integers(std::string_view attribute) const {
  std::vector<std::int64_t> out;
  const Value v = (*this)[attribute];
  if (v.kind() != ValueKind::List) return out;
  out.reserve(v.size());
  for (Value m = v.first(); !m.is_missing(); m = m.next_sibling()) {
    Value n = m.kind() == ValueKind::Typed ? m.inner() : m;
    // Non-integer members become 0 instead of being skipped, so positions match the list.
    out.push_back(n.kind() == ValueKind::Integer ? n.integer() : 0);
  }
  return out;
}

std::string Entity::text(std::string_view attribute) const {
  Value v = (*this)[attribute];
  if (v.kind() == ValueKind::Typed) v = v.inner();
  return v.text();
}

std::string_view Entity::enumeration(std::string_view attribute) const {
  return (*this)[attribute].enumeration();
}

std::optional<bool> Entity::boolean(std::string_view attribute) const {
  const auto l = (*this)[attribute].logical();
  // Unknown and non-logical values both give nullopt, so a test for == false holds only for an
  // explicit false.
  if (!l || *l == reader::Logical::Unknown) return std::nullopt;
  return *l == reader::Logical::True;
}

// ----------------------------------------------------------------- Context

Context::Context(const reader::Model& model, const Options& options, const Units& units)
    : model_(model), options_(options), units_(units) {
  // Converts the chord tolerance into model units: 0.001 with a length unit of 0.001 gives 1; a
  // non-positive unit counts as 1.
  const double unit = units_.length > 0 ? units_.length : 1.0;
  tolerance_ = std::max(options_.chord_tolerance, 1e-9) / unit;
}

Context::~Context() = default;

int Context::circle_segments(double radius) const {
  const int lo = std::max(3, options_.min_circle_segments);
  const int hi = std::max(lo, options_.max_circle_segments);
  radius = std::fabs(radius);
  if (!(radius > tolerance_)) return lo;
  // A chord of angle a deviates from its arc by r (1 - cos(a/2)).
  const double a = 2.0 * std::acos(std::max(-1.0, 1.0 - tolerance_ / radius));
  if (!(a > 0)) return hi;
  const double n = std::ceil(2.0 * kPi / a);
  return static_cast<int>(std::clamp(n, double(lo), double(hi)));
}

int Context::arc_segments(double radius, double angle) const {
  const double full = circle_segments(radius);
  // An arc gets its share of the full circle's count, at least 1: a quarter arc of a 24-segment
  // circle gets 6, and angles beyond a full turn are held to the full count.
  const double n = std::ceil(full * std::fabs(angle) / (2.0 * kPi));
  return static_cast<int>(std::clamp(n, 1.0, full));
}

void Context::check_cancel() const {
  if ((options_.cancel && options_.cancel->load(std::memory_order_relaxed)) ||
      (stop_ && stop_->load(std::memory_order_relaxed)))
    throw Error("cancelled");
}

bool Context::is(InstanceIndex i, std::string_view type) const {
  if (i == reader::kNoInstance || i >= model_.size()) return false;
  const reader::Schema* schema = model_.schema();
  const reader::EntityType t = model_.entity_type(i);
  // Without a schema or known type only the exact name matches, case-insensitively, so subtypes
  // are not recognised.
  if (!schema || !t) return reader::equals_nocase(model_.type_name(i), type);
  auto& cache = const_cast<Context*>(this)->types_;
  auto it = cache.find(type);
  // A type missing from the schema is cached as a null entry, so the lookup is not repeated and
  // the check returns false.
  if (it == cache.end()) it = cache.emplace(type, schema->find_entity(type)).first;
  return it->second && t.is_subtype_of(it->second);
}

namespace {

// Every type whose instances the kernel finds by what they refer to.
constexpr const char* kRelationSources[] = {
    "IfcRelVoidsElement",      "IfcRelFillsElement",  "IfcRelAssociatesMaterial",
    "IfcRelDefinesByType",     "IfcStyledItem",       "IfcMaterialDefinitionRepresentation",
    "IfcIndexedColourMap",     "IfcGrid",
};

}  // namespace

std::pair<const reader::Referrer*, const reader::Referrer*> Context::referrers(InstanceIndex i) {
  const reader::Schema* schema = model_.schema();
  if (!schema) return {nullptr, nullptr};
  // The referrer index is built once, over the listed types the schema knows, and reused for every
  // later query.
  if (!relations_) {
    std::vector<reader::EntityType> types;
    for (const char* name : kRelationSources)
      if (const reader::EntityType t = schema->find_entity(name)) types.push_back(t);
    relations_ = &model_.referrers_from(types);
  }
  return relations_->of(i);
}

std::string Context::describe(InstanceIndex i) const {
  if (i == reader::kNoInstance || i >= model_.size()) return "a missing instance";
  return "#" + std::to_string(model_.id(i)) + " (" + std::string(model_.type_name(i)) + ")";
}

void Context::fail(InstanceIndex i, const std::string& what) const {
  throw Error(describe(i) + ": " + what);
}

// Positions are cached per file type and attribute name, including -1 for an unknown attribute.
int Context::position(InstanceIndex i, std::string_view attribute) {
  const std::uint16_t ft = model_.file_type_index(i);
  const Key key{ft, attribute};
  auto it = positions_.find(key);
  if (it != positions_.end()) return it->second;
  int pos = -1;
  const reader::EntityType t = model_.entity_type(i);
  if (t && t.attributes_known()) pos = t.find_attribute(attribute);
  positions_.emplace(key, pos);
  return pos;
}

// The count accumulates over a whole product until start_product resets it.
void Context::spend(std::size_t amount, InstanceIndex i) {
  spent_ += amount;
  if (spent_ > options_.max_triangles) fail(i, "produces more geometry than the limit allows");
}

void Context::warn(std::string text) {
  // The same note once per product, and a bounded number of them.
  for (const std::string& w : warnings_)
    if (w == text) return;
  if (warnings_.size() < 64) warnings_.push_back(std::move(text));
}

void Context::start_product() {
  spent_ = 0;
  warnings_.clear();
  boolean_fallbacks_ = 0;
}

// A leased record belongs to the caller until give_back returns it to the pool for reuse.
reader::Record* Context::lease() {
  if (free_.empty()) return new reader::Record();
  reader::Record* r = free_.back().release();
  free_.pop_back();
  return r;
}

void Context::give_back(reader::Record* r) { free_.emplace_back(r); }

// ------------------------------------------------------------------- Visit

Visit::Visit(Context& ctx, InstanceIndex i) : ctx_(ctx) {
  // Each Visit must end in reverse order of creation, since the destructor pops the top of the
  // stack whatever it holds.
  if (std::find(ctx.stack_.begin(), ctx.stack_.end(), i) != ctx.stack_.end())
    ctx.fail(i, "refers to itself (cyclic reference)");
  if (static_cast<int>(ctx.stack_.size()) >= ctx.options_.max_depth)
    ctx.fail(i, "references nested deeper than " + std::to_string(ctx.options_.max_depth) + " levels");
  ctx.stack_.push_back(i);
}

Visit::~Visit() { ctx_.stack_.pop_back(); }

}  // namespace tessra::kernel
