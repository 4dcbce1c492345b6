#include "host/core/handle_space.h"

#include <stdexcept>
#include <utility>

namespace refhost {
namespace {

// The smallest table: a host with no document still has a few dozen objects.
constexpr unsigned kMinimumSlotBits = 6;
constexpr size_t kMinimumCapacity = size_t{1} << kMinimumSlotBits;

// 2^64 divided by the golden ratio: consecutive runs land far apart, evenly over the table.
constexpr uint64_t kFibonacciMultiplier = 0x9E3779B97F4A7C15ull;

// Consecutive values that stay side by side in the table: 16 slots, four cache lines.
constexpr unsigned kRunBits = 4;
static_assert(kRunBits < kMinimumSlotBits);

unsigned bitsOf(size_t capacity) {
  unsigned bits = 0;
  while ((size_t{1} << bits) < capacity) ++bits;
  return bits;
}

}  // namespace

HandleSpace::HandleSpace(Options options)
    : mask_(options.valueBits >= 32 ? 0xFFFFFFFFu : (1u << options.valueBits) - 1u),
      next_(options.firstValue & mask_),
      slots_(kMinimumCapacity),
      slotBits_(kMinimumSlotBits) {
  if (options.valueBits == 0 || options.valueBits > 32) {
    throw std::invalid_argument("a handle space has 1 to 32 bits");
  }
  if (next_ == 0) next_ = 1;
}

uint32_t HandleSpace::add(HandleKind kind, void* object) {
  if (used_ - passing_ >= mask_) throw std::length_error("every handle value is in use");
  if ((used_ + 1) * 2 > slots_.size()) resize(slots_.size() * 2);
  for (;;) {
    const uint32_t value = next_;
    advance();
    Slot* slot = slotOf(value);
    if (slot == nullptr) {
      insert(Slot{value, kind, State::Live, object});
      ++used_;
      return value;
    }
    // A value that went stale shortly before the counter came round: free from the next round.
    if (slot->state == State::Passing) {
      erase(*slot);
      --used_;
      --passing_;
    }
  }
}

void* HandleSpace::find(uint32_t value, HandleKind kind) const {
  const Slot* slot = slotOf(value);
  if (slot == nullptr || slot->kind != kind || slot->state != State::Live) return nullptr;
  return slot->object;
}

void HandleSpace::hold(uint32_t value, HandleKind kind) {
  Slot* slot = slotOf(value);
  if (slot == nullptr || slot->kind != kind || slot->state != State::Live) return;
  slot->state = State::Held;
  slot->object = nullptr;
}

bool HandleSpace::restore(uint32_t value, HandleKind kind, void* object) {
  Slot* slot = slotOf(value);
  if (slot == nullptr || slot->kind != kind || slot->state != State::Held) return false;
  slot->state = State::Live;
  slot->object = object;
  return true;
}

void HandleSpace::release(uint32_t value, HandleKind kind) {
  Slot* slot = slotOf(value);
  if (slot == nullptr || slot->kind != kind || slot->state == State::Passing) return;
  // How far the counter has to go to come to this value again.
  const uint32_t ahead = (value - next_) & mask_;
  if (ahead <= mask_ / 2) {
    slot->state = State::Passing;
    slot->object = nullptr;
    ++passing_;
    return;
  }
  erase(*slot);
  --used_;
  if (slots_.size() > kMinimumCapacity && used_ * 8 < slots_.size()) resize(slots_.size() / 2);
}

HandleSpace::Slot* HandleSpace::slotOf(uint32_t value) {
  return const_cast<Slot*>(static_cast<const HandleSpace*>(this)->slotOf(value));
}

size_t HandleSpace::homeOf(uint32_t value) const {
  const uint64_t run = ((value >> kRunBits) * kFibonacciMultiplier) >> (64 - slotBits_ + kRunBits);
  return static_cast<size_t>((run << kRunBits) | (value & ((1u << kRunBits) - 1u)));
}

size_t HandleSpace::distanceFromHome(size_t index) const {
  const size_t mask = slots_.size() - 1;
  return (index - homeOf(slots_[index].value)) & mask;
}

const HandleSpace::Slot* HandleSpace::slotOf(uint32_t value) const {
  if (value == 0) return nullptr;
  const size_t mask = slots_.size() - 1;
  for (size_t i = homeOf(value), distance = 0;; i = (i + 1) & mask, ++distance) {
    const Slot& slot = slots_[i];
    if (slot.value == value) return &slot;
    // Slots keep the order of their home slots: past one closer to home, the value is not there.
    if (slot.value == 0 || distanceFromHome(i) < distance) return nullptr;
  }
}

void HandleSpace::insert(Slot slot) {
  // Robin Hood: a value further from its home takes the place of one nearer to its own, so
  // runs stay ordered by home slot and a removal shifts back only the values displaced.
  const size_t mask = slots_.size() - 1;
  for (size_t i = homeOf(slot.value), distance = 0;; i = (i + 1) & mask, ++distance) {
    if (slots_[i].value == 0) {
      slots_[i] = slot;
      return;
    }
    const size_t theirs = distanceFromHome(i);
    if (theirs < distance) {
      std::swap(slots_[i], slot);
      distance = theirs;
    }
  }
}

void HandleSpace::erase(Slot& slot) {
  const size_t mask = slots_.size() - 1;
  size_t hole = static_cast<size_t>(&slot - slots_.data());
  for (size_t i = (hole + 1) & mask; slots_[i].value != 0 && distanceFromHome(i) != 0;
       i = (i + 1) & mask) {
    slots_[hole] = slots_[i];
    hole = i;
  }
  slots_[hole] = Slot{};
}

void HandleSpace::resize(size_t capacity) {
  std::vector<Slot> old(capacity);
  old.swap(slots_);
  slotBits_ = bitsOf(capacity);
  for (const Slot& slot : old) {
    if (slot.value != 0) insert(slot);
  }
}

void HandleSpace::advance() {
  next_ = (next_ + 1) & mask_;
  if (next_ == 0) {
    next_ = 1;
    ++wraps_;
  }
}

}  // namespace refhost
