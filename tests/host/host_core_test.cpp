// The host's own bookkeeping: suites by name and version, what each plug-in holds, host memory,
// and fault injection.
#include <gtest/gtest.h>

#include "host/core/block_allocator.h"
#include "host/core/fault_injector.h"
#include "host/core/host.h"
#include "host/core/suite_registry.h"
#include "host_errors.h"
#include "sp_blocks.h"

namespace refhost {
namespace {

// Holders are plain integer ids, and counts are kept per holder. A release is accepted only from a
// holder that currently holds the suite under the same name and version.
TEST(SuiteRegistryTest, AcquireAndReleaseAreCountedPerHolder) {
  SuiteRegistry registry;
  const int table = 0;
  registry.add("Some Suite", 3, &table);
  // Starts non-null, so the null check after the first failed acquire shows that a refused acquire
  // clears the out pointer.
  const void* got = &table;

  // Version 2 misses a suite added at version 3, so name and version must both match for an
  // acquire to succeed.
  EXPECT_EQ(registry.acquire("Some Suite", 2, 7, &got), HOST_ERR_SUITE_NOT_FOUND);
  EXPECT_EQ(got, nullptr);
  EXPECT_EQ(registry.acquire("Other Suite", 3, 7, &got), HOST_ERR_SUITE_NOT_FOUND);
  // Holder 7 has acquired nothing yet, so there is nothing to release and the call is refused.
  EXPECT_EQ(registry.release("Some Suite", 3, 7), HOST_ERR_BAD_PARAMETER) << "none held";

  ASSERT_EQ(registry.acquire("Some Suite", 3, 7, &got), HOST_NO_ERR);
  EXPECT_EQ(got, &table);
  // A second acquire by the same holder stacks rather than replacing the first, so heldCount
  // reaches 2 and two releases are needed to bring it back to 0.
  ASSERT_EQ(registry.acquire("Some Suite", 3, 7, &got), HOST_NO_ERR);
  EXPECT_EQ(registry.heldCount(7), 2);
  EXPECT_EQ(registry.heldCount(8), 0);
  // Holder 8 holds nothing, so its release is refused even though holder 7 holds this very suite.
  EXPECT_EQ(registry.release("Some Suite", 3, 8), HOST_ERR_BAD_PARAMETER) << "another holder";

  EXPECT_EQ(registry.release("Some Suite", 3, 7), HOST_NO_ERR);
  EXPECT_EQ(registry.release("Some Suite", 3, 7), HOST_NO_ERR);
  EXPECT_EQ(registry.heldCount(7), 0);
  // acquisitions and releases are running totals: they stay at 2 after everything is given back,
  // while heldCount falls to 0.
  EXPECT_EQ(registry.acquisitions(7), 2);
  EXPECT_EQ(registry.releases(7), 2);
}

TEST(BlockAllocatorTest, ReportsLiveBlocksAndRefusesForeignPointers) {
  BlockAllocator blocks;
  void* first = nullptr;
  void* second = nullptr;
  ASSERT_EQ(blocks.allocate(16, "first", 1, &first), HOST_NO_ERR);
  // A zero-byte request still succeeds and yields a pointer distinct from the 16-byte block.
  ASSERT_EQ(blocks.allocate(0, "second", 1, &second), HOST_NO_ERR);
  EXPECT_NE(first, second);

  int local = 0;
  // A pointer the allocator never handed out is refused, while freeing null succeeds and does
  // nothing.
  EXPECT_EQ(blocks.free(&local), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(blocks.free(nullptr), HOST_NO_ERR);

  // Both blocks are live, and the first entry carries the name given to the first allocation.
  ASSERT_EQ(blocks.live().size(), 2u);
  EXPECT_EQ(blocks.live()[0].name, "first");

  // Byte 15 is the last of the 16 allocated; growing the block to 64 must carry it over to the new
  // block, after which the old pointer is no longer live.
  static_cast<char*>(first)[15] = 'x';
  void* grown = nullptr;
  ASSERT_EQ(blocks.reallocate(first, 64, "grown", 1, &grown), HOST_NO_ERR);
  EXPECT_EQ(static_cast<char*>(grown)[15], 'x');
  EXPECT_FALSE(blocks.isLive(first));
  EXPECT_EQ(blocks.free(first), HOST_ERR_BAD_PARAMETER) << "freed twice";

  // huge starts out pointing at a local, so the null check afterwards shows that a refused
  // allocation clears the out pointer; kMaxBlockSize + 1 is one byte over the limit.
  void* huge = &local;
  EXPECT_EQ(blocks.allocate(BlockAllocator::kMaxBlockSize + 1, "huge", 1, &huge),
            HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(huge, nullptr);

  EXPECT_EQ(blocks.free(grown), HOST_NO_ERR);
  EXPECT_EQ(blocks.free(second), HOST_NO_ERR);
  // Freeing the grown block and the zero-size block leaves nothing live.
  EXPECT_TRUE(blocks.live().empty());
}

// Each case arms a fault on the third call to allocateBlock and then makes five checks, where 0
// means the call goes through; failCall fails only that one call, and failFrom fails it and every
// call after it.
TEST(FaultInjectorTest, FailsTheChosenCallsOnly) {
  Host host({});  // registers the host's call sites
  FaultInjector& faults = host.faults();
  const CallSite* allocate = nullptr;
  // The call site is found by its suite and function name among all the sites the host registered.
  for (const CallSite* site : allCallSites()) {
    if (site->suite == BLOCKS_SUITE_NAME && site->function == "allocateBlock") allocate = site;
  }
  ASSERT_NE(allocate, nullptr);

  const struct {
    bool andAfter;
    std::vector<HostErr> expected;  // calls 1 to 5
  } cases[] = {
      {false, {0, 0, HOST_ERR_OUT_OF_MEMORY, 0, 0}},
      {true, {0, 0, HOST_ERR_OUT_OF_MEMORY, HOST_ERR_OUT_OF_MEMORY, HOST_ERR_OUT_OF_MEMORY}},
  };
  for (const auto& c : cases) {
    if (c.andAfter) {
      faults.failFrom(BLOCKS_SUITE_NAME, "allocateBlock", 3, HOST_ERR_OUT_OF_MEMORY);
    } else {
      faults.failCall(BLOCKS_SUITE_NAME, "allocateBlock", 3, HOST_ERR_OUT_OF_MEMORY);
    }
    for (size_t call = 0; call < c.expected.size(); ++call) {
      EXPECT_EQ(faults.check(*allocate), c.expected[call]) << "call " << call + 1;
    }
    // clear disarms every armed fault, so the check that follows passes.
    faults.clear();
    EXPECT_EQ(faults.check(*allocate), 0);
  }
}

// A misspelled function, a misspelled suite and call number 0 each throw as soon as the fault is
// armed, because call numbers count from 1.
TEST(FaultInjectorTest, RefusesFunctionsTheHostDoesNotHave) {
  Host host({});
  EXPECT_THROW(host.faults().failCall(BLOCKS_SUITE_NAME, "allocateBlok", 1, 1),
               std::invalid_argument);
  EXPECT_THROW(host.faults().failCall("SP Blox Suite", "allocateBlock", 1, 1),
               std::invalid_argument);
  EXPECT_THROW(host.faults().failCall(BLOCKS_SUITE_NAME, "allocateBlock", 0, 1),
               std::invalid_argument);
}

// Constructing a host makes it Host::current(), and constructing a second host while one exists
// throws.
TEST(HostTest, OnlyOneHostAtATime) {
  Host host({});
  EXPECT_EQ(&Host::current(), &host);
  EXPECT_THROW(Host({}), std::logic_error);
}

}  // namespace
}  // namespace refhost
