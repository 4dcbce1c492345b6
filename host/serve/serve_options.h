// How a person's session in the browser is served.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>

namespace refhost::serve {

struct ServeOptions {
  std::string address = "127.0.0.1";
  int port = 0;                      // 0: any free port
  std::filesystem::path workFolder;  // files are read and written only below it
  std::string token;                 // empty: a random one
  // A modal dialog the person leaves open this long is dismissed, and the session goes on.
  std::chrono::seconds dialogTimeLimit{300};
  size_t maxRequestBytes = size_t{1} << 20;
  // For work on the page: its files are read from this folder at every request instead of
  // the ones built into the program. Empty: the built-in ones.
  std::filesystem::path webFolder;
};

}  // namespace refhost::serve
