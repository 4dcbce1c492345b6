// Random user sessions from a seed, the shrinking of a failing one to the fewest actions that
// still fail the same way, and the script a person runs to see it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "session_run.h"

namespace refhost::sessions {

struct SessionResult {
  std::vector<Action> actions;  // as run, up to the failing one
  std::optional<Failure> failure;
};

// Runs a session of that many actions chosen from the seed, each followed now and then by an
// undo-and-redo check; stops at the first failure. Each action is shown to onAction, if given,
// before it runs.
SessionResult runRandomSession(const SessionOptions& options, uint64_t seed, size_t actions,
                               const std::function<void(const Action&)>& onAction = {});

// Whether these actions still fail the way the original failure did; replays them in a fresh
// host (or process).
using Replay = std::function<std::optional<Failure>(const std::vector<Action>&)>;

// Delta debugging: drops chunks of actions, halving the chunk size down to single actions, and
// keeps every smaller list that still fails with a violation of the same invariant. progress, if
// given, hears of each smaller list found.
std::vector<Action> shrink(const std::vector<Action>& actions, const std::string& invariant,
                           const Replay& replay, std::ostream* progress = nullptr);

// The session as a shell script: the starting document, then every action (checks as the
// commands they run, with a comment). Run it with `morvellan-host --keep-going FILE` in a folder
// where the saved documents may go.
std::string scriptOf(const std::vector<Action>& actions);

}  // namespace refhost::sessions
