// Fuzzing the document file reader: the bytes are opened as a document file by a host without
// plug-ins, exactly as the shell's "open" does after reading the file. What opens must also be
// drawn, saved and opened again, and the second save must give the bytes of the first: a file
// the host accepts leaves it with a document it can keep working on.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/export/svg_export.h"
#include "host/files/document_file_error.h"
#include "host/files/document_files.h"
#include "host/files/document_writer.h"

namespace {

[[noreturn]] void broken(const char* what, const std::string& detail) {
  std::fprintf(stderr, "document reader: %s: %s\n", what, detail.c_str());
  std::abort();
}

std::string save(refhost::Host& host, const refhost::Document& document, const char* when) {
  try {
    return refhost::writeDocumentFile(host.documents(), host.pluginClasses(), document);
  } catch (const refhost::DocumentFileError& error) {
    broken(when, error.what());
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  refhost::Host host({});
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const refhost::Document* opened = nullptr;
  try {
    opened = &refhost::openDocumentBytes(host, bytes);
  } catch (const refhost::DocumentFileError&) {
    return 0;  // refused with a message, as it should be
  }
  refhost::exportSvg(host, *opened);
  const std::string saved = save(host, *opened, "an opened document cannot be saved");
  const refhost::Document* again = nullptr;
  try {
    again = &refhost::openDocumentBytes(host, saved);
  } catch (const refhost::DocumentFileError& error) {
    broken("a saved document cannot be opened", error.what());
  }
  if (save(host, *again, "a reopened document cannot be saved") != saved) {
    broken("saving a reopened document gives other bytes", saved);
  }
  return 0;
}
