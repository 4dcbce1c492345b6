// What the random sessions need to know about the document's art: the plug-in's live copies,
// where an object lies, and dumps with the names a run gives its objects taken out, so that two
// dumps of equal art compare equal whichever objects hold it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host_types.h"

namespace refhost {
class Host;
struct Art;
struct Document;
}  // namespace refhost

namespace refhost::sessions {

inline constexpr const char* kLiveCopyClassName = "Quorvanta Morvellan class";

// The class of the plug-in's live copies; 0 before the plug-in registered it.
PluginClassHandle liveCopyClassOf(Host& host);

// Whether the object lies somewhere inside the edit art of plug-in art.
bool isInsideEditArt(const Art& art);
// Whether every container above the object up to its layer is a plain group.
bool liesInPlainGroups(const Art& art);

// The live copies in the document's layers, edit art of plug-in art included (and result art,
// when asked), front to back.
std::vector<Art*> liveCopiesIn(Host& host, Document& document, bool inResultArt = false);

// The dump with every "#N" name replaced by "#": equal for a document saved and opened again.
nlohmann::ordered_json withoutRunNames(const nlohmann::ordered_json& dump);
// The dump of art without object names and without the selection, which copies do not carry.
nlohmann::ordered_json asContent(const nlohmann::ordered_json& art);
// The object's dump inside a whole document's dump, found by its name; null when absent.
const nlohmann::ordered_json* findDumped(const nlohmann::ordered_json& dump,
                                         const std::string& name);

}  // namespace refhost::sessions
