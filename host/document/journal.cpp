#include "host/document/journal.h"

#include <algorithm>

namespace refhost {

Journal::~Journal() = default;

void Journal::openStep() {
  open_ = true;
}

bool Journal::closeStep(const std::string& undoText, const std::string& redoText) {
  open_ = false;
  // Not clear(): that walks every bucket a big step ever needed, in every step after it.
  touched_ = {};
  bool any = false;
  for (auto& [document, changes] : changes_) {
    std::erase_if(changes, [](const auto& change) {
      return change->keptBeforeChanging() && change->changesNothing();
    });
    if (changes.empty()) continue;
    if (document == replayed_.document && joinReplayed(*document, changes)) continue;
    histories_[document].push(UndoStep{undoText, redoText, std::move(changes)});
    any = true;
  }
  changes_.clear();
  replayed_ = Replayed{};
  return any;
}

void Journal::joinReplayedStep(const Document& document, bool undone) {
  if (open_) replayed_ = Replayed{&document, undone};
}

bool Journal::joinReplayed(const Document& document,
                           std::vector<std::unique_ptr<Change>>& changes) {
  UndoHistory* steps = history(document);
  UndoStep* step = steps == nullptr   ? nullptr
                   : replayed_.undone ? steps->toRedo()
                                      : steps->toUndo();
  if (step == nullptr) return false;
  std::vector<std::unique_ptr<Change>>& replayed = step->changes;
  if (replayed_.undone) {
    // Redone from here, the listeners' changes go back first, newest first; undone, they come
    // back after the step, in the order they were made.
    replayed.insert(replayed.begin(), std::make_move_iterator(changes.rbegin()),
                    std::make_move_iterator(changes.rend()));
  } else {
    // Undone from here, they go first, being newest; redone, they follow the step.
    replayed.insert(replayed.end(), std::make_move_iterator(changes.begin()),
                    std::make_move_iterator(changes.end()));
  }
  return true;
}

void Journal::record(Document* document, std::unique_ptr<Change> change) {
  if (document == nullptr || suspended_ > 0) return;
  if (!open_) {
    histories_.erase(document);
    return;
  }
  // Forgetting it here is exact: the changes after it start from the same state.
  if (!change->keptBeforeChanging() && change->changesNothing()) return;
  auto found = std::find_if(changes_.begin(), changes_.end(),
                            [&](const OpenChanges& open) { return open.document == document; });
  if (found == changes_.end()) {
    changes_.push_back(OpenChanges{document, {}});
    found = changes_.end() - 1;
  }
  found->changes.push_back(std::move(change));
}

bool Journal::firstChangeOf(Document* document, ArtHandle art) {
  if (document == nullptr || suspended_ > 0) return false;
  if (!open_) {
    histories_.erase(document);
    return false;
  }
  return touched_.insert(art).second;
}

void Journal::noteFresh(Document* document, ArtHandle art) {
  if (document != nullptr && open_ && suspended_ == 0) touched_.insert(art);
}

UndoHistory* Journal::history(const Document& document) {
  auto found = histories_.find(&document);
  return found != histories_.end() ? &found->second : nullptr;
}

void Journal::forget(const Document& document) {
  histories_.erase(&document);
  std::erase_if(changes_, [&](const OpenChanges& open) { return open.document == &document; });
}

}  // namespace refhost
