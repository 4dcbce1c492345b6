// Making suite calls fail, and counting them.
#include <ostream>

#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host_errors.h"

namespace refhost {
namespace {

// "Suite Name.function": the suite is everything before the last dot.
std::pair<std::string, std::string> suiteFunction(const std::string& word) {
  // The split is at the last dot, so suite names may contain dots. A missing dot, a leading dot or
  // a trailing dot is refused. For example, "A.B.c" gives suite "A.B" and function "c".
  const size_t dot = word.rfind('.');
  if (dot == std::string::npos || dot == 0 || dot + 1 == word.size()) {
    throw CommandError("'" + word + "' is not \"Suite Name.function\"");
  }
  return {word.substr(0, dot), word.substr(dot + 1)};
}

// Shared by fail and fail-from, with andAfter choosing failFrom. Only plain fail accepts "clear",
// which clears the faults.
void fail(Shell& shell, const Shell::Words& words, bool andAfter) {
  const char* command = andAfter ? "fail-from" : "fail";
  if (!andAfter && words.size() == 2 && words[1] == "clear") {
    shell.host().faults().clear();
    return;
  }
  if (words.size() != 3 && words.size() != 4) shell.usage(command);
  const auto [suite, function] = suiteFunction(words[1]);
  const int32_t n = parseInteger(words[2]);
  // Calls are counted from 1, so 1 means the very next call.
  if (n < 1) throw CommandError("calls are counted from 1");
  // Without a code, the call fails with HOST_ERR_INTERNAL.
  const HostErr code = words.size() == 4 ? parseCode(words[3]) : HOST_ERR_INTERNAL;
  try {
    if (andAfter) {
      shell.host().faults().failFrom(suite, function, n, code);
    } else {
      shell.host().faults().failCall(suite, function, n, code);
    }
  } catch (const std::invalid_argument& problem) {
    throw CommandError(problem.what());
  }
}

void listCalls(Shell& shell) {
  const auto& counts = shell.host().faults().calls();
  const auto& sites = allCallSites();
  // Counts and call sites share one index. The loop stops at the shorter list and skips functions
  // never called.
  for (size_t i = 0; i < counts.size() && i < sites.size(); ++i) {
    if (counts[i] == 0) continue;
    shell.out() << "\"" << sites[i]->suite << "." << sites[i]->function << "\" " << counts[i]
                << "\n";
  }
}

}  // namespace

void addFaultCommands(Shell& shell) {
  using Words = Shell::Words;
  shell.add("fail", "fail \"Suite Name.function\" N [CODE] | fail clear",
            "make the Nth call from now of a suite function fail (with '!Int' by default)",
            [&shell](const Words& words) { fail(shell, words, false); });
  shell.add("fail-from", "fail-from \"Suite Name.function\" N [CODE]",
            "make the Nth call from now and every later one fail",
            [&shell](const Words& words) { fail(shell, words, true); });
  shell.add("calls", "calls", "count the calls made of each suite function",
            [&shell](const Words&) { listCalls(shell); });
}

}  // namespace refhost
