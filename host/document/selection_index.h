// The objects of a document that carry the selected attribute, in no particular order, so that
// asking for the selection costs what is selected rather than the document's size. Each object
// knows its own slot, so joining and leaving cost the same whatever the index holds.
#pragma once

#include <cstdint>
#include <vector>

#include "host/document/art.h"

namespace refhost {

class SelectionIndex {
 public:
  void add(Art& art) {
    if (art.selectionSlot >= 0) return;
    art.selectionSlot = static_cast<int32_t>(members_.size());
    members_.push_back(&art);
  }

  void remove(Art& art) {
    if (art.selectionSlot < 0) return;
    Art* last = members_.back();
    members_[static_cast<size_t>(art.selectionSlot)] = last;
    last->selectionSlot = art.selectionSlot;
    members_.pop_back();
    art.selectionSlot = -1;
  }

  bool contains(const Art& art) const {
    return art.selectionSlot >= 0 && static_cast<size_t>(art.selectionSlot) < members_.size() &&
           members_[static_cast<size_t>(art.selectionSlot)] == &art;
  }

  const std::vector<Art*>& members() const { return members_; }

  // Forgets every member, as when the index is built anew.
  void clear() {
    for (Art* art : members_) art->selectionSlot = -1;
    members_.clear();
  }

 private:
  std::vector<Art*> members_;
};

}  // namespace refhost
