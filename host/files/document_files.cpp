/*
 * Connects saving and opening documents to files. Saving builds the document's bytes and writes
 * them atomically. Opening reads the file under a size bound and passes the bytes to the reader.
 * Errors from either side are thrown again with the action and path in front. The Host overloads
 * run opening inside a journal suspension and a host operation named "Open", so neither the
 * opening nor what the operation does as it ends becomes a step.
 */
#include "host/files/document_files.h"

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/files/bounded_input.h"
#include "host/files/document_file_error.h"
#include "host/files/document_file_limits.h"
#include "host/files/document_reader.h"
#include "host/files/document_writer.h"
#include "host/platform/atomic_file.h"

namespace refhost {
namespace {

// The file the error is about, before the place in it.
DocumentFileError about(const char* action, const std::filesystem::path& path,
                        const DocumentFileError& error) {
  // Example: "cannot open 'a.doc': the file is empty".
  return DocumentFileError("cannot " + std::string(action) + " '" + path.string() +
                           "': " + error.what());
}

Document& openBytes(Documents& documents, PluginClasses& classes, std::string_view bytes) {
  // openDocumentBytes reaches here without readFileBounded, so this is the only size check for
  // bytes already in memory.
  if (bytes.size() > DocumentFileLimits::kFileBytes) {
    throw DocumentFileError("the file holds more than " +
                            std::to_string(DocumentFileLimits::kFileBytes) + " bytes");
  }
  // Opening a document is not a step: it starts with no history.
  Journal::Suspension opening(documents.journal());
  Document& document = readDocumentFile(documents, classes, bytes);
  documents.adopt(document);
  return document;
}

// Plug-in art saved while it waited for its update gets it as the document opens, and that is
// no step either.
template <class Open>
Document& openAsOperation(Host& host, Open&& open) {
  // The suspension is declared before the operation and is destroyed after it, so whatever the
  // operation does when it ends still happens under the suspension.
  Journal::Suspension opening(host.documents().journal());
  Host::Operation operation(host, "Open");
  return open();
}

}  // namespace

void saveDocument(const Documents& documents, const PluginClasses& classes,
                  const Document& document, const std::filesystem::path& path) {
  try {
    // The whole file is built before writeFileAtomically is called, so a document the writer
    // refuses throws before the path is touched.
    writeFileAtomically(path, writeDocumentFile(documents, classes, document));
  } catch (const DocumentFileError& error) {
    // Only DocumentFileError gets the action and path prefix. Other exceptions pass through
    // unchanged.
    throw about("save", path, error);
  }
}

void saveDocument(Host& host, const Document& document, const std::filesystem::path& path) {
  saveDocument(host.documents(), host.pluginClasses(), document, path);
}

Document& openDocument(Documents& documents, PluginClasses& classes,
                       const std::filesystem::path& path) {
  try {
    // The read is bounded by the same limit that openBytes checks again, so an oversized file is
    // refused before its bytes are held in memory.
    return openBytes(documents, classes, readFileBounded(path, DocumentFileLimits::kFileBytes));
  } catch (const DocumentFileError& error) {
    throw about("open", path, error);
  }
}

Document& openDocument(Host& host, const std::filesystem::path& path) {
  // The lambda captures by reference, which holds because openAsOperation calls it before
  // returning.
  return openAsOperation(host, [&]() -> Document& {
    return openDocument(host.documents(), host.pluginClasses(), path);
  });
}

Document& openDocumentBytes(Host& host, std::string_view bytes) {
  return openAsOperation(host, [&]() -> Document& {
    return openBytes(host.documents(), host.pluginClasses(), bytes);
  });
}

}  // namespace refhost
