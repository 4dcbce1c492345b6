// Records every change of the documents while an operation of the application runs, and turns
// what one operation changed into one undo step of each document it changed. Documents hands
// it every change it makes; the journal keeps only those of documents (art that is in no
// document yet, a copy being built, say, changes freely). The histories of all documents share
// one memory budget.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "host/document/change.h"
#include "host/document/undo_history.h"
#include "host_types.h"

namespace refhost {

struct Art;
struct Document;

class Journal {
 public:
  Journal() = default;
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;
  ~Journal();

  // The outermost operation begins and ends. closeStep gives each document whose changes
  // changed something a step with the texts; it answers whether there was any.
  void openStep();
  bool closeStep(const std::string& undoText, const std::string& redoText);
  bool stepOpen() const { return open_; }
  // Undo or redo of the document's step has just been applied in the open step. What the
  // listeners change in answer joins that step instead of making a step of its own, which would
  // drop the steps that can be redone: undoing the step again brings their changes back, redoing
  // it takes them away first.
  void joinReplayedStep(const Document& document, bool undone);

  // Keeps a change of the document made (and applied) just now. A change of no document is
  // dropped. Outside every operation nothing can be undone exactly any more: the change is
  // dropped and the document's history forgotten.
  void record(Document* document, std::unique_ptr<Change> change);
  // Whether the object's content should be kept before it changes: the first time in a step.
  bool firstChangeOf(Document* document, ArtHandle art);
  // Art the step brought in new (made or copied) needs none of its content kept: undo takes it
  // out whole, and redo brings it back as it was left.
  void noteFresh(Document* document, ArtHandle art);
  // Art that the open step brought in new is being deleted in the same step. When nothing the
  // step recorded since names it (or art in it) together with art outside it, the journal
  // forgets its coming in and every change within it, and answers true: the caller frees the
  // art for good, since no undo or redo can bring it back. A working copy that a plug-in makes
  // and disposes of in one operation then costs its step nothing.
  bool forgetFresh(Document* document, const Art& art);

  // While a suspension lives nothing is recorded: undo and redo apply steps under one, and a
  // document under construction (a new one, one read from a file) has no history to keep.
  class Suspension {
   public:
    explicit Suspension(Journal& journal) : journal_(journal) { ++journal_.suspended_; }
    ~Suspension() { --journal_.suspended_; }
    Suspension(const Suspension&) = delete;
    Suspension& operator=(const Suspension&) = delete;

   private:
    Journal& journal_;
  };

  UndoHistory* history(const Document& document);
  // A closed document's history and recorded changes go, with what they held.
  void forget(const Document& document);

  // The bytes the histories of all documents may hold, redo steps included. When a closed step
  // brings them over it, the oldest steps of any document go first, never a step just made.
  void setBudget(size_t bytes);
  size_t budget() const { return budget_; }
  size_t historyBytes() const;

 private:
  struct OpenChanges {
    Document* document;
    std::vector<std::unique_ptr<Change>> changes;
  };

  // The open step's changes of the document, or null when it has none yet.
  OpenChanges* openChangesOf(const Document* document);

  struct Replayed {
    const Document* document = nullptr;
    bool undone = false;
  };
  // Adds what listeners changed to the step replayed; answers that step, or null when there is
  // none.
  const UndoStep* joinReplayed(const Document& document,
                               std::vector<std::unique_ptr<Change>>& changes);
  // Drops the oldest steps until the histories fit the budget; steps made from serial `newest`
  // on and the step replayed in this operation stay.
  void keepWithinBudget(uint64_t newest, const UndoStep* replayed);

  bool open_ = false;
  int suspended_ = 0;
  Replayed replayed_;
  std::vector<OpenChanges> changes_;  // of the open step, by document in order of first change
  std::unordered_set<ArtHandle> touched_;
  // Art brought in new in the open step, with the place of the change that brought it in, in
  // its document's changes (checked before use: the place may have moved).
  std::unordered_map<const Art*, size_t> freshArt_;
  std::map<const Document*, UndoHistory> histories_;
  uint64_t nextSerial_ = 0;
  size_t budget_ = SIZE_MAX;
};

}  // namespace refhost
