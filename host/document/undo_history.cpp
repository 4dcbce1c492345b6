/*
 * Keeps a document's undo steps in one deque split by the done_ count, so undo and redo only move
 * that split. Each change to a step's bytes also adjusts bytes_, which keeps bytes() the sum of
 * the kept steps.
 */
#include "host/document/undo_history.h"

#include "host/document/footprint.h"

namespace refhost {
namespace {

size_t measure(const UndoStep& step) {
  size_t bytes =
      stringBytes(step.undoText) + stringBytes(step.redoText) + vectorBytes(step.changes);
  for (const auto& change : step.changes) bytes += change->bytes();
  return bytes;
}

}  // namespace

void UndoHistory::push(UndoStep step) {
  // Pushing after undoing drops every undone step, newest first, together with its bytes.
  while (steps_.size() > done_) {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
  step.bytes = measure(step);
  bytes_ += step.bytes;
  steps_.push_back(std::move(step));
  ++done_;
  // After the 201st push the oldest step goes. Index 0 is below done_, so that step was done, and
  // done_ drops with it.
  if (steps_.size() > kDepth) {
    bytes_ -= steps_.front().bytes;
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

void UndoHistory::stepUndone() {
  --done_;
  remeasure(steps_[done_]);
}

void UndoHistory::stepRedone() {
  // Redo measures steps_[done_] before moving done_ past it. Undo moves done_ back first, so both
  // measure the step that moved.
  remeasure(steps_[done_]);
  ++done_;
}

void UndoHistory::remeasure(UndoStep& step) {
  bytes_ -= step.bytes;
  step.bytes = measure(step);
  bytes_ += step.bytes;
}

const UndoStep* UndoHistory::droppable() const {
  if (steps_.empty()) return nullptr;
  return done_ > 0 ? &steps_.front() : &steps_.back();
}

void UndoHistory::dropForBudget() {
  if (steps_.empty()) return;
  if (done_ > 0) {
    bytes_ -= steps_.front().bytes;
    steps_.pop_front();
    --done_;
  } else {
    bytes_ -= steps_.back().bytes;
    steps_.pop_back();
  }
  ++droppedForBudget_;
}

std::vector<const UndoStep*> UndoHistory::undoable() const {
  std::vector<const UndoStep*> steps;
  // Counts down from done_, so the newest done step comes first.
  for (size_t i = done_; i > 0; --i) steps.push_back(&steps_[i - 1]);
  return steps;
}

std::vector<const UndoStep*> UndoHistory::redoable() const {
  std::vector<const UndoStep*> steps;
  for (size_t i = done_; i < steps_.size(); ++i) steps.push_back(&steps_[i]);
  return steps;
}

}  // namespace refhost
