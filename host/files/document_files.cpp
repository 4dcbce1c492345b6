#include "host/files/document_files.h"

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/files/atomic_file.h"
#include "host/files/bounded_input.h"
#include "host/files/document_file_error.h"
#include "host/files/document_file_limits.h"
#include "host/files/document_reader.h"
#include "host/files/document_writer.h"

namespace refhost {
namespace {

// The file the error is about, before the place in it.
DocumentFileError about(const char* action, const std::filesystem::path& path,
                        const DocumentFileError& error) {
  return DocumentFileError("cannot " + std::string(action) + " '" + path.string() +
                           "': " + error.what());
}

}  // namespace

void saveDocument(const Documents& documents, const PluginClasses& classes,
                  const Document& document, const std::filesystem::path& path) {
  try {
    writeFileAtomically(path, writeDocumentFile(documents, classes, document));
  } catch (const DocumentFileError& error) {
    throw about("save", path, error);
  }
}

void saveDocument(Host& host, const Document& document, const std::filesystem::path& path) {
  saveDocument(host.documents(), host.pluginClasses(), document, path);
}

Document& openDocument(Documents& documents, PluginClasses& classes,
                       const std::filesystem::path& path) {
  try {
    // Opening a document is not a step: it starts with no history.
    Journal::Suspension opening(documents.journal());
    Document& document =
        readDocumentFile(documents, classes, readFileBounded(path, DocumentFileLimits::kFileBytes));
    documents.adopt(document);
    return document;
  } catch (const DocumentFileError& error) {
    throw about("open", path, error);
  }
}

Document& openDocument(Host& host, const std::filesystem::path& path) {
  // Plug-in art saved while it waited for its update gets it as the document opens, and that
  // is no step either.
  Journal::Suspension opening(host.documents().journal());
  Host::Operation operation(host, "Open");
  return openDocument(host.documents(), host.pluginClasses(), path);
}

}  // namespace refhost
