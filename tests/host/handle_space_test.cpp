// The shared handle space and its typed views: values for every kind from one counter, the kind
// kept beside the value, held values reserved, stale values refused until the counter has gone
// half the space round, and a table whose size follows the values in use.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <stdexcept>
#include <vector>

#include "host/core/handle_table.h"

namespace refhost {
namespace {

struct Thing {
  int value = 0;
};

TEST(HandleSpaceTest, KindsShareOneCounterAndKeepTheirKind) {
  HandleSpace space;
  HandleTable<Thing> art(space, HandleKind::Art);
  HandleTable<Thing> layers(space, HandleKind::Layer);
  Thing a{1}, b{2};
  const uint32_t first = art.add(&a);
  const uint32_t layer = layers.add(&b);
  EXPECT_EQ(first, 1u);
  EXPECT_EQ(layer, 2u) << "one counter for every kind";

  struct Lookup {
    const char* what;
    uint32_t handle;
    const Thing* found;
  };
  const Lookup lookups[] = {
      {"the handle", first, &a},
      {"the null handle", 0, nullptr},
      {"a handle of another kind", layer, nullptr},
      {"a value never given out", layer + 1, nullptr},
      {"the last value of the space", 0xFFFFFFFFu, nullptr},
  };
  for (const Lookup& lookup : lookups)
    EXPECT_EQ(art.find(lookup.handle), lookup.found) << lookup.what;
  EXPECT_EQ(layers.find(layer), &b);

  art.remove(layer);  // another kind's: not the art table's to give up
  EXPECT_EQ(layers.find(layer), &b);
  art.remove(first);
  EXPECT_EQ(art.find(first), nullptr);
  const uint32_t second = art.add(&b);
  EXPECT_GT(second, layer) << "values go up; a stale one is not handed out again";
  EXPECT_EQ(art.find(first), nullptr);
}

TEST(HandleSpaceTest, HeldValuesStayReservedUntilRestoredOrReleased) {
  HandleSpace space({.valueBits = 4});  // values 1 .. 15
  HandleTable<Thing> art(space, HandleKind::Art);
  HandleTable<Thing> swatches(space, HandleKind::Swatch);
  Thing a, b;
  const uint32_t held = art.add(&a);
  EXPECT_FALSE(art.restore(held, &b)) << "still live";
  art.hold(held);
  EXPECT_EQ(art.find(held), nullptr) << "held: found as nothing";
  EXPECT_FALSE(swatches.restore(held, &b)) << "held by another kind";

  // Go round the small space twice: the held value is never handed out meanwhile.
  std::vector<uint32_t> made;
  for (int i = 0; i < 30; ++i) {
    const uint32_t value = art.add(&b);
    EXPECT_NE(value, held);
    made.push_back(value);
    art.remove(value);
  }
  EXPECT_GE(space.wraps(), 2u);
  EXPECT_TRUE(art.restore(held, &b));
  EXPECT_EQ(art.find(held), &b);
  EXPECT_FALSE(art.restore(held, &b)) << "live again";
  EXPECT_FALSE(art.restore(made.back() + 1, &b)) << "never held";

  art.hold(held);
  art.remove(held);  // the record holding it went
  EXPECT_FALSE(art.restore(held, &a)) << "released for good";
  EXPECT_EQ(space.inUse(), 0u);
}

TEST(HandleSpaceTest, WrapsPastZeroAndValuesInUse) {
  HandleSpace space({.valueBits = 32, .firstValue = 0xFFFFFFFEu});
  HandleTable<Thing> art(space, HandleKind::Art);
  Thing a;
  EXPECT_EQ(art.add(&a), 0xFFFFFFFEu);
  EXPECT_EQ(art.add(&a), 0xFFFFFFFFu);
  EXPECT_EQ(art.add(&a), 1u) << "0 is the null handle";
  EXPECT_EQ(space.wraps(), 1u);

  HandleSpace small({.valueBits = 3, .firstValue = 5});  // values 1 .. 7
  HandleTable<Thing> layers(small, HandleKind::Layer);
  const uint32_t kept = layers.add(&a);  // 5, live the whole time
  for (int i = 0; i < 20; ++i) {
    const uint32_t value = layers.add(&a);
    EXPECT_NE(value, kept);
    EXPECT_NE(value, 0u);
    layers.remove(value);
  }
  EXPECT_EQ(layers.find(kept), &a);
}

TEST(HandleSpaceTest, AStaleValueComesBackOnlyAfterHalfTheSpace) {
  // Objects made and gone at once, and one that lives until the counter has nearly come round
  // to it: its value must not be handed out soon after it goes.
  struct Case {
    const char* name;
    int livesFor;  // values handed out while it lives
  };
  const Case cases[] = {{"gone at once", 0}, {"lives a quarter", 64}, {"lives nearly round", 250}};
  for (const Case& c : cases) {
    HandleSpace space({.valueBits = 8});  // values 1 .. 255
    HandleTable<Thing> art(space, HandleKind::Art);
    Thing a;
    const uint32_t watched = art.add(&a);
    for (int i = 0; i < c.livesFor; ++i) art.remove(art.add(&a));
    art.remove(watched);
    int handedOut = 0;
    for (;;) {
      const uint32_t value = art.add(&a);
      art.remove(value);
      if (value == watched) break;
      ++handedOut;
      ASSERT_LT(handedOut, 1000) << c.name << ": never handed out again";
    }
    EXPECT_GE(handedOut, 127) << c.name << ": reused after " << handedOut << " others";
  }
}

TEST(HandleSpaceTest, AFullSpaceRefusesMore) {
  HandleSpace space({.valueBits = 3});
  HandleTable<Thing> art(space, HandleKind::Art);
  Thing a;
  std::set<uint32_t> values;
  for (int i = 0; i < 7; ++i) values.insert(art.add(&a));
  EXPECT_EQ(values.size(), 7u);
  EXPECT_THROW(art.add(&a), std::length_error);
}

TEST(HandleSpaceTest, MemoryFollowsTheValuesInUse) {
  HandleSpace space;
  HandleTable<Thing> art(space, HandleKind::Art);
  const size_t empty = space.memoryBytes();
  std::deque<Thing> things(100000);
  std::vector<uint32_t> values;
  for (Thing& thing : things) values.push_back(art.add(&thing));
  const size_t full = space.memoryBytes();
  EXPECT_GE(space.capacity(), 2 * values.size()) << "at most half full";
  EXPECT_LE(full, 4 * values.size() * 16 + empty);

  // Keep every hundredth; the rest goes, and the table shrinks to what is left.
  std::vector<uint32_t> kept;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i % 100 == 0) {
      kept.push_back(values[i]);
    } else {
      art.remove(values[i]);
    }
  }
  EXPECT_EQ(space.inUse(), kept.size());
  EXPECT_LE(space.memoryBytes(), 8 * kept.size() * 16 + empty);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(art.find(kept[i]), &things[i * 100]);

  // Many more objects made and gone than the table ever holds at once.
  for (int round = 0; round < 1000; ++round) {
    std::vector<uint32_t> batch;
    for (int i = 0; i < 1000; ++i) batch.push_back(art.add(&things[0]));
    for (uint32_t value : batch) art.remove(value);
  }
  EXPECT_EQ(space.inUse(), kept.size());
  EXPECT_LE(space.memoryBytes(), 8 * (kept.size() + 1000) * 16 + empty);
  for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(art.find(kept[i]), &things[i * 100]);
}

}  // namespace
}  // namespace refhost
