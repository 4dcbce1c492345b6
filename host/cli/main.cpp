// morvellan-host: the reference host as a command. Runs a session from a script file, from
// -c "command; command", or from standard input.
#include <CLI/CLI.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "host/cli/shell.h"
#include "host/core/host.h"
#if MORVELLAN_SERVE
#include "host/serve/serve.h"
#endif

namespace {

// Entry point of the command-line host. It parses options with CLI11, lets the environment set the
// plug-in folder, and validates the screen size and history budget into Host::Options. It then
// builds the Host and reads the preferences file if one exists. In a build with MORVELLAN_SERVE
// and --serve given, it serves the session; otherwise it runs a Shell script from -c, a file or
// standard input. Both paths shut the host down before writing preferences. Exit codes are 0 for
// success, 1 for a failed script or any exception, and 2 for a bad command line.
constexpr int kScriptFailed = 1;
constexpr int kBadCommandLine = 2;

struct Arguments {
  std::string pluginFolder = MORVELLAN_DEFAULT_PLUGIN_DIR;
  std::string prefsFile;
  // The default of 12 lies inside the 1 to 99 range the option is checked against.
  int32_t appVersion = 12;
  std::string screen = "1920x1080";
  std::string historyBudget;
  bool keepGoing = false;
  bool confineFiles = false;
  std::string commands;
  // "-" means standard input.
  std::string script = "-";
  std::string serve;  // [ADDRESS:]PORT
  std::string workFolder = ".";
  // Seconds, checked to lie between 1 and 86400.
  int dialogTimeLimit = 300;
  std::string webFolder;
};

// "WxH" with both at least 1.
bool parseScreen(const std::string& text, int32_t& width, int32_t& height) {
  const size_t x = text.find('x');
  if (x == std::string::npos) return false;
  try {
    size_t used = 0;
    // Each stoi must consume its whole side: for "1920x1080", x is 4, the width uses 4 characters
    // and the height uses 4, which equals 9 - 4 - 1.
    width = std::stoi(text.substr(0, x), &used);
    if (used != x) return false;
    height = std::stoi(text.substr(x + 1), &used);
    return used == text.size() - x - 1 && width >= 1 && height >= 1;
  } catch (const std::exception&) {
    // stoi throws when a side has no digits or overflows int; both count as malformed.
    return false;
  }
}

// A whole number of bytes, digits only, that fits a size_t.
bool parseBytes(const std::string& text, size_t& bytes) {
  // Digits only also rejects signs that stoull would accept, and nineteen digits stay below 2^64,
  // so stoull cannot overflow; 9999999999999999999 is about 1e19 against about 1.8e19.
  if (text.empty() || text.size() > 19 ||
      text.find_first_not_of("0123456789") != std::string::npos) {
    return false;
  }
  bytes = static_cast<size_t>(std::stoull(text));
  return true;
}

int runSession(refhost::Host& host, const Arguments& arguments, const std::string& prefsFile) {
  refhost::Shell shell(host, std::cout, std::cerr);
  shell.confineFiles(arguments.confineFiles);
  bool ok = true;
  // -c takes precedence over the script argument.
  if (!arguments.commands.empty()) {
    // The -c text goes through splitCommands and is then read as a stream, like a script file.
    std::istringstream script(refhost::Shell::splitCommands(arguments.commands));
    ok = shell.runScript(script, "-c", arguments.keepGoing);
  } else if (arguments.script == "-") {
    ok = shell.runScript(std::cin, "stdin", arguments.keepGoing);
  } else {
    std::ifstream script(arguments.script);
    if (!script) {
      std::cerr << "morvellan-host: cannot open " << arguments.script << "\n";
      return kBadCommandLine;
    }
    ok = shell.runScript(script, arguments.script, arguments.keepGoing);
  }
  host.shutdown();
  // Preferences are written after shutdown, even when the script failed, and only when --prefs was
  // given.
  if (!prefsFile.empty()) host.preferences().writeFile(prefsFile);
  return ok ? 0 : kScriptFailed;
}

}  // namespace

