// Saving documents to files of the host's own format and opening them again (see docs/host.md,
// "Documents on disk").
#pragma once

#include <filesystem>
#include <string_view>

namespace refhost {

class Host;
class Documents;
class PluginClasses;
struct Document;

// Replaces the file at path with the document, atomically: a save that fails leaves the file
// that was there as it was. DocumentFileError says why it failed.
void saveDocument(const Documents& documents, const PluginClasses& classes,
                  const Document& document, const std::filesystem::path& path);
void saveDocument(Host& host, const Document& document, const std::filesystem::path& path);

// Opens the file as a new document, which becomes current. A file that cannot be opened
// (DocumentFileError, naming the place in the file and the problem) changes nothing.
Document& openDocument(Documents& documents, PluginClasses& classes,
                       const std::filesystem::path& path);
Document& openDocument(Host& host, const std::filesystem::path& path);
// Like openDocument, from the bytes of a file already in memory.
Document& openDocumentBytes(Host& host, std::string_view bytes);

}  // namespace refhost
