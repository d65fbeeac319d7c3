/*
 * Pins the placement arithmetic, which is done in single precision. It covers how many components
 * a reader takes, the point transform of one axis placement, and the exact test for a neutral
 * (unrotated) direction. It also covers the difference between summing the locations of a
 * placement chain and composing its transforms. Last come the axis/ref/location triplets handed to
 * scripts. Expected values are compared exactly, so any change in rounding order shows up here.
 */
#include "tessra/geometry/placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace tessra::geometry {
namespace {

// components_from keeps at most three values and stores them as floats (see the checks on `four`
// below).
Components comps(std::vector<double> values) {
  return components_from(values.data(), values.size());
}

AxisPlacementData axis3(Vec3f location, Vec3f axis, Vec3f ref) {
  AxisPlacementData d;
  d.dimension = 3;
  d.location = comps({location.x, location.y, location.z});
  d.axis = comps({axis.x, axis.y, axis.z});
  d.ref_direction = comps({ref.x, ref.y, ref.z});
  return d;
}

// A link built with this flag set to true is what the chain tests treat as a local placement. A
// default PlacementLink behaves there as a grid placement.
PlacementLink local(AxisPlacementData relative) { return {true, relative}; }

void expect_vec(const Vec3f& actual, Vec3f expected, std::size_t n = 3) {
  // Exact equality on the first n components only, so results must match bit for bit.
  for (std::size_t i = 0; i < n; ++i) EXPECT_EQ(actual[i], expected[i]) << "component " << i;
}

TEST(ComponentsTest, ReadersNeverTakeMoreThanThree) {
  struct Case {
    long requested;
    std::size_t available;
    std::size_t expected;
  };
  // The result is the smallest of the requested count (all available when -1), the available
  // count, and 3. For example, (7, 9) gives 3 and (3, 2) gives 2.
  for (const Case& c : std::vector<Case>{
           {-1, 4, 3}, {-1, 2, 2}, {3, 2, 2}, {2, 3, 2}, {0, 3, 0}, {7, 9, 3}, {-1, 0, 0}}) {
    EXPECT_EQ(components_to_take(c.requested, c.available), c.expected)
        << c.requested << " of " << c.available;
  }
  const Components four = comps({0.1, 2, 3, 4});
  EXPECT_EQ(four.count, 3u);
  // 0.1 rounded to float and widened back to double, showing components are kept in single
  // precision.
  EXPECT_EQ(double(four.v[0]), 0.10000000149011612);

  Vec3f target{7, 8, 9};
  // With -1, the two available components overwrite x and y, 2 is returned, and z keeps its 9.
  EXPECT_EQ(overwrite(target, comps({1, 2}), -1), 2u);
  expect_vec(target, {1, 2, 9});
}

TEST(TransVectorTest, Table) {
  const Vec3f quarter{0, 1, 0};
  const Vec3f up{0, 0, 1};
  const Vec3f doubled{2, 0, 0};
  // e * e = 1 + 2^-22 + 2^-46, which a float cannot hold. Rounded before the addition it would
  // cancel the location exactly, giving 0.
  const float e = 1.0f + 0x1p-23f;  // 1 + one ulp
  const Vec3f near_one{e, 0, 0};
  struct Case {
    std::size_t n;
    const Vec3f* axis;
    const Vec3f* ref;
    Vec3f point, location, expected;
  };
  // With axis Z and ref (0, 1, 0), the local Y works out as (-1, 0, 0). With ref (2, 0, 0), x and
  // y both double while z stays, so the ref direction's length is not normalised away. With n = 1
  // only x is moved.
  for (const Case& c : std::vector<Case>{
           {3, nullptr, nullptr, {1, 2, 3}, {10, 20, 30}, {11, 22, 33}},
           {2, nullptr, &quarter, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}},
           {3, &up, &quarter, {1, 0, 0}, {0, 0, 0}, {0, 1, 0}},
           {3, &up, &quarter, {0, 1, 0}, {0, 0, 0}, {-1, 0, 0}},
           {3, nullptr, &doubled, {1, 1, 1}, {0, 0, 0}, {2, 2, 1}},
           {1, nullptr, nullptr, {5, 0, 0}, {1, 0, 0}, {6, 0, 0}},
           // X.x·p.x + L.x evaluated in double before rounding: 2^-46, not 0.
           {3, nullptr, &near_one, {e, 0, 0}, {-(1.0f + 0x1p-22f), 0, 0}, {0x1p-46f, 0, 0}},
       }) {
    expect_vec(trans_vector(c.n, c.axis, c.ref, c.point, c.location), c.expected, c.n);
  }
  EXPECT_TRUE(trans_vector_size_ok(3));
  EXPECT_TRUE(trans_vector_size_ok(0));
  // Sizes 0 and 3 pass and 4 is refused.
  EXPECT_FALSE(trans_vector_size_ok(4));
}

