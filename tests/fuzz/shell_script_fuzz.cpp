// Fuzzing the shell's script reader: the bytes are a script, split into lines and words as the
// shell splits them and then run line by line, every line even after a failure, against a started
// host whose plug-in folder is empty, so that each command's reading of its words and references
// runs too. Each script runs in a scratch folder that is emptied after it, and the shell refuses
// file names that would lead out of it. The fuzzer's own files stay where it was started, but crash
// reports written during a script land in the scratch folder unless -artifact_prefix is absolute.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

#include "host/cli/shell.h"
#include "host/core/host.h"

namespace {

namespace fs = std::filesystem;

struct Scratch {
  fs::path root;
  fs::path plugins;  // empty
  fs::path work;     // the current folder while a script runs
};

const Scratch& scratch() {
  // Never destroyed: the exit handler that removes the folders runs after static destructors.
  static const Scratch* const folders = [] {
    // In memory where there is such a folder: saves flush their files to the disk.
    std::error_code noShm;
    const fs::path base =
        fs::is_directory("/dev/shm", noShm) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::random_device seed;
    fs::path root;
    for (int attempt = 0; attempt < 100 && root.empty(); ++attempt) {
      const fs::path candidate = base / ("morvellan-shell-fuzz-" + std::to_string(seed()));
      std::error_code error;
      if (fs::create_directory(candidate, error)) root = candidate;
    }
    if (root.empty()) {
      std::fputs("shell fuzzing: cannot make a scratch folder\n", stderr);
      std::abort();
    }
    const auto* made = new Scratch{root, root / "plugins", root / "work"};
    fs::create_directory(made->plugins);
    fs::create_directory(made->work);
    std::atexit([] {
      std::error_code ignored;
      fs::remove_all(scratch().root, ignored);
    });
    return made;
  }();
  return *folders;
}

// Commands left out. PNG pictures: librsvg takes tens of milliseconds to draw one, which would
// slow the fuzzer a hundredfold and fuzz the drawing instead of the reading of the script.
bool leftOut(const std::string& line) {
  try {
    const auto words = refhost::Shell::split(line);
    return !words.empty() && words.size() >= 2 && words[0] == "export" && words[1] == "png";
  } catch (const std::invalid_argument&) {
    return false;
  }
}

void emptyFolder(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Scratch& folders = scratch();
  const fs::path started = fs::current_path();
  fs::current_path(folders.work);
  const std::string text(reinterpret_cast<const char*>(data), size);

  // The words of every line, as the shell reads them.
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    try {
      refhost::Shell::split(line);
    } catch (const std::invalid_argument&) {
    }
  }

  // The commands, as "-c" gives them: semicolons separate them too.
  refhost::Host host({folders.plugins});
  host.start();
  std::ostringstream out, err;
  refhost::Shell shell(host, out, err);
  shell.confineFiles(true);
  std::istringstream script(refhost::Shell::splitCommands(text));
  for (std::string line; std::getline(script, line);) {
    if (!leftOut(line)) shell.runLine(line);
  }
  host.shutdown();
  emptyFolder(folders.work);
  fs::current_path(started);
  return 0;
}