int main(int argc, char** argv) {
  Arguments arguments;
  // The environment is read before parsing, so --plugins overrides MORVELLAN_PLUGINS.
  if (const char* fromEnvironment = std::getenv("MORVELLAN_PLUGINS")) {
    arguments.pluginFolder = fromEnvironment;
  }
  CLI::App app{"Runs a session of the reference host: a script of commands ('help' lists them)."};
  // The options are the same on every platform; a script path that starts with '/' is a path.
  app.allow_windows_style_options(false);
  app.add_option("--plugins", arguments.pluginFolder, "the plug-in folder")->capture_default_str();
  app.add_option("--prefs", arguments.prefsFile,
                 "the application preferences file, read at the start and written at the end");
  app.add_option("--app-version", arguments.appVersion,
                 "the application version the runtime suite reports")
      ->capture_default_str()
      ->check(CLI::Range(1, 99));
  app.add_option("--screen", arguments.screen, "the main screen's size in pixels, WxH")
      ->capture_default_str();
  app.add_option("--history-budget", arguments.historyBudget,
                 "the bytes the undo histories of all documents may hold (default 1073741824)");
  app.add_flag("--keep-going", arguments.keepGoing, "run the rest of a script after a failure");
  app.add_flag("--confine-files", arguments.confineFiles,
               "refuse absolute paths and '..' in the commands that read or write files");
  app.add_option("-c", arguments.commands, "commands to run, separated by ';'");
#if MORVELLAN_SERVE
  app.add_option("--serve", arguments.serve,
                 "serve the session as a web page at [ADDRESS:]PORT (127.0.0.1 unless an "
                 "address is named; port 0 picks a free one)");
  app.add_option("--work-folder", arguments.workFolder,
                 "serve mode: the folder the page's files are saved to and opened from")
      ->capture_default_str();
  app.add_option("--web-folder", arguments.webFolder,
                 "serve mode, for work on the page: read its files from this folder (of the "
                 "files the program was built with) at every request");
  app.add_option("--dialog-time-limit", arguments.dialogTimeLimit,
                 "serve mode: seconds a modal dialog waits for the person before it is dismissed")
      ->capture_default_str()
      ->check(CLI::Range(1, 86400));
#endif
  app.add_option("script", arguments.script, "a script file, or - for standard input");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // app.exit prints help or the error; help returns 0, and any other parse error becomes exit
    // code 2.
    const int code = app.exit(error);
    return code == 0 ? 0 : kBadCommandLine;
  }
  refhost::Host::Options options;
  options.pluginFolder = arguments.pluginFolder;
  options.appVersion = arguments.appVersion;
  if (!parseScreen(arguments.screen, options.screenWidth, options.screenHeight)) {
    std::cerr << "morvellan-host: --screen takes WxH, such as 1920x1080\n";
    return kBadCommandLine;
  }
  if (!arguments.historyBudget.empty() &&
      !parseBytes(arguments.historyBudget, options.historyBudget)) {
    std::cerr << "morvellan-host: --history-budget takes a whole number of bytes, such as "
                 "1073741824, not '"
              << arguments.historyBudget << "'\n";
    return kBadCommandLine;
  }
  try {
    refhost::Host host(options);
    // A missing preferences file is not an error; it is simply written at the end.
    if (!arguments.prefsFile.empty() && std::filesystem::exists(arguments.prefsFile)) {
      host.preferences().readFile(arguments.prefsFile);
    }
#if MORVELLAN_SERVE
    if (!arguments.serve.empty()) {
      refhost::serve::ServeOptions serveOptions;
      if (!refhost::serve::parseServeAddress(arguments.serve, serveOptions)) {
        std::cerr << "morvellan-host: --serve takes [ADDRESS:]PORT, such as 8123 or "
                     "127.0.0.1:8123, not '"
                  << arguments.serve << "'\n";
        return kBadCommandLine;
      }
      std::error_code error;
      // The error_code form reports a missing folder through error instead of throwing, so it gets
      // this message.
      serveOptions.workFolder = std::filesystem::canonical(arguments.workFolder, error);
      if (error || !std::filesystem::is_directory(serveOptions.workFolder)) {
        std::cerr << "morvellan-host: --work-folder: no folder '" << arguments.workFolder << "'\n";
        return kBadCommandLine;
      }
      serveOptions.dialogTimeLimit = std::chrono::seconds(arguments.dialogTimeLimit);
      serveOptions.webFolder = arguments.webFolder;
      const int status = refhost::serve::serve(host, serveOptions, std::cout, std::cerr);
      host.shutdown();
      if (!arguments.prefsFile.empty()) host.preferences().writeFile(arguments.prefsFile);
      return status;
    }
#endif
    return runSession(host, arguments, arguments.prefsFile);
  } catch (const std::exception& problem) {
    std::cerr << "morvellan-host: " << problem.what() << "\n";
    return kScriptFailed;
  }
}
