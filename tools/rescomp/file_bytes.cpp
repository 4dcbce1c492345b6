/*
 * Reads a whole file into a byte vector in binary mode, one byte at a time, and throws a
 * ManifestError naming the file when it cannot be opened or a read fails.
 */
#include "tools/rescomp/file_bytes.h"

#include <fstream>
#include <iterator>

#include "tools/rescomp/manifest_error.h"

namespace rescomp {

std::vector<std::byte> readFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ManifestError(path.string() + ": cannot be read");
  std::vector<std::byte> file;
  for (auto it = std::istreambuf_iterator<char>(in); it != std::istreambuf_iterator<char>(); ++it) {
    file.push_back(static_cast<std::byte>(*it));
  }
  if (in.bad()) throw ManifestError(path.string() + ": cannot be read");
  return file;
}

}  // namespace rescomp
