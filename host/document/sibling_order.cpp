#include "host/document/sibling_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "host/document/art.h"

namespace refhost {
namespace {

// The room left between neighbours as objects are added at either end: a long run of additions
// at the front (where new art goes) never runs out of numbers.
constexpr uint64_t kGap = uint64_t{1} << 32;
// Below this spacing a run numbered anew would soon need it again: take in more neighbours.
constexpr uint64_t kLeastSpacing = uint64_t{1} << 12;

constexpr int64_t kLowest = std::numeric_limits<int64_t>::min();
constexpr int64_t kHighest = std::numeric_limits<int64_t>::max();

// Signed numbers moved by unsigned steps, wrapping as two's complement does, without signed
// overflow.
int64_t offset(int64_t base, uint64_t step) {
  return static_cast<int64_t>(static_cast<uint64_t>(base) + step);
}

uint64_t distance(int64_t low, int64_t high) {
  return static_cast<uint64_t>(high) - static_cast<uint64_t>(low);
}

// Numbers the siblings first..last (count of them) anew, spread evenly between their outer
// neighbours, or around zero when they are all the siblings. Answers false when the room there is
// too tight for it to last.
bool renumber(Art& first, Art& last, uint64_t count) {
  const bool openFront = first.previous == nullptr;
  const bool openBack = last.next == nullptr;
  const int64_t low = openFront ? kLowest : first.previous->siblingOrder;
  const int64_t high = openBack ? kHighest : last.next->siblingOrder;
  const uint64_t spacing = std::min(kGap, distance(low, high) / (count + 1));
  if (spacing < kLeastSpacing && !(openFront && openBack)) return false;
  int64_t start = 0;
  if (!openFront) {
    start = offset(low, spacing);
  } else if (!openBack) {
    start = offset(high, ~(spacing * count) + 1);  // high - spacing * count
  } else {
    start = offset(0, ~(spacing * (count / 2)) + 1);
  }
  uint64_t step = 0;
  for (Art* node = &first;; node = node->next) {
    node->siblingOrder = offset(start, step);
    step += spacing;
    if (node == &last) break;
  }
  return true;
}

// Widens the run around art on both sides, doubling it each time, until it can be numbered anew
// with room to spare.
void renumberAround(Art& art) {
  Art* first = &art;
  Art* last = &art;
  uint64_t count = 1;
  while (!renumber(*first, *last, count)) {
    const uint64_t widen = count;
    for (uint64_t i = 0; i < widen; ++i) {
      if (first->previous != nullptr) {
        first = first->previous;
        ++count;
      }
      if (last->next != nullptr) {
        last = last->next;
        ++count;
      }
    }
  }
}

}  // namespace

void numberAmongSiblings(Art& art) {
  const Art* before = art.previous;
  const Art* after = art.next;
  if (before == nullptr && after == nullptr) {
    art.siblingOrder = 0;
    return;
  }
  if (before == nullptr) {
    if (after->siblingOrder >= kLowest / 2) {  // far from the numbers kept for edit and result art
      art.siblingOrder = after->siblingOrder - static_cast<int64_t>(kGap);
      return;
    }
  } else if (after == nullptr) {
    if (before->siblingOrder <= kHighest / 2) {
      art.siblingOrder = before->siblingOrder + static_cast<int64_t>(kGap);
      return;
    }
  } else if (distance(before->siblingOrder, after->siblingOrder) >= 2) {
    art.siblingOrder =
        offset(before->siblingOrder, distance(before->siblingOrder, after->siblingOrder) / 2);
    return;
  }
  renumberAround(art);
}

}  // namespace refhost
