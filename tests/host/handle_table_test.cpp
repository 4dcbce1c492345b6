/*
 * Checks a handle table constructed from a kind alone: the null handle, another kind's handle, a
 * never-issued value and the all-ones value all find nothing. A removed handle stays dead even
 * after a new object is added, and restore revives only a handle that was removed. Each test
 * builds its own tables, so no state carries between tests.
 */
#include "host/core/handle_table.h"

#include <gtest/gtest.h>

namespace refhost {
namespace {

struct Thing {
  int value = 0;
};

TEST(HandleTableTest, StaleForeignAndNullHandlesFindNothing) {
  HandleTable<Thing> art(HandleKind::Art);
  HandleTable<Thing> layers(HandleKind::Layer);
  Thing a{1}, b{2};
  const uint32_t first = art.add(&a);
  const uint32_t layer = layers.add(&b);

  EXPECT_EQ(art.find(first), &a);
  EXPECT_EQ(art.find(0), nullptr);
  EXPECT_EQ(art.find(layer), nullptr) << "a handle of another kind";
  EXPECT_EQ(art.find(first + 1), nullptr) << "a serial never given out";
  EXPECT_EQ(art.find(0xFFFFFFFFu), nullptr);

  art.remove(first);
  EXPECT_EQ(art.find(first), nullptr);
  // Serials are not reused: a new object never answers to the old handle.
  const uint32_t second = art.add(&b);
  EXPECT_NE(second, first);
  EXPECT_EQ(art.find(first), nullptr);
}

TEST(HandleTableTest, RestoreBringsBackOnlyRemovedHandles) {
  HandleTable<Thing> art(HandleKind::Art);
  Thing a, b;
  const uint32_t handle = art.add(&a);
  EXPECT_FALSE(art.restore(handle, &b)) << "still alive";
  art.remove(handle);
  EXPECT_TRUE(art.restore(handle, &b));
  EXPECT_EQ(art.find(handle), &b);
  // This value was never added to this table, so restore refuses it instead of making a new entry.
  EXPECT_FALSE(art.restore(handle + 7, &b)) << "never given out";
}

}  // namespace
}  // namespace refhost
