// One user session in a fresh host with the real plug-ins: the starting document, then actions,
// each followed by the invariants. A session stops at the first invariant that does not hold.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "definition_writers.h"
#include "host_types.h"
#include "session_action.h"
#include "session_invariants.h"

namespace refhost {
class Host;
class Shell;
}  // namespace refhost

namespace refhost::sessions {

struct SessionOptions {
  std::filesystem::path pluginFolder;
  std::filesystem::path scratchFolder;  // where the session saves its documents
};

// An invariant broken by the action of that number (0 the first; the starting script is -1).
struct Failure {
  long action = -1;
  Violation violation;
};

class SessionRun {
 public:
  explicit SessionRun(const SessionOptions& options);
  ~SessionRun();
  SessionRun(const SessionRun&) = delete;
  SessionRun& operator=(const SessionRun&) = delete;

  // Starts the host and builds the starting document.
  std::optional<Failure> begin();
  // Runs every line of the action (a refused line does not stop the others), then checks.
  std::optional<Failure> perform(const Action& action, long number);

  Host& host() { return *host_; }

 private:
  std::optional<Violation> runLine(const std::string& line);
  std::optional<Violation> runAction(const Action& action);
  std::optional<Violation> runUndoRedo(const Action& action);
  bool insertionPointReleasedByRedo(const nlohmann::ordered_json& before,
                                    const nlohmann::ordered_json& after, Document& document) const;
  std::optional<Violation> runReopen(const Action& action);
  // The invariants, on the document as shown_ has it.
  std::optional<Violation> checkAll();
  // Dumps the current document into shown_: every command and check leaves it current, so that
  // each state is dumped once.
  const nlohmann::ordered_json& look();
  std::string expand(const std::string& line) const;

  SessionOptions options_;
  std::unique_ptr<Host> host_;
  std::ostringstream out_, err_;
  std::unique_ptr<Shell> shell_;
  // Whether the live copy's result may not show its edit art: see staleByDesign_.
  bool excused(const Art& liveCopy);

  DefinitionWriters writers_;
  // The plug-in moves objects it may not hold out of a live copy once the operation that put
  // them there is done, and declares the result art, which never saw them, still valid. When
  // that operation also rearranged the edit art (grouping the objects with art inside it), the
  // result shows the edit art as it was before, until the live copy's next update: such live
  // copies with that result group.
  std::set<std::pair<ArtHandle, ArtHandle>> staleByDesign_;
  std::map<ArtHandle, ArtHandle> resultGroupsBefore_;  // of the live copies, before the action
  bool movedOutWithAlert_ = false;                     // by the action
  nlohmann::ordered_json shown_;
};

// Runs the actions in a fresh host until an invariant fails.
std::optional<Failure> replay(const SessionOptions& options, const std::vector<Action>& actions);

}  // namespace refhost::sessions
