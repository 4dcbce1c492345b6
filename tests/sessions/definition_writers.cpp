/*
 * Tracks which live copy last wrote each pattern or symbol definition during a session, and checks
 * that those writes still hold. For each action, before() snapshots every live copy's result
 * group, dirty flag, linked flag and target definition, plus each definition's dumped content, and
 * after() compares that snapshot with the new dump. After an edit, a definition's writer is the
 * one clean, linked live copy that targets it and now has a new result group. standing() checks
 * the recorded writers against the current document, and checkSymbols and checkUpdateAgain build
 * on that list. A reopen clears everything through forget().
 */
#include "definition_writers.h"

#include <set>
#include <variant>

#include "host/core/host.h"
#include "host/document/dictionary.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_art_updates.h"
#include "host/report/document_dump.h"
#include "host/ui/dialog_manager.h"
#include "session_art.h"

namespace refhost::sessions {
namespace {

using Json = nlohmann::ordered_json;

// Keys read from each live copy's dictionary: the definition it targets, held as a
// PatternReference, and whether it is linked, held as a bool.
constexpr const char* kCurrentState = "QuorvantaCrSw";
constexpr const char* kLinked = "QuorvantaIsLn";

Json childrenOf(const Json& art) {
  const auto children = art.find("children");
  // A dumped art with no "children" gives an empty array, so childless groups still compare equal.
  return children != art.end() ? asContent(*children) : Json::array();
}

// The live copy's one result group in the dump; null when it has not exactly one.
const Json* resultGroupIn(const Json& dump, const Art& liveCopy) {
  // Null when the live copy is absent from the dumped layers, has no "result art", or holds zero
  // or several result entries.
  const Json* dumped = findDumped(dump["layers"], objectName(liveCopy));
  if (dumped == nullptr) return nullptr;
  const auto result = dumped->find("result art");
  if (result == dumped->end() || result->size() != 1) return nullptr;
  return &(*result)[0];
}

bool holdsOthersArt(const Art& art) {
  // Searches the whole subtree and stops at the first symbol instance or plug-in art; art without
  // children gives false.
  for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
    if (child->type == ArtType::SymbolInstance || child->type == ArtType::PluginArt ||
        holdsOthersArt(*child)) {
      return true;
    }
  }
  return false;
}

}  // namespace

Json definitionContent(const Json& dump, const std::string& key) {
  // Keys look like "symbol NAME" or "pattern NAME", and the 7 or 8 characters of prefix are cut,
  // so "pattern Dots" gives "Dots". Any key not starting with "symbol " is looked up among the
  // patterns, and the first entry with that name is used.
  const bool symbol = key.rfind("symbol ", 0) == 0;
  const std::string name = key.substr(symbol ? 7 : 8);
  for (const Json& entry : dump[symbol ? "symbols" : "patterns"]) {
    if (entry["name"] == name) return asContent(entry);
  }
  return nullptr;
}

std::map<ArtHandle, DefinitionWriters::Shown> DefinitionWriters::liveCopiesShown(
    Host& host, Document& document) {
  std::map<ArtHandle, Shown> shown;
  Documents& documents = host.documents();
  for (Art* liveCopy : liveCopiesIn(host, document)) {
    Shown entry;
    // The handle of the result art's first child, or 0 when it has none; 0 means "no result"
    // everywhere below.
    entry.resultGroup =
        liveCopy->resultArt->firstChild != nullptr ? liveCopy->resultArt->firstChild->handle : 0;
    entry.clean = !liveCopy->dirty;
    if (const Dictionary* dictionary = liveCopy->dictionary.get()) {
      const DictionaryValue* linked = dictionary->find(kLinked);
      // Counts as linked only when the value is present, is a bool, and is true.
      entry.linked =
          linked != nullptr && std::holds_alternative<bool>(*linked) && std::get<bool>(*linked);
      const DictionaryValue* current = dictionary->find(kCurrentState);
      if (current != nullptr && std::holds_alternative<PatternReference>(*current)) {
        const Pattern* target = documents.findPattern(std::get<PatternReference>(*current).pattern);
        // target stays empty when there is no reference or the pattern is not found. Its prefixes
        // match those made by definitions(), so the two compare as equal keys.
        if (target != nullptr)
          entry.target = (target->symbol ? "symbol " : "pattern ") + target->name;
      }
    }
    shown[liveCopy->handle] = entry;
  }
  return shown;
}

std::map<DefinitionWriters::Key, std::string> DefinitionWriters::definitions(const Json& dump) {
  std::map<Key, std::string> found;
  for (const char* list : {"patterns", "symbols"}) {
    // The prefix keeps a pattern and a symbol with the same name apart; content is stored as its
    // compact dump, so a change shows as a string difference.
    const std::string kind = std::string(list) == "patterns" ? "pattern " : "symbol ";
    for (const Json& entry : dump[list]) {
      found[kind + entry["name"].get<std::string>()] = asContent(entry).dump();
    }
  }
  return found;
}

void DefinitionWriters::before(Host& host, Document& document, const Json& dump) {
  // Must run before the action, because after() compares against these two snapshots.
  shownBefore_ = liveCopiesShown(host, document);
  definitionsBefore_ = definitions(dump);
}

