// Tells how a change stands to a subtree of art from the objects it names.
#pragma once

#include "host/document/art.h"
#include "host/document/change.h"

namespace refhost {

struct Dictionary;

class ReachCount {
 public:
  explicit ReachCount(const Art& root) : root_(root) {}

  // Art the change names (null names nothing). Art held in a dictionary entry lies where the
  // entry's owner lies; art out of every tree (held by another change) may lie anywhere.
  ReachCount& name(const Art* art) {
    if (art == nullptr) return *this;
    ++named_;
    switch (place(*art)) {
      case Place::Inside:
        ++inside_;
        break;
      case Place::Outside:
        break;
      case Place::Unknown:
        unknown_ = true;
        break;
    }
    return *this;
  }
  // A dictionary the change names: it lies where its owner lies.
  ReachCount& nameOwnerOf(const Dictionary& dictionary);
  Reach reach() const {
    if (unknown_) return Reach::Both;
    if (inside_ == 0) return Reach::Outside;
    return inside_ == named_ ? Reach::Inside : Reach::Both;
  }

 private:
  enum class Place { Inside, Outside, Unknown };
  Place place(const Art& art) const;

  const Art& root_;
  int named_ = 0;
  int inside_ = 0;
  bool unknown_ = false;
};

}  // namespace refhost
