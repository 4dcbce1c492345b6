// Helpers for the resource reader tests: building byte strings and resource tables in memory.
#ifndef TESTS_HOST_RESOURCE_TEST_SUPPORT_H
#define TESTS_HOST_RESOURCE_TEST_SUPPORT_H

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "host/plugins/resource_error.h"
#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/compiler.h"

namespace restest {

inline std::vector<std::byte> bytes(std::initializer_list<int> values) {
  std::vector<std::byte> out;
  for (int v : values) out.push_back(static_cast<std::byte>(v));
  return out;
}

inline std::vector<std::byte> bytes(std::string_view text) {
  std::vector<std::byte> out;
  for (char c : text) out.push_back(static_cast<std::byte>(c));
  return out;
}

// The plug-in's property list as the library must carry it, byte for byte.
inline const std::vector<std::byte> kMorvellanPropertyList = bytes({
    0x01, 0x00,                                                      // reserved
    0x00, 0x00, 0x00, 0x00,                                          // list version
    0x03, 0x00, 0x00, 0x00,                                          // property count
    'E',  'B',  'D',  'A',  'd',  'n',  'i',  'k',                   // 'ADBE' 'kind'
    0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,                  // id 0, length 4
    'A',  'E',  'P',  'S',                                           // 'SPEA'
    'E',  'B',  'D',  'A',  's',  'r',  'v',  'i',                   // 'ADBE' 'ivrs'
    0x00, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x00,                  // id 0, length 4
    0x02, 0x00, 0x00, 0x00,                                          // 2
    'E',  'B',  'D',  'A',  '6',  '8',  'x',  'w',                   // 'ADBE' 'wx86'
    0x00, 0x00, 0x00, 0x00, 0x0c, 0x00, 0x00, 0x00,                  // id 0, length 12
    'P',  'l',  'u',  'g',  'i',  'n',  'M',  'a',  'i', 'n', 0, 0,  // "PluginMain", NUL padded
    0x00,                                                            // trailing NUL
});

inline void putU32(std::vector<std::byte>& data, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) data[at + i] = static_cast<std::byte>(value >> (8 * i));
}

inline void put(std::vector<std::byte>& data, size_t at, std::string_view text) {
  std::memcpy(data.data() + at, text.data(), text.size());
}

// Compiles a manifest written as JSON text, with files looked up in baseDir.
inline std::vector<std::byte> compile(std::string_view manifest,
                                      const std::filesystem::path& baseDir = {}) {
  return rescomp::compileManifest(nlohmann::json::parse(manifest), {baseDir, {}}).table;
}

// Runs f and returns the message of the ResourceError it throws; fails the test otherwise.
template <class F>
std::string resourceErrorOf(F&& f) {
  try {
    f();
  } catch (const refhost::ResourceError& e) {
    return e.what();
  }
  ADD_FAILURE() << "no ResourceError";
  return {};
}

// A fresh folder for files a test writes, removed afterwards.
class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "." + info->name();
    for (char& c : name) {
      if (c == '/') c = '_';
    }
    // The process id keeps concurrent runs of the same test apart.
    path_ = std::filesystem::temp_directory_path() /
            ("morvellan-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

  std::filesystem::path write(const std::string& name, const std::vector<std::byte>& data) const {
    std::filesystem::path file = path_ / name;
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data.data()),
              static_cast<std::streamsize>(data.size()));
    return file;
  }

 private:
  std::filesystem::path path_;
};

}  // namespace restest

#endif  // TESTS_HOST_RESOURCE_TEST_SUPPORT_H
