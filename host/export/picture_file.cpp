/*
 * Passes a picture to the atomic file write and turns its DocumentFileError into
 * std::runtime_error that names the path.
 */
#include "host/export/picture_file.h"

#include <stdexcept>
#include <string>

#include "host/files/document_file_error.h"
#include "host/platform/atomic_file.h"

namespace refhost {

void writePictureFile(const std::filesystem::path& path, std::string_view bytes) {
  try {
    writeFileAtomically(path, bytes);
  } catch (const DocumentFileError& error) {
    throw std::runtime_error("cannot write '" + path.string() + "': " + error.what());
  }
}

}  // namespace refhost
