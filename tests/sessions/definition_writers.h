// Which live copy wrote each pattern and symbol last. A linked live copy redefines its swatch or
// symbol at every update, so right after an action that updated exactly one live copy linked to
// a definition, the definition is that live copy's result; it stays so until the definition or
// the live copy's result changes again. Undo and redo bring back definitions that may have been
// written by anyone: they forget what they change.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "host_types.h"
#include "session_action.h"
#include "session_invariants.h"

namespace refhost {
class Host;
struct Art;
struct Document;
}  // namespace refhost

namespace refhost::sessions {

class DefinitionWriters {
 public:
  // Before an action: what each live copy shows and each definition holds.
  void before(Host& host, Document& document, const nlohmann::ordered_json& dump);
  // After it: who wrote what.
  void after(Host& host, Document& document, const nlohmann::ordered_json& dump, ActionKind kind);
  // Opening gives every object a new handle.
  void forget() { writers_.clear(); }

  // Every symbol whose writer still shows what it wrote holds that writer's result.
  std::optional<Violation> checkSymbols(Host& host, Document& document,
                                        const nlohmann::ordered_json& dump) const;
  // Updating every such writer again, at once, changes nothing: neither its definition nor its
  // result. Live copies whose result is excused from showing their edit art are left out.
  // Changes the document (the caller closes it afterwards).
  std::optional<Violation> checkUpdateAgain(Host& host, Document& document,
                                            const StaleResultExcuse& excused);

 private:
  // "pattern NAME" or "symbol NAME": a definition, as the dump lists it.
  using Key = std::string;
  struct Writer {
    ArtHandle liveCopy = 0;
    ArtHandle resultGroup = 0;
  };
  struct Shown {
    ArtHandle resultGroup = 0;
    bool linked = false;
    bool clean = false;
    Key target;
  };

  static std::map<ArtHandle, Shown> liveCopiesShown(Host& host, Document& document);
  static std::map<Key, std::string> definitions(const nlohmann::ordered_json& dump);
  // The writers that still show what they wrote, with their live copies.
  std::vector<std::pair<Key, Art*>> standing(Host& host, Document& document) const;

  std::map<ArtHandle, Shown> shownBefore_;
  std::map<Key, std::string> definitionsBefore_;
  std::map<Key, Writer> writers_;
};

// The dump of the definition named by key, as content; null when there is none.
nlohmann::ordered_json definitionContent(const nlohmann::ordered_json& dump,
                                         const std::string& key);

}  // namespace refhost::sessions
