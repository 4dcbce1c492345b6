#include "host/document/undo_history.h"

namespace refhost {

void UndoHistory::push(UndoStep step) {
  steps_.erase(steps_.begin() + static_cast<ptrdiff_t>(done_), steps_.end());
  steps_.push_back(std::move(step));
  ++done_;
  if (steps_.size() > kDepth) {
    steps_.pop_front();
    --done_;
  }
}

UndoStep* UndoHistory::toUndo() {
  return done_ > 0 ? &steps_[done_ - 1] : nullptr;
}

UndoStep* UndoHistory::toRedo() {
  return done_ < steps_.size() ? &steps_[done_] : nullptr;
}

std::vector<const UndoStep*> UndoHistory::undoable() const {
  std::vector<const UndoStep*> steps;
  for (size_t i = done_; i > 0; --i) steps.push_back(&steps_[i - 1]);
  return steps;
}

std::vector<const UndoStep*> UndoHistory::redoable() const {
  std::vector<const UndoStep*> steps;
  for (size_t i = done_; i < steps_.size(); ++i) steps.push_back(&steps_[i]);
  return steps;
}

}  // namespace refhost
