// Opens the bytes of a document file as a new document. Everything is read and checked before
// the host sees any of it, so a file that is refused leaves every open document, class and
// label as it was.
#pragma once

#include <string_view>

namespace refhost {

class Documents;
class PluginClasses;
struct Document;

// The new document, which becomes current. DocumentFileError, naming the place and the
// problem, when the bytes are not a document file this host can open.
Document& readDocumentFile(Documents& documents, PluginClasses& classes, std::string_view bytes);

}  // namespace refhost
