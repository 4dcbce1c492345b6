// random-sessions: long runs of random user sessions against the real plug-ins. Every session
// runs in a process of its own, so that a crash is caught like any broken invariant; the first
// failure is shrunk to the fewest actions that still fail the same way and printed as a script.
//
//   random-sessions [--seed S] [--sessions K] [--actions N] [--plugins DIR] [--repro FILE]
//                   [--survey]
//
// --survey reports every failing session in one line and goes on, without shrinking.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "random_session.h"

namespace sessions = refhost::sessions;
using sessions::Action;
using sessions::ActionKind;
using sessions::Failure;

namespace {

// Joins an action's lines inside a single log line, because the log keeps one action per text
// line; command lines must not contain this character.
constexpr char kLineSeparator = '\x1f';

// The kind is written as one digit (Edit 0, History 1, UndoRedo 2, Reopen 3), and each line
// follows a separator. Reopen with lines "save f" and "close" becomes "3", separator, "save f",
// separator, "close".
std::string encode(const Action& action) {
  std::string text(1, static_cast<char>('0' + static_cast<int>(action.kind)));
  for (const std::string& line : action.lines) text += kLineSeparator + line;
  return text;
}

// Expects non-empty text, because text[0] is read; readActions skips empty lines for this reason.
Action decode(const std::string& text) {
  Action action;
  action.kind = static_cast<ActionKind>(text[0] - '0');
  std::istringstream lines(text.substr(1));
  std::string line;
  std::getline(lines, line, kLineSeparator);  // empty: the text starts with a separator
  while (std::getline(lines, line, kLineSeparator)) action.lines.push_back(line);
  return action;
}

// Reads the log one action per line, so a session that crashed still gives back every action
// logged before the crash.
std::vector<Action> readActions(const std::filesystem::path& file) {
  std::vector<Action> actions;
  std::ifstream in(file);
  for (std::string text; std::getline(in, text);) {
    if (!text.empty()) actions.push_back(decode(text));
  }
  return actions;
}

// Writes the action number, the invariant and the message in that order; readFailure takes
// everything after the second line as the message, so a message may span several lines.
void writeFailure(const std::filesystem::path& file, const Failure& failure) {
  std::ofstream out(file);
  out << failure.action << "\n" << failure.violation.invariant << "\n" << failure.violation.message;
}

// Reads the file written by writeFailure in the child.
Failure readFailure(const std::filesystem::path& file) {
  Failure failure;
  std::ifstream in(file);
  std::string number;
  std::getline(in, number);
  failure.action = std::stol(number);
  std::getline(in, failure.violation.invariant);
  std::stringstream rest;
  rest << in.rdbuf();
  failure.violation.message = rest.str();
  return failure;
}

// Runs work in a child process. Answers the failure it wrote, a crash (with the number of the
// action it was at, the count of actions logged), or nothing.
template <typename Work>
std::optional<Failure> isolated(const std::filesystem::path& folder, Work&& work) {
  // The file is removed first so that it can only exist if this child wrote it.
  const std::filesystem::path failureFile = folder / "failure";
  std::filesystem::remove(failureFile);
  // Buffered output is flushed before fork; otherwise the child would inherit the pending text and
  // print it a second time when it flushes.
  std::cout.flush();
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    std::exit(2);
  }
  // The child exits with _exit and status 3 exactly when it wrote a failure, so the parent can
  // tell a reported failure from a normal exit or a crash.
  if (child == 0) {
    const std::optional<Failure> failure = work();
    if (failure) writeFailure(failureFile, *failure);
    std::cout.flush();
    _exit(failure ? 3 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Any ending other than a clean exit with status 0 or 3, such as a signal or a different exit
  // status, is reported under the invariant "crash".
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
  if (WIFEXITED(status) && WEXITSTATUS(status) == 3) return readFailure(failureFile);
  Failure crash;
  crash.violation.invariant = "crash";
  crash.violation.message =
      WIFSIGNALED(status) ? std::string("the host died of ") + strsignal(WTERMSIG(status))
                          : "the host exited with status " + std::to_string(WEXITSTATUS(status));
  return crash;
}

// Defaults used when an option is not given.
struct Arguments {
  uint64_t seed = 1;
  uint64_t sessions = 10;
  size_t actions = 500;
  std::filesystem::path plugins = MORVELLAN_PLUGIN_DIR;
  std::filesystem::path repro;
  bool survey = false;  // report each failing session and go on, without shrinking
};

// Every option except --survey takes the following argument as its value. A missing value or an
// unknown option makes parsing fail, and a non-numeric number makes stoull throw, which main
// catches.
bool parse(int argc, char** argv, Arguments& arguments) {
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--survey") {
      arguments.survey = true;
      continue;
    }
    if (i + 1 >= argc) return false;
    const std::string value = argv[++i];
    if (option == "--seed") {
      arguments.seed = std::stoull(value);
    } else if (option == "--sessions") {
      arguments.sessions = std::stoull(value);
    } else if (option == "--actions") {
      arguments.actions = std::stoull(value);
    } else if (option == "--plugins") {
      arguments.plugins = value;
    } else if (option == "--repro") {
      arguments.repro = value;
    } else {
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  try {
    if (!parse(argc, argv, arguments)) {
      std::cerr << "usage: random-sessions [--seed S] [--sessions K] [--actions N] "
                   "[--plugins DIR] [--repro FILE] [--survey]\n";
      return 2;
    }
  } catch (const std::exception&) {
    std::cerr << "random-sessions: numbers expected\n";
    return 2;
  }
  // mkdtemp fills in the XXXXXX in place, so pattern then holds the name of the folder it created.
  char pattern[] = "/tmp/random-sessions-XXXXXX";
  if (mkdtemp(pattern) == nullptr) {
    std::perror("mkdtemp");
    return 2;
  }
  const std::filesystem::path scratch = pattern;
  const sessions::SessionOptions options{arguments.plugins, scratch};
  // Saved documents and the failure file share this scratch folder with the action log.
  const std::filesystem::path log = scratch / "actions";

  const auto started = std::chrono::steady_clock::now();
  uint64_t performed = 0;
  uint64_t failed = 0;
  // Seeds are consecutive: --seed 7 --sessions 3 runs seeds 7, 8 and 9.
  for (uint64_t n = 0; n < arguments.sessions; ++n) {
    const uint64_t seed = arguments.seed + n;
    // The log is cleared before each session so that readActions sees only this session's actions.
    std::filesystem::remove(log);
    // Each action is logged before it runs, so that a crash leaves the session that led to it.
    const std::optional<Failure> failure = isolated(scratch, [&] {
      std::ofstream out(log);
      return sessions::runRandomSession(
                 options, seed, arguments.actions,
                 [&](const Action& action) { out << encode(action) << std::endl; })
          .failure;
    });
    // Read in the parent after the child has ended; the count includes the failing action.
    const std::vector<Action> actions = readActions(log);
    performed += actions.size();
    if (!failure) continue;
    // In survey mode each failure is reported in one line, with the message cut to 300 characters,
    // and the next seed runs.
    if (arguments.survey) {
      ++failed;
      std::cout << "seed " << seed << ": action " << failure->action << ": '"
                << failure->violation.invariant
                << "': " << failure->violation.message.substr(0, 300) << "\n";
      continue;
    }

    std::cout << "seed " << seed << ": action " << failure->action << " broke the invariant '"
              << failure->violation.invariant << "': " << failure->violation.message << "\n"
              << "shrinking " << actions.size() << " actions...\n";
    // Each candidate is replayed in its own child, so a crash while shrinking is caught as a
    // "crash" failure and compared by invariant like any other.
    const sessions::Replay replay = [&](const std::vector<Action>& candidate) {
      return isolated(scratch, [&] { return sessions::replay(options, candidate); });
    };
    const std::vector<Action> smallest =
        sessions::shrink(actions, failure->violation.invariant, replay, &std::cout);
    // The shrunk list is replayed once more to report how it fails; if it no longer fails, -1 and
    // '?' are shown.
    const std::optional<Failure> last = replay(smallest);
    const std::string script = sessions::scriptOf(smallest);
    std::cout << "shortest session (" << smallest.size() << " actions), failing at action "
              << (last ? last->action : -1) << " with '"
              << (last ? last->violation.invariant : std::string("?"))
              << "': " << (last ? last->violation.message : std::string()) << "\n"
              << "run it with: build/host/cli/morvellan-host --keep-going FILE\n"
              << script;
    // With --repro, the script is also written to that file.
    if (!arguments.repro.empty()) std::ofstream(arguments.repro) << script;
    // The first failure ends the run with status 1 after the scratch folder is removed; later
    // seeds are not run.
    std::filesystem::remove_all(scratch);
    return 1;
  }
  // Actions a second is performed / seconds: 5000 actions in 2.5 s gives 2000.
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::cout << arguments.sessions << " sessions, seeds " << arguments.seed << " to "
            << arguments.seed + arguments.sessions - 1 << ", " << performed << " actions in "
            << seconds << " s: " << static_cast<uint64_t>(performed / seconds)
            << " actions a second, " << failed << " sessions failed\n";
  std::filesystem::remove_all(scratch);
  // The exit status is 1 only when survey mode counted failures, because any other failure already
  // returned.
  return failed == 0 ? 0 : 1;
}
