// What must hold after every action of a user session, whatever the action was: the host's own
// consistency check, no misuse of the host, nothing the plug-ins hold left over, and every live
// copy's record consistent with its document and its result art.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace refhost {
class Host;
struct Art;
struct Document;
}  // namespace refhost

namespace refhost::sessions {

// An invariant that does not hold: which one (failures of one kind shrink together) and what
// was found.
struct Violation {
  std::string invariant;
  std::string message;
};

// The host's consistency check of every open document, the misuse log, and what the plug-ins
// hold between actions: dictionary and entry references, memory blocks other than their
// globals.
std::optional<Violation> checkHostState(Host& host);

// Whether a live copy whose result art does not show its edit art may be so.
using StaleResultExcuse = std::function<bool(const Art& liveCopy)>;

// Every live copy in the document's layers carries a whole record: a source kind, the link,
// current and initial states of that kind that exist in the document (the initial state private
// and its live copy's alone); once updated, the update's findings, and result art that shows the
// edit art (unless excused).
std::optional<Violation> checkLiveCopies(Host& host, Document& document,
                                         const nlohmann::ordered_json& dump,
                                         const StaleResultExcuse& excused);

}  // namespace refhost::sessions
