// One recorded change of a document. A change swaps the document between the states before and
// after it: applying it once undoes it, applying it again redoes it. Between the two it holds
// the state that is not in the document (an old value, an object taken out), and nothing else,
// so that a step costs what it changed, never the size of the document.
#pragma once

#include <cstddef>

namespace refhost {

struct Art;
class Documents;

// How a change stands to a subtree of art: it names only art outside the subtree, only art in
// it, or some of each. A change that cannot tell answers Both.
enum class Reach { Outside, Inside, Both };

class Change {
 public:
  Change() = default;
  Change(const Change&) = delete;
  Change& operator=(const Change&) = delete;
  virtual ~Change() = default;

  virtual void apply(Documents& documents) = 0;
  // True when both states are the same, so that the change can be forgotten: asked just after
  // the change was made, when the document is in the state after it.
  virtual bool changesNothing() const { return false; }
  // A change kept before its object's first change in a step (rather than made and applied) is
  // asked at the end of the step instead: it holds the state at the start of the step, and only
  // it changes that state.
  virtual bool keptBeforeChanging() const { return false; }
  // Told at the end of the step of a change kept before changing that changes something: it
  // may let go of the parts of the state it kept that the step left as they were.
  virtual void shareUnchanged() {}
  // An estimate of the heap memory the record holds now (itself included), for the history's
  // budget. Measured once per state: asking again costs nothing.
  virtual size_t bytes() const = 0;

  // The art this change brought into a tree new (made or copied), or null.
  virtual const Art* freshArt() const { return nullptr; }
  // Which art of the subtree at root the change names (the objects it changes and the places it
  // keeps), asked when art made in the open step is deleted in it.
  virtual Reach reach(const Art& root) const {
    (void)root;
    return Reach::Both;
  }
};

}  // namespace refhost
