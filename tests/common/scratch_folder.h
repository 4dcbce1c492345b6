// A new, empty folder for a test's files, made where the system keeps temporary files and on
// every platform: std::filesystem::create_directory makes it only if nobody else has.
#pragma once

#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>

namespace testing_support {

inline std::filesystem::path makeScratchFolder(const std::string& prefix) {
  std::random_device seed;
  std::mt19937_64 numbers(seed());
  for (int attempt = 0; attempt < 100; ++attempt) {
    const auto folder =
        std::filesystem::temp_directory_path() / (prefix + "-" + std::to_string(numbers()));
    if (std::filesystem::create_directory(folder)) return folder;
  }
  throw std::runtime_error("no free name for a scratch folder " + prefix);
}

}  // namespace testing_support
