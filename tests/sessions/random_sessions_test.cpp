// Random user sessions from fixed seeds, short enough for every build: each action is followed by
// the invariants; a failure is shrunk to the fewest actions that still fail and shown as a
// script. Long runs use the random-sessions runner.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "random_session.h"
#include "tests/common/scratch_folder.h"

namespace refhost::sessions {
namespace {

class RandomSessionsTest : public ::testing::TestWithParam<uint64_t> {
 protected:
  void SetUp() override {
    options_ = {MORVELLAN_PLUGIN_DIR, testing_support::makeScratchFolder("random-sessions-test")};
  }
  void TearDown() override { std::filesystem::remove_all(options_.scratchFolder); }

  SessionOptions options_;
};

// Actions per session: enough to make, edit, save and release live copies several times over.
constexpr size_t kActions = 200;

TEST_P(RandomSessionsTest, EveryInvariantHoldsAfterEveryAction) {
  const uint64_t seed = GetParam();
  const SessionResult result = runRandomSession(options_, seed, kActions);
  if (!result.failure) return;
  const Failure& failure = *result.failure;
  const std::vector<Action> smallest =
      shrink(result.actions, failure.violation.invariant,
             [&](const std::vector<Action>& actions) { return replay(options_, actions); });
  ADD_FAILURE() << "seed " << seed << ", action " << failure.action << ": '"
                << failure.violation.invariant << "': " << failure.violation.message
                << "\nshortest session (" << smallest.size() << " actions):\n"
                << scriptOf(smallest);
}

INSTANTIATE_TEST_SUITE_P(FixedSeeds, RandomSessionsTest, ::testing::Values(1, 2, 3, 4, 5));

}  // namespace
}  // namespace refhost::sessions
