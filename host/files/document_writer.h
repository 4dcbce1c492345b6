// Turns a document into the bytes of a document file (see docs/host.md, "Documents on disk").
// Objects are numbered in document order, not by handle, so the same document always gives
// the same bytes.
#pragma once

#include <string>

namespace refhost {

class Documents;
class PluginClasses;
struct Document;

// DocumentFileError when the document holds what a file cannot (art nested deeper than the
// reader accepts, more layers or patterns, or more bytes than a file may have).
std::string writeDocumentFile(const Documents& documents, const PluginClasses& classes,
                              const Document& document);

}  // namespace refhost
