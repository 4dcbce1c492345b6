/*
 * Checks what must hold after each session action and returns the first broken invariant found.
 * checkHostState runs the host's settled document check, then the misuse log, then the references
 * two plug-ins still hold, then the live memory blocks. checkLiveCopies builds a fresh
 * LiveCopyCheck over the current document and its dump. That check walks every live copy: it
 * checks the record's keys first, and only for copies that are not dirty does it compare the
 * result art with the edit art. Each Violation names its invariant, so failures of one kind can be
 * grouped.
 */
#include "session_invariants.h"

#include <map>
#include <variant>

#include "host/core/host.h"
#include "host/document/dictionary.h"
#include "host/document/documents.h"
#include "host/plugins/plugin.h"
#include "host/plugins/plugin_manager.h"
#include "host/report/document_check.h"
#include "host/report/document_dump.h"
#include "session_art.h"

namespace refhost::sessions {
namespace {

using Json = nlohmann::ordered_json;

// The record's keys, as the plug-in writes them on its live copies.
constexpr const char* kInitialState = "QuorvantaInSw";
constexpr const char* kCurrentState = "QuorvantaCrSw";
constexpr const char* kSourceKind = "QuorvantaPrTp";
constexpr const char* kLinked = "QuorvantaIsLn";
// Written by every update.
constexpr const char* kFindings[] = {"QuorvantaHsRA", "QuorvantaHsCP", "QuorvantaAlRA",
                                     "QuorvantaHsKD"};
// Allowed values of the source-kind entry; the symbol value makes both states be checked as
// symbols rather than patterns.
constexpr int32_t kPatternSource = 2;
constexpr int32_t kSymbolSource = 3;

// A check is built for one pass, because initialOwners_ gathers claims across all the live copies
// it visits.
class LiveCopyCheck {
 public:
  LiveCopyCheck(Host& host, Document& document, const Json& dump, const StaleResultExcuse& excused)
      : documents_(host.documents()), document_(document), dump_(dump), excused_(excused) {}

  // Stops at the first fault. name_ is set before each copy so that wrong() names that copy. The
  // result comparison runs only on copies that are not dirty, since a dirty copy's result may lag
  // its edit art.
  std::optional<Violation> run(Host& host) {
    for (Art* liveCopy : liveCopiesIn(host, document_)) {
      name_ = objectName(*liveCopy);
      if (auto found = record(*liveCopy)) return found;
      if (!liveCopy->dirty) {
        if (auto found = result(*liveCopy)) return found;
      }
    }
    return std::nullopt;
  }

 private:
  std::optional<Violation> wrong(const std::string& what) const {
    return Violation{"record", "live copy " + name_ + ": " + what};
  }

  // The current-state key alone decides whether a record exists at all. The kind's type and value
  // are checked before std::get reads it, so the later get cannot throw.
  std::optional<Violation> record(const Art& liveCopy) {
    const Dictionary* dictionary = liveCopy.dictionary.get();
    if (dictionary == nullptr || !dictionary->knows(kCurrentState)) {
      return wrong("carries no record");
    }
    const DictionaryValue* kind = dictionary->find(kSourceKind);
    if (kind == nullptr || !std::holds_alternative<int32_t>(*kind) ||
        (std::get<int32_t>(*kind) != kPatternSource && std::get<int32_t>(*kind) != kSymbolSource)) {
      return wrong("has no source kind");
    }
    const bool symbol = std::get<int32_t>(*kind) == kSymbolSource;
    const DictionaryValue* linked = dictionary->find(kLinked);
    if (linked == nullptr || !std::holds_alternative<bool>(*linked)) return wrong("has no link");
    if (auto found = state(*dictionary, kCurrentState, symbol, false)) return found;
    if (auto found = state(*dictionary, kInitialState, symbol, true)) return found;
    // The findings are written only by an update, so only copies that are not dirty must carry all
    // four as booleans.
    if (!liveCopy.dirty) {
      for (const char* key : kFindings) {
        const DictionaryValue* finding = dictionary->find(key);
        if (finding == nullptr || !std::holds_alternative<bool>(*finding)) {
          return wrong(std::string("was updated but has no ") + key);
        }
      }
    }
    return std::nullopt;
  }

  // A current state only needs to exist in this document with the right kind. An initial state
  // must also be private to its copy.
  std::optional<Violation> state(const Dictionary& dictionary, const char* key, bool symbol,
                                 bool initial) {
    const DictionaryValue* value = dictionary.find(key);
    if (value == nullptr || !std::holds_alternative<PatternReference>(*value)) {
      return wrong(std::string("has no ") + key);
    }
    const PatternReference reference = std::get<PatternReference>(*value);
    if (reference.symbol != symbol) return wrong(std::string(key) + " is of the other kind");
    const Pattern* pattern = documents_.findPattern(reference.pattern);
    if (pattern == nullptr || pattern->document != &document_ || pattern->symbol != symbol) {
      return wrong(std::string(key) + " names no " + (symbol ? "symbol" : "pattern") +
                   " of the document");
    }
    if (!initial) return std::nullopt;
    // Private means an unlisted symbol, or a pattern that no swatch of the document paints with.
    if (symbol ? pattern->listed : swatchOf(*pattern)) {
      return wrong("its initial state \"" + pattern->name + "\" is not private");
    }
    // emplace keeps the first claimant. For example, if copies A and B both name pattern handle 7,
    // A inserts and B gets back A's entry, so the message names A.
    const auto [owner, fresh] = initialOwners_.emplace(pattern->handle, name_);
    if (!fresh) {
      return wrong("shares its initial state \"" + pattern->name + "\" with " + owner->second);
    }
    return std::nullopt;
  }

