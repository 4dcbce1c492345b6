#include "host/document/journal.h"

#include <algorithm>

namespace refhost {

Journal::~Journal() = default;

void Journal::openStep() {
  open_ = true;
}

bool Journal::closeStep(const std::string& undoText, const std::string& redoText) {
  open_ = false;
  // A fresh set, not clear() nor `= {}` (which clears too): clearing walks every bucket a big step
  // ever needed, in every step after it, so a step would cost the biggest step's size.
  touched_ = std::unordered_set<ArtHandle>();
  freshArt_ = std::unordered_map<const Art*, size_t>();
  bool any = false;
  const uint64_t newest = nextSerial_;
  const UndoStep* joined = nullptr;
  for (auto& [document, changes] : changes_) {
    std::erase_if(changes, [](const auto& change) {
      return change->keptBeforeChanging() && change->changesNothing();
    });
    if (changes.empty()) continue;
    for (const auto& change : changes) {
      if (change->keptBeforeChanging()) change->shareUnchanged();
    }
    if (document == replayed_.document) {
      joined = joinReplayed(*document, changes);
      if (joined != nullptr) continue;
    }
    histories_[document].push(UndoStep{undoText, redoText, std::move(changes), nextSerial_++});
    any = true;
  }
  changes_.clear();
  replayed_ = Replayed{};
  keepWithinBudget(newest, joined);
  return any;
}

void Journal::setBudget(size_t bytes) {
  budget_ = bytes;
}

size_t Journal::historyBytes() const {
  size_t bytes = 0;
  for (const auto& [document, steps] : histories_) bytes += steps.bytes();
  return bytes;
}

void Journal::keepWithinBudget(uint64_t newest, const UndoStep* replayed) {
  while (historyBytes() > budget_) {
    UndoHistory* oldest = nullptr;
    for (auto& [document, steps] : histories_) {
      const UndoStep* candidate = steps.droppable();
      if (candidate == nullptr || candidate->serial >= newest || candidate == replayed) continue;
      if (oldest == nullptr || candidate->serial < oldest->droppable()->serial) oldest = &steps;
    }
    if (oldest == nullptr) return;
    oldest->dropForBudget();
  }
}

void Journal::joinReplayedStep(const Document& document, bool undone) {
  if (open_) replayed_ = Replayed{&document, undone};
}

const UndoStep* Journal::joinReplayed(const Document& document,
                                      std::vector<std::unique_ptr<Change>>& changes) {
  UndoHistory* steps = history(document);
  UndoStep* step = steps == nullptr   ? nullptr
                   : replayed_.undone ? steps->toRedo()
                                      : steps->toUndo();
  if (step == nullptr) return nullptr;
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
  steps->remeasure(*step);
  return step;
}

void Journal::record(Document* document, std::unique_ptr<Change> change) {
  if (document == nullptr || suspended_ > 0) return;
  if (!open_) {
    histories_.erase(document);
    return;
  }
  // Forgetting it here is exact: the changes after it start from the same state.
  if (!change->keptBeforeChanging() && change->changesNothing()) return;
  OpenChanges* found = openChangesOf(document);
  if (found == nullptr) found = &changes_.emplace_back(OpenChanges{document, {}});
  if (const Art* fresh = change->freshArt()) freshArt_[fresh] = found->changes.size();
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

bool Journal::forgetFresh(Document* document, const Art& art) {
  // The changes since are each asked once; past this many the deletion is simply recorded, so
  // that deleting many objects made in one step never costs the square of their number.
  constexpr size_t kMostChangesAsked = 1024;
  if (document == nullptr || !open_ || suspended_ > 0) return false;
  auto fresh = freshArt_.find(&art);
  if (fresh == freshArt_.end()) return false;
  OpenChanges* open = openChangesOf(document);
  if (open == nullptr) return false;
  std::vector<std::unique_ptr<Change>>& changes = open->changes;
  const size_t first = fresh->second;
  if (first >= changes.size() || changes[first]->freshArt() != &art) return false;
  if (changes.size() - first - 1 > kMostChangesAsked) return false;
  std::vector<bool> inside(changes.size() - first, false);
  inside[0] = true;
  for (size_t i = first + 1; i < changes.size(); ++i) {
    const Reach reach = changes[i]->reach(art);
    if (reach == Reach::Both) return false;
    inside[i - first] = reach == Reach::Inside;
  }
  freshArt_.erase(fresh);
  size_t kept = first;
  for (size_t i = first; i < changes.size(); ++i) {
    if (inside[i - first]) continue;
    if (const Art* other = changes[i]->freshArt()) freshArt_[other] = kept;
    changes[kept++] = std::move(changes[i]);
  }
  changes.resize(kept);
  return true;
}

Journal::OpenChanges* Journal::openChangesOf(const Document* document) {
  auto found = std::find_if(changes_.begin(), changes_.end(),
                            [&](const OpenChanges& open) { return open.document == document; });
  return found != changes_.end() ? &*found : nullptr;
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
