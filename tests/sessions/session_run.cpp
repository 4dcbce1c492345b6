#include "session_run.h"

#include <stdexcept>

#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/report/document_dump.h"
#include "host/ui/dialog_manager.h"
#include "session_art.h"

namespace refhost::sessions {
namespace {

using Json = nlohmann::ordered_json;

// The first place where two dumps differ, for a message a person can follow.
std::string firstDifference(const Json& before, const Json& after) {
  const Json patch = Json::diff(nlohmann::json(before), nlohmann::json(after));
  std::string text = patch.dump();
  if (text.size() > 2000) text = text.substr(0, 2000) + "...";
  return text;
}

// The alerts of the plug-in's moving objects out of a live copy again.
bool isMoveOutAlert(const std::string& text) {
  return text == "The object you are trying to insert cannot be used in Morvellan." ||
         text == "A symbol definition cannot contain instance(s) of the same symbol." ||
         text == "The selected objects cannot be used inside Morvellan.";
}

ArtHandle resultGroupOf(const Art& liveCopy) {
  return liveCopy.resultArt->firstChild != nullptr ? liveCopy.resultArt->firstChild->handle : 0;
}

bool holdsDirtyArt(Host& host, Document& document) {
  bool dirty = false;
  host.documents().forEachInDocument(
      document, [&](Art& art) { dirty = dirty || (art.type == ArtType::PluginArt && art.dirty); });
  return dirty;
}

}  // namespace

SessionRun::SessionRun(const SessionOptions& options) : options_(options) {
  host_ = std::make_unique<Host>(Host::Options{options.pluginFolder});
  shell_ = std::make_unique<Shell>(*host_, out_, err_);
}

SessionRun::~SessionRun() {
  shell_.reset();
  host_.reset();
}

std::string SessionRun::expand(const std::string& line) const {
  std::string expanded = line;
  const std::string placeholder = kScratchFolder;
  const std::string folder = options_.scratchFolder.string() + "/";
  for (size_t at = expanded.find(placeholder); at != std::string::npos;
       at = expanded.find(placeholder, at + folder.size())) {
    expanded.replace(at, placeholder.size(), folder);
  }
  return expanded;
}

// One command. A refused command must leave the document as it was; no command shows more
// than one alert, except that each time the name dialog asks again it says why, and that each
// live copy of the document may report its own failing update.
std::optional<Violation> SessionRun::runLine(const std::string& line) {
  std::istringstream commands(Shell::splitCommands(expand(line)));
  for (std::string command; std::getline(commands, command);) {
    Document* document = host_->documents().current();
    const Json before = shown_;
    const size_t shown = host_->dialogs().shown().size();
    err_.str("");
    bool ok = false;
    try {
      ok = shell_->runLine(command);
    } catch (const std::exception& escaped) {
      return Violation{"exception", "'" + command + "' let an exception out: " + escaped.what()};
    }
    out_.str("");
    size_t alerts = 0, dialogs = 0;
    const auto& all = host_->dialogs().shown();
    for (size_t i = shown; i < all.size(); ++i) {
      (all[i].kind == ShownDialog::Kind::Alert ? alerts : dialogs) += 1;
    }
    // Each live copy may report its own failing update.
    const size_t liveCopies = host_->documents().current() != nullptr
                                  ? liveCopiesIn(*host_, *host_->documents().current(), true).size()
                                  : 0;
    for (size_t i = shown; i < all.size(); ++i) {
      if (all[i].kind == ShownDialog::Kind::Alert && isMoveOutAlert(all[i].textOf(2))) {
        movedOutWithAlert_ = true;
      }
    }
    if (alerts > std::max<size_t>(1, dialogs) + (liveCopies > 1 ? liveCopies - 1 : 0)) {
      std::string texts;
      for (size_t i = shown; i < all.size(); ++i) texts += "\n  " + all[i].textOf(2);
      return Violation{"alerts",
                       "'" + command + "' showed " + std::to_string(alerts) + " alerts:" + texts};
    }
    const Json& after = look();
    // A double click is two clicks: the second may meet an item that the first disabled (as the
    // second click of a double click begun before it), and only it is refused.
    const bool twoClicks = command.rfind("double-click", 0) == 0;
    if (!ok && !twoClicks && document != nullptr && host_->documents().current() == document) {
      if (after != before) {
        return Violation{"refused-command",
                         "'" + command + "' was refused (" + err_.str() +
                             ") but changed the document: " + firstDifference(before, after)};
      }
    }
  }
  return std::nullopt;
}

const Json& SessionRun::look() {
  Document* document = host_->documents().current();
  shown_ = document != nullptr ? dumpDocument(*host_, *document) : Json();
  return shown_;
}

std::optional<Failure> SessionRun::begin() {
  for (const std::string& line : startingScript()) {
    err_.str("");
    std::istringstream commands(Shell::splitCommands(line));
    for (std::string command; std::getline(commands, command);) {
      if (!shell_->runLine(command)) {
        return Failure{-1, {"start", "'" + command + "' failed: " + err_.str()}};
      }
    }
  }
  look();
  if (auto violation = checkAll()) return Failure{-1, *violation};
  return std::nullopt;
}

std::optional<Failure> SessionRun::perform(const Action& action, long number) {
  movedOutWithAlert_ = false;
  resultGroupsBefore_.clear();
  if (Document* document = host_->documents().current()) {
    writers_.before(*host_, *document, shown_);
    for (const Art* liveCopy : liveCopiesIn(*host_, *document)) {
      resultGroupsBefore_[liveCopy->handle] = resultGroupOf(*liveCopy);
    }
  }
  std::optional<Violation> violation;
  switch (action.kind) {
    case ActionKind::UndoRedo:
      violation = runUndoRedo(action);
      break;
    case ActionKind::Reopen:
      violation = runReopen(action);
      break;
    default:
      violation = runAction(action);
      break;
  }
  if (!violation) {
    if (Document* document = host_->documents().current()) {
      writers_.after(*host_, *document, shown_, action.kind);
    }
    violation = checkAll();
  }
  if (violation) return Failure{number, *violation};
  return std::nullopt;
}

std::optional<Violation> SessionRun::runAction(const Action& action) {
  for (const std::string& line : action.lines) {
    if (auto violation = runLine(line)) return violation;
  }
  return std::nullopt;
}

// Undo then redo gives back the very document: every object with its handle, and so its name.
std::optional<Violation> SessionRun::runUndoRedo(const Action& action) {
  Document* document = host_->documents().current();
  if (document == nullptr || action.lines.size() != 2) return runAction(action);
  const Json before = shown_;
  const bool undone = shell_->runLine(action.lines[0]);
  look();
  if (!undone) {
    // Nothing to undo here.
    if (shown_ != before) {
      return Violation{"refused-command",
                       "a refused undo changed the document: " + firstDifference(before, shown_)};
    }
    return std::nullopt;
  }
  if (!shell_->runLine(action.lines[1])) {
    return Violation{"undo-redo", "redo was refused right after undo: " + err_.str()};
  }
  out_.str("");
  const Json& after = look();
  if (after != before && !insertionPointReleasedByRedo(before, after, *document)) {
    return Violation{"undo-redo",
                     "undo then redo changed the document: " + firstDifference(before, after)};
  }
  return std::nullopt;
}

// The palette sends new art back to the current layer whenever it hears of a selection and finds
// the insertion point anywhere but in the live copy it aimed the drawing tools into. An undo that
// leaves the selection alone tells it nothing, while the redo after it may change the selection
// and so tell it: the insertion point the undo gave back is then sent to the layer. That is the
// plug-in's design, not a step replayed wrongly; anything else that differs still counts.
bool SessionRun::insertionPointReleasedByRedo(const Json& before, const Json& after,
                                              Document& document) const {
  Json beforeElsewhere = before;
  Json afterElsewhere = after;
  beforeElsewhere.erase("insertion point");
  afterElsewhere.erase("insertion point");
  return beforeElsewhere == afterElsewhere &&
         host_->documents().insertionPoint(document).art == document.currentLayer->group->handle;
}

// Saved, closed and opened again, the document reads back as it was, but for the names the run
// gave its objects. Art whose update failed is updated on opening, so such a document may differ.
// Before closing, every live copy that last wrote its swatch or symbol is updated again, which
// must change nothing.
std::optional<Violation> SessionRun::runReopen(const Action& action) {
  Document* document = host_->documents().current();
  if (document == nullptr || action.lines.size() != 3) return runAction(action);
  const Json before = withoutRunNames(shown_);
  // A live copy whose result was excused is saved with that result and opens with it.
  std::vector<bool> stale;
  for (const Art* liveCopy : liveCopiesIn(*host_, *document)) {
    stale.push_back(staleByDesign_.contains({liveCopy->handle, resultGroupOf(*liveCopy)}));
  }
  const bool dirty = holdsDirtyArt(*host_, *document);
  err_.str("");
  if (!shell_->runLine(expand(action.lines[0]))) {
    return Violation{"save-reopen", "the document was not saved: " + err_.str()};
  }
  const auto staleByDesign = [this](const Art& liveCopy) {
    return staleByDesign_.contains({liveCopy.handle, resultGroupOf(liveCopy)});
  };
  if (auto violation = writers_.checkUpdateAgain(*host_, *document, staleByDesign)) {
    return violation;
  }
  look();
  if (auto violation = runLine(action.lines[1])) return violation;
  if (auto violation = runLine(action.lines[2])) return violation;
  Document* reopened = host_->documents().current();
  if (reopened == nullptr) return Violation{"save-reopen", "the saved document did not open"};
  const std::vector<Art*> reopenedLiveCopies = liveCopiesIn(*host_, *reopened);
  for (size_t i = 0; i < reopenedLiveCopies.size() && i < stale.size(); ++i) {
    if (stale[i]) {
      staleByDesign_.insert({reopenedLiveCopies[i]->handle, resultGroupOf(*reopenedLiveCopies[i])});
    }
  }
  const Json after = withoutRunNames(shown_);
  if (!dirty && after != before) {
    return Violation{"save-reopen",
                     "the document read back differs: " + firstDifference(before, after)};
  }
  return std::nullopt;
}

std::optional<Violation> SessionRun::checkAll() {
  if (auto violation = checkHostState(*host_)) return violation;
  Document* document = host_->documents().current();
  if (document == nullptr) return std::nullopt;
  const auto excuse = [this](const Art& liveCopy) { return excused(liveCopy); };
  if (auto violation = checkLiveCopies(*host_, *document, shown_, excuse)) return violation;
  return writers_.checkSymbols(*host_, *document, shown_);
}

bool SessionRun::excused(const Art& liveCopy) {
  const std::pair<ArtHandle, ArtHandle> shown{liveCopy.handle, resultGroupOf(liveCopy)};
  if (staleByDesign_.contains(shown)) return true;
  const auto before = resultGroupsBefore_.find(liveCopy.handle);
  if (!movedOutWithAlert_ || before == resultGroupsBefore_.end() ||
      before->second != shown.second) {
    return false;
  }
  staleByDesign_.insert(shown);
  return true;
}

std::optional<Failure> replay(const SessionOptions& options, const std::vector<Action>& actions) {
  SessionRun run(options);
  if (auto failure = run.begin()) return failure;
  for (size_t i = 0; i < actions.size(); ++i) {
    if (auto failure = run.perform(actions[i], static_cast<long>(i))) return failure;
  }
  return std::nullopt;
}

}  // namespace refhost::sessions
