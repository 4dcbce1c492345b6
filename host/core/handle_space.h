// One space of 32-bit handle values shared by every kind of host object.
//
// Values are handed out in increasing order and wrap at the end of the space, skipping 0 and every
// value still in use. A value is in use while its object is live, while it is held (its object is
// out of the document but kept by the undo history, so that undo brings the very same handle
// back), and, for a value that went stale soon before the counter comes round to it again, until
// the counter has passed it. So a value that went stale is handed out again only after the counter
// moved through at least half the space: 2^31 values in the full space, all but those in use then
// handed out to other objects. Until then a stale handle finds nothing.
//
// The table is an open-addressed array (Robin Hood probing), sized to the values in use: it doubles
// when half full and halves when less than an eighth full. Values are handed out in sequence, so
// a value's low bits alone would send each new value, once the counter ran past the table's size,
// into the run of older ones still in use: every insertion would probe through all of them. So a
// run of 16 consecutive values keeps its order in the table, and the runs are spread over it by a
// multiplicative hash: values made together share cache lines, and no long runs form.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "host/core/handle_kind.h"

namespace refhost {

class HandleSpace {
 public:
  struct Options {
    // The space holds the values 1 .. 2^valueBits - 1 (1 to 32 bits); tests make it small.
    unsigned valueBits = 32;
    // The first value handed out; tests start near the end to reach the wrap quickly.
    uint32_t firstValue = 1;
  };

  explicit HandleSpace(Options options);
  HandleSpace() : HandleSpace(Options{}) {}
  HandleSpace(const HandleSpace&) = delete;
  HandleSpace& operator=(const HandleSpace&) = delete;

  // A new live value for the object. Throws std::length_error when every value is in use.
  uint32_t add(HandleKind kind, void* object);
  // The object of a live value of that kind, or null (null handle, other kind, held or stale).
  void* find(uint32_t value, HandleKind kind) const;
  // Takes a live value out of use while keeping it reserved: found as nothing until restored.
  void hold(uint32_t value, HandleKind kind);
  // Brings a held value of that kind back for the object; false when it is not held.
  bool restore(uint32_t value, HandleKind kind, void* object);
  // Gives up a live or held value of that kind for good.
  void release(uint32_t value, HandleKind kind);

  // Values live, held, or kept until the counter passes them.
  size_t inUse() const { return used_; }
  size_t capacity() const { return slots_.size(); }
  size_t memoryBytes() const { return slots_.size() * sizeof(Slot); }
  // The value the counter stands at, and how many times it went round the end of the space.
  uint32_t counter() const { return next_; }
  uint64_t wraps() const { return wraps_; }
  // The number of values 1 .. 2^valueBits - 1.
  uint32_t size() const { return mask_; }

 private:
  enum class State : uint8_t { Free, Live, Held, Passing };
  struct Slot {
    uint32_t value = 0;
    HandleKind kind{};
    State state = State::Free;
    void* object = nullptr;
  };

  Slot* slotOf(uint32_t value);
  const Slot* slotOf(uint32_t value) const;
  size_t homeOf(uint32_t value) const;
  size_t distanceFromHome(size_t index) const;
  void insert(Slot slot);
  void erase(Slot& slot);
  void resize(size_t capacity);
  // Moves the counter one value on, wrapping past the end and over 0.
  void advance();

  uint32_t mask_;  // all values of the space
  uint32_t next_;
  uint64_t wraps_ = 0;
  size_t used_ = 0;
  size_t passing_ = 0;  // of used_, values kept until the counter passes them
  std::vector<Slot> slots_;
  unsigned slotBits_;  // slots_.size() is 2^slotBits_
};

}  // namespace refhost
