// rescomp [-I dir]... [--depfile file] [--rc] manifest.json output
// Compiles a resource manifest into a resource table, or with --rc into a Windows resource script
// holding the same resources. The output is replaced only when the compilation succeeds; the
// depfile lists every file read, so builds re-run rescomp when one changes.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "tools/rescomp/compiler.h"
#include "tools/rescomp/manifest_error.h"
#include "tools/rescomp/resource_script.h"

namespace {

namespace fs = std::filesystem;

struct Arguments {
  std::vector<fs::path> searchDirs;
  fs::path depfile;
  fs::path manifest;
  fs::path output;
  bool script = false;  // --rc
};

constexpr std::string_view kUsage =
    "usage: rescomp [-I dir]... [--depfile file] [--rc] manifest.json output\n";

bool parseArguments(int argc, char** argv, Arguments& args) {
  std::vector<fs::path> positional;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "-I" && i + 1 < argc) {
      args.searchDirs.emplace_back(argv[++i]);
    } else if (arg == "--depfile" && i + 1 < argc) {
      args.depfile = argv[++i];
    } else if (arg == "--rc") {
      args.script = true;
    } else if (arg.starts_with("-")) {
      return false;
    } else {
      positional.emplace_back(arg);
    }
  }
  if (positional.size() != 2) return false;
  args.manifest = positional[0];
  args.output = positional[1];
  return true;
}

// Make syntax: spaces and '#' inside a name are escaped with a backslash.
std::string makeEscaped(const fs::path& path) {
  std::string out;
  for (char c : path.string()) {
    if (c == ' ' || c == '#') out += '\\';
    out += c;
  }
  return out;
}

void writeFile(const fs::path& path, std::string_view contents) {
  fs::path temporary = path;
  temporary += ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (!out.flush()) throw rescomp::ManifestError(temporary.string() + ": cannot be written");
  }
  std::error_code error;
  fs::rename(temporary, path, error);
  if (error) throw rescomp::ManifestError(path.string() + ": " + error.message());
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parseArguments(argc, argv, args)) {
    std::cerr << kUsage;
    return 2;
  }
  try {
    rescomp::Compilation result = rescomp::compileManifestFile(args.manifest, args.searchDirs);
    if (args.script) {
      writeFile(args.output, rescomp::buildResourceScript(std::move(result.resources)));
    } else {
      writeFile(args.output, std::string_view(reinterpret_cast<const char*>(result.table.data()),
                                              result.table.size()));
    }
    if (!args.depfile.empty()) {
      std::string rule = makeEscaped(args.output) + ":";
      for (const fs::path& input : result.inputs) rule += " " + makeEscaped(input);
      writeFile(args.depfile, rule + "\n");
    }
  } catch (const std::exception& e) {
    std::cerr << "rescomp: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
