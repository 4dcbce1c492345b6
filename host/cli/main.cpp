// morvellan-host: the reference host as a command. Runs a session from a script file, from
// -c "command; command", or from standard input.
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "host/cli/shell.h"
#include "host/core/host.h"

namespace {

void usage(std::ostream& out) {
  out << "usage: morvellan-host [--plugins DIR] [-c \"command; command...\" | SCRIPT | -]\n"
         "Runs a session of the reference host. Without a script, reads commands from\n"
         "standard input. 'help' lists the commands.\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string pluginFolder = MORVELLAN_DEFAULT_PLUGIN_DIR;
  if (const char* fromEnvironment = std::getenv("MORVELLAN_PLUGINS")) {
    pluginFolder = fromEnvironment;
  }
  std::string inlineCommands;
  std::string scriptPath = "-";
  bool haveInline = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument == "--plugins" && i + 1 < argc) {
      pluginFolder = argv[++i];
    } else if (argument == "-c" && i + 1 < argc) {
      inlineCommands = argv[++i];
      haveInline = true;
    } else if (argument == "-h" || argument == "--help") {
      usage(std::cout);
      return 0;
    } else if (!argument.empty() && (argument[0] != '-' || argument == "-")) {
      scriptPath = argument;
    } else {
      usage(std::cerr);
      return 2;
    }
  }

  try {
    refhost::Host host({pluginFolder});
    refhost::Shell shell(host, std::cout, std::cerr);
    bool ok = true;
    if (haveInline) {
      std::istringstream script(refhost::Shell::splitCommands(inlineCommands));
      ok = shell.runScript(script, "-c");
    } else if (scriptPath == "-") {
      ok = shell.runScript(std::cin, "stdin");
    } else {
      std::ifstream script(scriptPath);
      if (!script) {
        std::cerr << "cannot open " << scriptPath << "\n";
        return 2;
      }
      ok = shell.runScript(script, scriptPath);
    }
    host.shutdown();
    return ok ? 0 : 1;
  } catch (const std::exception& problem) {
    std::cerr << "morvellan-host: " << problem.what() << "\n";
    return 1;
  }
}