TEST(TransVectorTest, TwoDimensionalIgnoresAxisAndKeepsZ) {
  const Vec3f tilted{1, 0, 0};
  // In 2-D the tilted axis plays no part: (1, 2) + (1, 1) gives (2, 3), and only two components
  // are compared.
  const Vec3f p = trans_vector(2, &tilted, nullptr, Vec3f{1, 2, 9}, Vec3f{1, 1, 0});
  expect_vec(p, {2, 3, 0}, 2);
}

TEST(NeutralTest, Table) {
  struct Case {
    Vec3f axis, ref;
    bool expected;
  };
  // Components are compared after rounding to single precision. -0.0f counts as 0, and 0.99999999
  // rounds to exactly 1.0f. The next float above 1, a tiny nonzero x (1e-30), or an opposite or
  // turned direction all make the placement non-neutral.
  for (const Case& c : std::vector<Case>{
           {{0, 0, 1}, {1, 0, 0}, true},
           {{0, -0.0f, 1}, {1, 0, 0}, true},
           {{0, 0, to_single(0.99999999)}, {1, -0.0f, 0}, true},
           {{0, 0, 1.0000001f}, {1, 0, 0}, false},
           {{0, 0, -1}, {1, 0, 0}, false},
           {{0, 0, 1}, {0, 1, 0}, false},
           {{1e-30f, 0, 1}, {1, 0, 0}, false},
       }) {
    EXPECT_EQ(neutral_dir3d(c.axis, c.ref), c.expected)
        << c.axis.x << "," << c.axis.y << "," << c.axis.z;
  }
  EXPECT_TRUE(neutral_dir2d(to_single(1.0000000001), 0.0f));
  EXPECT_TRUE(neutral_dir2d(1.0f, -0.0f));
  EXPECT_FALSE(neutral_dir2d(-1.0f, 0.0f));
  EXPECT_FALSE(neutral_dir2d(1.0f, 1e-30f));
}

// Three 3-D local placements, each at (1, 0, 0) and turned a quarter about Z.
PlacementChain quarter_turn_chain() {
  const PlacementLink link = local(axis3({1, 0, 0}, {0, 0, 1}, {0, 1, 0}));
  return {link, link, link};
}

TEST(ChainTest, SumAndCompositionDiffer) {
  const PlacementChain chain = quarter_turn_chain();
  // The sum only adds the three locations, (1, 0, 0) each, and ignores the quarter turns.
  const LocationSum sum = location_sum(chain);
  expect_vec(sum.point, {3, 0, 0});
  EXPECT_EQ(sum.dimension, 3);

  Vec3f origin;
  // Composing the links moves the origin to (1, 0), then to (0, 1) + (1, 0) = (1, 1), then to (-1,
  // 1) + (1, 0) = (0, 1). The return value matches the first link's dimension here and in the next
  // test.
  EXPECT_EQ(carry_through_chain(chain, origin, false), 3);
  expect_vec(origin, {0, 1, 0});

  Vec3f direction{1, 0, 0};
  // With the direction flag set, only the rotations apply: (1, 0, 0) turns three quarters to (0,
  // -1, 0).
  carry_through_chain(chain, direction, true);
  expect_vec(direction, {0, -1, 0});
}

