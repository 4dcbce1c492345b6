// The undo history of one document: the steps done, newest last, and the steps undone that can
// be redone. A step is a list of changes with the texts of the Edit menu's undo and redo items.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/document/change.h"

namespace refhost {

struct UndoStep {
  std::string undoText;
  std::string redoText;
  std::vector<std::unique_ptr<Change>> changes;  // in the order they were made
  uint64_t serial = 0;                           // when it was made, across all documents
  size_t bytes = 0;                              // what it holds now, as last measured
};

class UndoHistory {
 public:
  // Steps kept: the oldest goes, with what it held, when a new one would pass this.
  static constexpr size_t kDepth = 200;

  // A new step after the ones done; the steps that could be redone go.
  void push(UndoStep step);
  // The step to undo next, or null; stepUndone and stepRedone move between done and undone.
  UndoStep* toUndo();
  UndoStep* toRedo();
  void stepUndone();
  void stepRedone();
  // Measures the step again after changes joined it or it was applied: what a change holds
  // depends on the side of it the document is on.
  void remeasure(UndoStep& step);

  // The step that can go first for the memory budget: the oldest done one, or, with nothing
  // left to undo, the redo step furthest away (the others can still be redone without it).
  const UndoStep* droppable() const;
  void dropForBudget();
  size_t droppedForBudget() const { return droppedForBudget_; }

  // Newest first.
  std::vector<const UndoStep*> undoable() const;
  std::vector<const UndoStep*> redoable() const;
  bool empty() const { return steps_.empty(); }
  size_t size() const { return steps_.size(); }
  size_t bytes() const { return bytes_; }

 private:
  std::deque<UndoStep> steps_;  // oldest first
  size_t done_ = 0;             // steps_[0, done_) are done, the rest undone
  size_t bytes_ = 0;            // the sum of the steps' bytes
  size_t droppedForBudget_ = 0;
};

}  // namespace refhost
