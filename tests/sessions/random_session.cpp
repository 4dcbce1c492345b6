/*
 * Runs one random session by asking the generator for an action, recording it and performing it
 * through SessionRun, until the requested count is reached or an action fails. shrink calls
 * dropChunks over and over with a falling chunk size, and it stops only after a pass with single
 * actions removes nothing. scriptOf turns any action list, shrunk or not, into a script of the
 * starting document followed by each action's lines.
 */
#include "random_session.h"

#include <algorithm>

#include "host/cli/shell.h"
#include "session_generator.h"

namespace refhost::sessions {

SessionResult runRandomSession(const SessionOptions& options, uint64_t seed, size_t actions,
                               const std::function<void(const Action&)>& onAction) {
  SessionResult result;
  SessionRun run(options);
  // A failure in begin ends the session before any action, so result.actions stays empty.
  if ((result.failure = run.begin())) return result;
  SessionGenerator generator(seed);
  // The action is appended before it runs, so size() - 1 is its index and the failing action is
  // kept in result.actions.
  auto perform = [&](Action action) {
    if (onAction) onAction(action);
    result.actions.push_back(std::move(action));
    result.failure =
        run.perform(result.actions.back(), static_cast<long>(result.actions.size() - 1));
    return !result.failure;
  };
  while (result.actions.size() < actions) {
    if (!perform(generator.next(run.host()))) break;
    // The count is checked only at the top of the loop, so a check after the last action can end
    // the list one over: with actions = 1, one generated action and one undo-redo check give 2.
    if (generator.wantsUndoRedoCheck(run.host()) &&
        !perform({ActionKind::UndoRedo, {"undo", "redo"}})) {
      break;
    }
  }
  return result;
}

namespace {

// Tries lists without one chunk of the given size at a time; answers whether one still failed.
bool dropChunks(std::vector<Action>& actions, size_t chunk, const std::string& invariant,
                const Replay& replay, std::ostream* progress) {
  bool dropped = false;
  // start advances only when a candidate no longer fails the same way; after a drop the same start
  // is tried again on the shorter list.
  for (size_t start = 0; start < actions.size();) {
    std::vector<Action> candidate(actions.begin(), actions.begin() + static_cast<long>(start));
    const size_t end = std::min(actions.size(), start + chunk);
    candidate.insert(candidate.end(), actions.begin() + static_cast<long>(end), actions.end());
    const std::optional<Failure> failure = replay(candidate);
    if (failure && failure->violation.invariant == invariant) {
      // Whatever followed the failing action is not needed either.
      candidate.resize(static_cast<size_t>(std::max(failure->action, 0L)) + 1);
      actions = std::move(candidate);
      dropped = true;
      if (progress != nullptr) *progress << "  " << actions.size() << " actions still fail\n";
    } else {
      start += chunk;
    }
  }
  return dropped;
}

}  // namespace

std::vector<Action> shrink(const std::vector<Action>& actions, const std::string& invariant,
                           const Replay& replay, std::ostream* progress) {
  std::vector<Action> smallest = actions;
  // A list of 200 actions starts with chunks of 100; an empty or one-action list starts at 1.
  size_t chunk = std::max<size_t>(1, smallest.size() / 2);
  while (true) {
    const bool dropped = dropChunks(smallest, chunk, invariant, replay, progress);
    if (chunk == 1) {
      if (!dropped) break;
    } else {
      // The chunk halves but never exceeds half the current list: chunk 50 with a list shrunk to
      // 20 becomes min(25, 10) = 10.
      chunk = std::max<size_t>(1, std::min(chunk / 2, smallest.size() / 2));
    }
  }
  return smallest;
}

std::string scriptOf(const std::vector<Action>& actions) {
  auto relative = [](std::string line) {
    const std::string placeholder = kScratchFolder;
    // Removes every occurrence of the placeholder, so "open $DIR/saved1.mvd" becomes "open
    // saved1.mvd" and the script runs in whatever folder it is started from.
    for (size_t at = line.find(placeholder); at != std::string::npos; at = line.find(placeholder)) {
      line.erase(at, placeholder.size());
    }
    return line;
  };
  // A script file takes one command a line.
  auto lines = [&](const std::string& line) { return Shell::splitCommands(relative(line)) + "\n"; };
  std::string script = "# The starting document.\n";
  for (const std::string& line : startingScript()) script += lines(line);
  script += "# The session.\n";
  for (size_t i = 0; i < actions.size(); ++i) {
    const Action& action = actions[i];
    // Check actions get a comment line naming what the runner verified, because their commands
    // alone look like ordinary edits.
    if (action.kind == ActionKind::UndoRedo) {
      script += "# check: undo then redo gives the document back as it was\n";
    } else if (action.kind == ActionKind::Reopen) {
      script += "# check: the document reads back as it was saved\n";
    }
    script += "# action " + std::to_string(i) + "\n";
    for (const std::string& line : action.lines) script += lines(line);
  }
  return script;
}

}  // namespace refhost::sessions
