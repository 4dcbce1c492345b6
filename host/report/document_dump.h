// A document written out for people and for comparisons: everything a person or a test wants to
// see, in a stable order, so that two dumps of the same document are equal as text.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "host_types.h"

namespace refhost {

class Documents;
class Host;
struct Art;
struct Document;

// How a dump and the shell name an object: its label, else "#" and a number that stays the same
// for the object's whole life in this run.
std::string objectName(const Art& art);

nlohmann::ordered_json dumpDocument(Host& host, Document& document);
// A colour as it shows: "none", {"rgb": [r, g, b]} or {"pattern": NAME, ...placement}.
nlohmann::ordered_json colorJson(const Documents& documents, const HostColor& color);

}  // namespace refhost
