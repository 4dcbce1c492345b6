// A long session on a big pattern, as a person works it: a live copy of a pattern whose tile
// holds many small squares, then one of its squares moved by one point and back, again and
// again, through the host shell's own commands with the palette shown. Every few edits it prints
// the time per edit over those edits, the resident memory and what the undo history holds (steps
// and bytes, under the history's memory budget); at the end, the last stretch's time per edit
// against the first's. It fails (exit status 1) when an edit fails or the user is shown an error.
//
//   soak_session [--tile OBJECTS] [--edits N] [--every N] [--history-budget BYTES]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "bench/square_art.h"
#include "host/actions/definition_actions.h"
#include "host/actions/editing_actions.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/document/journal.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
  long tile = 10000;
  long edits = 1000;
  long every = 1000;
  size_t historyBudget = Host::kDefaultHistoryBudget;
};

Settings readSettings(int argc, char** argv) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (value <= 0) throw std::invalid_argument(std::string("not a count: ") + argv[i + 1]);
    if (std::strcmp(argv[i], "--tile") == 0) {
      settings.tile = value;
    } else if (std::strcmp(argv[i], "--edits") == 0) {
      settings.edits = value;
    } else if (std::strcmp(argv[i], "--every") == 0) {
      settings.every = value;
    } else if (std::strcmp(argv[i], "--history-budget") == 0) {
      settings.historyBudget = static_cast<size_t>(std::strtoull(argv[i + 1], nullptr, 10));
    } else {
      throw std::invalid_argument(std::string("unknown option ") + argv[i]);
    }
  }
  if (argc % 2 == 0) throw std::invalid_argument("an option without its value");
  return settings;
}

// A memory figure of the process in MiB, as the kernel counts it: "VmRSS" (resident now) or
// "VmHWM" (the most it ever had resident).
double memoryMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind(field + ":", 0) == 0) {
      return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
    }
  }
  return 0;
}

// A pattern "Tiles" whose tile holds that many squares, a rectangle painted with it, and a live
// copy of it made from the Object menu; the front square of its edit art (inside the group that
// held the tile) is labelled "first".
void setUp(Host& host, Shell& shell, long tileObjects) {
  host.start();
  Documents& documents = host.documents();
  Document& document = documents.create("Soak");
  Art* tile = nullptr;
  {
    Host::Operation building(host, "Build");
    tile = &documents.newArt(ArtType::Group, Placement::InsideOnTop, *document.layers[0]->group);
    for (long i = 0; i < tileObjects; ++i) {
      squareAt(documents, *tile, static_cast<HostReal>(i % 300), static_cast<HostReal>(i / 300),
               0.5f);
    }
  }
  definePattern(host, "Tiles", {tile});
  deleteObjects(host, {tile});
  std::istringstream script(
      Shell::splitCommands("rect 20 20 100 80 fill pattern:Tiles as painted; select painted;"
                           "menu Object/Morvellan/Make; label lc @top; label first lc/edit/0/0;"
                           "palette show"));
  if (!shell.runScript(script, "setup")) throw std::runtime_error("the session's setup failed");
}

size_t historySteps(Host& host) {
  const UndoHistory* history =
      host.documents().journal().history(host.documents().requireCurrent());
  return history == nullptr ? 0 : history->undoable().size() + history->redoable().size();
}

int soak(const Settings& settings) {
  Host::Options options{MORVELLAN_PLUGIN_DIR};
  options.historyBudget = settings.historyBudget;
  Host host(options);
  std::ostringstream out;
  std::ostringstream err;
  Shell shell(host, out, err);
  const auto setUpStart = Clock::now();
  setUp(host, shell, settings.tile);
  std::printf("tile of %ld objects, %ld edits, history budget %zu bytes; set up in %.1f s\n",
              settings.tile, settings.edits, settings.historyBudget,
              std::chrono::duration<double>(Clock::now() - setUpStart).count());
  std::fflush(stdout);

  double firstStretch = 0;
  double lastStretch = 0;
  auto stretchStart = Clock::now();
  for (long edit = 1; edit <= settings.edits; ++edit) {
    const bool ok = shell.runLine(edit % 2 == 1 ? "move first 1 0" : "move first -1 0", "soak");
    const size_t shown = host.dialogs().shown().size();
    if (!ok || shown != 0) {
      std::printf("edit %ld failed: %s%s\n", edit, err.str().c_str(),
                  shown != 0 ? "the user was shown an alert or error" : "");
      return 1;
    }
    out.str("");
    if (edit % settings.every == 0 || edit == settings.edits) {
      const long stretch = edit % settings.every == 0 ? settings.every : edit % settings.every;
      const double msPerEdit =
          std::chrono::duration<double, std::milli>(Clock::now() - stretchStart).count() /
          static_cast<double>(stretch);
      if (firstStretch == 0) firstStretch = msPerEdit;
      lastStretch = msPerEdit;
      std::printf(
          "edits %ld: %.3f ms per edit, resident %.1f MiB (peak %.1f), history %zu steps, "
          "%zu bytes\n",
          edit, msPerEdit, memoryMiB("VmRSS"), memoryMiB("VmHWM"), historySteps(host),
          host.documents().journal().historyBytes());
      std::fflush(stdout);
      stretchStart = Clock::now();
    }
  }
  std::printf("last stretch against the first: %.2f\n", lastStretch / firstStretch);
  return 0;
}

}  // namespace
}  // namespace refhost

int main(int argc, char** argv) {
  try {
    return refhost::soak(refhost::readSettings(argc, argv));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "soak_session: %s\n", failure.what());
    return 2;
  }
}