  bool swatchOf(const Pattern& pattern) const {
    for (const auto& swatch : document_.swatches) {
      if (swatch->color.kind == HOST_COLOR_PATTERN && swatch->color.pattern == pattern.handle) {
        return true;
      }
    }
    return false;
  }

  // A live copy its owner has updated shows its edit art: one result group holding a copy of
  // every object of the edit art, over a mask when it is shown clipped. Sibling objects are
  // expanded in the result, so a live copy holding one is left out.
  std::optional<Violation> result(const Art& liveCopy) {
    // Exactly one child, and it must be a group: firstChild equals lastChild and is not null.
    const Art& resultArt = *liveCopy.resultArt;
    if (resultArt.firstChild == nullptr || resultArt.firstChild != resultArt.lastChild ||
        resultArt.firstChild->type != ArtType::Group) {
      return wrong("was updated but its result art is not one group");
    }
    // Nested plug-in art is expanded in the result, so the two would not match object for object;
    // the comparison is skipped.
    if (holdsPluginArt(*liveCopy.editArt)) return std::nullopt;
    const Json* dumped = findDumped(dump_["layers"], name_);
    if (dumped == nullptr) return std::nullopt;  // unnamed inside result art: not a user's object
    Json shown = childrenOf((*dumped)["result art"][0]);
    // In a clipped result the first child is the mask. It is dropped before comparing, and a
    // clipped result with no children at all fails.
    if ((*dumped)["result art"][0].value("clipped", false)) {
      if (shown.empty()) return wrong("its result is clipped without a mask");
      shown.erase(shown.begin());
    }
    const Json edited = withoutTileFlag(asContent(dumped->value("edit art", Json::array())));
    // The excuse is asked only when the contents really differ, after both sides lose the tile
    // mark.
    if (withoutTileFlag(asContent(shown)) != edited && !excused_(liveCopy)) {
      return wrong("its result art does not show its edit art:\nedit art " + edited.dump() +
                   "\nresult " + asContent(shown).dump());
    }
    return std::nullopt;
  }

  // The update marks the first object of its result with whether the tile holds sibling objects,
  // for the swatch; the edit art may carry an old mark, from the tile it was copied from.
  static Json withoutTileFlag(Json children) {
    // Only the first child can carry the mark. The loop takes the iterator that erase returns and
    // so never skips an entry. A dictionary left empty is removed, so that an object whose only
    // entry was the mark compares equal to one with no dictionary.
    if (children.empty() || !children[0].contains("dictionary")) return children;
    Json& entries = children[0]["dictionary"];
    for (auto entry = entries.begin(); entry != entries.end();) {
      entry = (*entry)["key"] == "QuorvantaHsKD" ? entries.erase(entry) : entry + 1;
    }
    if (entries.empty()) children[0].erase("dictionary");
    return children;
  }

  static Json childrenOf(const Json& art) {
    const auto children = art.find("children");
    return children != art.end() ? *children : Json::array();
  }

  // A depth-first search through every level of groups.
  static bool holdsPluginArt(const Art& art) {
    for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
      if (child->type == ArtType::PluginArt || holdsPluginArt(*child)) return true;
    }
    return false;
  }

  Documents& documents_;
  Document& document_;
  const Json& dump_;
  const StaleResultExcuse& excused_;
  std::string name_;
  // Maps each initial-state pattern handle to the name of the first live copy that claimed it.
  std::map<PatternHandle, std::string> initialOwners_;
};

}  // namespace

std::optional<Violation> checkHostState(Host& host) {
  const std::vector<std::string> problems = checkDocuments(host, Updates::Settled);
  if (!problems.empty()) {
    std::string message;
    for (const std::string& problem : problems) message += problem + "\n";
    return Violation{"consistency", message};
  }
  if (!host.misuses().empty()) return Violation{"misuse", host.misuses().describe()};
  // Only these two plug-ins are checked, and one that is not loaded is skipped.
  for (const char* name : {"Morvellan", "Kaleidra"}) {
    const Plugin* plugin = host.plugins().findByName(name);
    if (plugin == nullptr) continue;
    const int art = host.documents().store().referencesHeld(plugin->ref);
    const int entries = host.documents().entries().referencesHeld(plugin->ref);
    // Both counts must be zero between actions; the message reports each count.
    if (art != 0 || entries != 0) {
      return Violation{"leak", std::string(name) + " holds " + std::to_string(art) +
                                   " dictionary and " + std::to_string(entries) +
                                   " entry references between actions"};
    }
  }
  // Counts the globals blocks for each owner.
  std::map<PluginRef, int> globals;
  for (const auto& block : host.blocks().live()) {
    // Any block not named globals is a leak. So is a second globals block of the same owner: its
    // counter reaches 2, which is over 1.
    if (block.name != "globals" || ++globals[block.owner] > 1) {
      return Violation{"leak", "a memory block \"" + block.name + "\" of " +
                                   std::to_string(block.size) + " bytes stays allocated"};
    }
  }
  return std::nullopt;
}

// A new LiveCopyCheck is built for each call, so claims on initial states never carry over from an
// earlier action.
std::optional<Violation> checkLiveCopies(Host& host, Document& document, const Json& dump,
                                         const StaleResultExcuse& excused) {
  return LiveCopyCheck(host, document, dump, excused).run(host);
}

}  // namespace refhost::sessions
