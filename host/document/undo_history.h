// The undo history of one document: the steps done, newest last, and the steps undone that can
// be redone. A step is a list of changes with the texts of the Edit menu's undo and redo items.
#pragma once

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
  void stepUndone() { --done_; }
  void stepRedone() { ++done_; }

  // Newest first.
  std::vector<const UndoStep*> undoable() const;
  std::vector<const UndoStep*> redoable() const;
  bool empty() const { return steps_.empty(); }

 private:
  std::deque<UndoStep> steps_;  // oldest first
  size_t done_ = 0;             // steps_[0, done_) are done, the rest undone
};

}  // namespace refhost