TEST(ChainTest, DimensionsAndNonLocalLinks) {
  AxisPlacementData flat;
  flat.dimension = 2;
  flat.location = comps({1, 2, 7});       // a 2-D placement reads two coordinates
  flat.axis = comps({0, 0, -1});          // and no axis
  flat.ref_direction = comps({0, 1, 5});  // X keeps z = 0
  const PlacementLink parent = local(axis3({10, 20, 30}, {0, 0, 1}, {1, 0, 0}));
  const PlacementChain chain{local(flat), parent};

  // The 2-D first link limits the sum to x and y: (1, 2) + (10, 20), with z left at 0 although the
  // parent's location has z = 30.
  const LocationSum sum = location_sum(chain);
  expect_vec(sum.point, {11, 22, 0});
  EXPECT_EQ(result_size(sum.dimension, 3), 2u);

  // (1, 0) turned a quarter by the 2-D link, moved to (1, 3), then by the parent.
  Vec3f p{1, 0, 0};
  EXPECT_EQ(carry_through_chain(chain, p, false), 2);
  expect_vec(p, {11, 23, 30});

  // A grid placement adds nothing of its own but passes its parent's x and y.
  const PlacementChain grid{PlacementLink{}, parent};
  const LocationSum grid_sum = location_sum(grid);
  expect_vec(grid_sum.point, {10, 20, 0});
  // A grid link at the head gives dimension 0, for which result_size falls back to the 3 passed
  // in.
  EXPECT_EQ(grid_sum.dimension, 0);
  EXPECT_EQ(result_size(grid_sum.dimension, 3), 3u);
  Vec3f q{1, 1, 1};
  EXPECT_EQ(carry_through_chain(grid, q, false), 0);
  expect_vec(q, {11, 21, 31});
}

TEST(TripletTest, ObjectAndAxisPlacements) {
  // A default (non-local) link yields no location at all.
  EXPECT_FALSE(object_placement_triplet(PlacementLink{}).location.has_value());

  PlacementLink no_location = local(AxisPlacementData{});
  no_location.relative.dimension = 3;
  const TransportTriplet empty = object_placement_triplet(no_location);
  ASSERT_TRUE(empty.location.has_value());
  // A local placement without Location yields an empty location, and absent Axis and RefDirection
  // stay absent.
  EXPECT_EQ(empty.location->count, 0u);
  EXPECT_FALSE(empty.axis.has_value());
  EXPECT_FALSE(empty.ref_direction.has_value());

  AxisPlacementData flat;
  flat.dimension = 2;
  flat.location = comps({1, 2});
  flat.ref_direction = comps({0, 1});
  const TransportTriplet t = object_placement_triplet(local(flat));
  ASSERT_TRUE(t.axis && t.ref_direction && t.location);
  EXPECT_EQ(t.axis->count, 2u);  // the absent axis reads as (0, 0)
  EXPECT_EQ(t.axis->v[0], 0.0f);
  EXPECT_EQ(t.axis->v[1], 0.0f);
  EXPECT_EQ(t.ref_direction->v[1], 1.0f);
  EXPECT_EQ(t.location->v[1], 2.0f);

  // Unlike the object placement, the axis placement triplet has all three parts present even when
  // the data holds nothing, each with count 0.
  const TransportTriplet world = axis_placement_triplet(AxisPlacementData{});
  ASSERT_TRUE(world.axis && world.ref_direction && world.location);
  EXPECT_EQ(world.axis->count + world.ref_direction->count + world.location->count, 0u);
  const TransportTriplet world2 = axis_placement_triplet(flat);
  EXPECT_EQ(world2.axis->count, 2u);
}

}  // namespace
}  // namespace tessra::geometry