void DefinitionWriters::after(Host& host, Document& document, const Json& dump, ActionKind kind) {
  if (kind == ActionKind::Reopen) {
    forget();
    return;
  }
  const std::map<Key, std::string> now = definitions(dump);
  std::set<Key> changed;
  // A definition counts as changed when it is new or its content differs. A definition the action
  // removed is absent from now, so it is never marked changed.
  for (const auto& [key, content] : now) {
    const auto before = definitionsBefore_.find(key);
    if (before == definitionsBefore_.end() || before->second != content) changed.insert(key);
  }
  // Only an edit can name a writer, so after any other action every changed definition loses its
  // writer.
  if (kind != ActionKind::Edit) {
    for (const Key& key : changed) writers_.erase(key);
    return;
  }
  std::map<Key, std::vector<std::pair<ArtHandle, ArtHandle>>> updated;
  for (const auto& [handle, shown] : liveCopiesShown(host, document)) {
    if (!shown.clean || !shown.linked || shown.target.empty() || shown.resultGroup == 0) continue;
    const auto before = shownBefore_.find(handle);
    // An unchanged result-group handle means this live copy did not rewrite its result during the
    // action.
    if (before != shownBefore_.end() && before->second.resultGroup == shown.resultGroup) continue;
    updated[shown.target].emplace_back(handle, shown.resultGroup);
  }
  for (const Key& key : changed) {
    // A definition that changed without a live copy writing it has lost its writer.
    if (updated.find(key) == updated.end()) writers_.erase(key);
  }
  for (const auto& [key, writers] : updated) {
    // Exactly one writer is credited. If live copies A and B both rewrite "symbol Dots" in one
    // edit, neither is recorded.
    if (writers.size() == 1) {
      writers_[key] = Writer{writers[0].first, writers[0].second};
    } else {
      writers_.erase(key);
    }
  }
}

std::vector<std::pair<DefinitionWriters::Key, Art*>> DefinitionWriters::standing(
    Host& host, Document& document) const {
  std::vector<std::pair<Key, Art*>> found;
  // Skips the scan of live copies when nothing is recorded.
  if (writers_.empty()) return found;
  const std::map<ArtHandle, Shown> shown = liveCopiesShown(host, document);
  for (const auto& [key, writer] : writers_) {
    const auto now = shown.find(writer.liveCopy);
    // A writer stands only while its live copy still exists, is clean and linked, targets the same
    // key, and keeps the same result-group handle. Writers that fail this are skipped here, not
    // erased.
    if (now == shown.end() || !now->second.clean || !now->second.linked ||
        now->second.target != key || now->second.resultGroup != writer.resultGroup) {
      continue;
    }
    found.emplace_back(key, &host.documents().art(writer.liveCopy));
  }
  return found;
}

std::optional<Violation> DefinitionWriters::checkSymbols(Host& host, Document& document,
                                                         const Json& dump) const {
  for (const auto& [key, liveCopy] : standing(host, document)) {
    // Only symbols are compared; pattern writers are skipped.
    if (key.rfind("symbol ", 0) != 0) continue;
    const Json* result = resultGroupIn(dump, *liveCopy);
    const Json definition = definitionContent(dump, key);
    if (result == nullptr || definition.is_null()) continue;
    const Json shown = childrenOf(*result);
    const Json defined = childrenOf(definition["definition"]);
    // The children of the dumped result group must equal the children of the definition's
    // "definition" field.
    if (shown != defined) {
      return Violation{"definition", key + " does not hold what live copy " +
                                         objectName(*liveCopy) + " wrote into it:\nresult " +
                                         shown.dump() + "\ndefinition " + defined.dump()};
    }
  }
  return std::nullopt;
}

std::optional<Violation> DefinitionWriters::checkUpdateAgain(Host& host, Document& document,
                                                             const StaleResultExcuse& excused) {
  for (const auto& [key, liveCopy] : standing(host, document)) {
    // What a symbol instance or plug-in art shows may have changed with a definition that is
    // not this live copy's; the swatch keeps what it showed when the live copy wrote it.
    if (!liesInPlainGroups(*liveCopy) || holdsOthersArt(*liveCopy->editArt) || excused(*liveCopy)) {
      continue;
    }
    const Json before = dumpDocument(host, document);
    const size_t shownBefore = host.dialogs().shown().size();
    HostErr result = 0;
    {
      // The operation's scope closes before the second dump, so the dump sees the finished update.
      Host::Operation operation(host, "Check");
      result = host.pluginArtUpdates().updateNow(*liveCopy);
    }
    const Json after = dumpDocument(host, document);
    const std::string what = "updating live copy " + objectName(*liveCopy) + " again";
    // Checks run in a fixed order: a refusal, a new alert, a changed definition, then a changed
    // result. The first failure found is returned.
    if (result != 0) return Violation{"update-again", what + " was refused"};
    if (host.dialogs().shown().size() != shownBefore) {
      return Violation{"update-again", what + " showed an alert"};
    }
    if (definitionContent(before, key) != definitionContent(after, key)) {
      return Violation{"update-again", what + " changed " + key + ":\nbefore " +
                                           definitionContent(before, key).dump() + "\nafter " +
                                           definitionContent(after, key).dump()};
    }
    const Json* resultBefore = resultGroupIn(before, *liveCopy);
    const Json* resultAfter = resultGroupIn(after, *liveCopy);
    // A result group missing on either side also counts as a changed result.
    if (resultBefore == nullptr || resultAfter == nullptr ||
        asContent(*resultBefore) != asContent(*resultAfter)) {
      return Violation{"update-again", what + " changed its result"};
    }
  }
  return std::nullopt;
}

}  // namespace refhost::sessions
