// Maps opaque 32-bit handles to host objects. A handle carries its kind in the top bits and a
// serial number below; serial numbers are never reused within a run, so a handle to an object
// that is gone is always detected (and an undo can bring the same handle back).
#pragma once

#include <cstdint>
#include <stdexcept>
#include <vector>

namespace refhost {

enum class HandleKind : uint32_t {
  Plugin = 1,
  Access,
  Document,
  Layer,
  Art,
  Dictionary,
  Pattern,
  Swatch,
  MenuItem,
  MenuGroup,
  Notifier,
  PluginClass,
  Dialog,
  Item,
  Timer,
  AdmNotifier,
  Entry,
  DictionaryIterator,
  ArtStyle,
  AppContext,
  AdmList,
  ListEntry,
  Icon,
  Drawer,
  Tracker,
  Port,
};

inline constexpr uint32_t kHandleKindShift = 27;
inline constexpr uint32_t kHandleSerialMask = (1u << kHandleKindShift) - 1;

constexpr HandleKind kindOfHandle(uint32_t handle) {
  return static_cast<HandleKind>(handle >> kHandleKindShift);
}

template <typename T>
class HandleTable {
 public:
  explicit HandleTable(HandleKind kind) : kind_(kind) {}

  // Gives the object a new handle. Throws std::length_error once the serials run out.
  uint32_t add(T* object) {
    if (slots_.size() >= kHandleSerialMask) throw std::length_error("handle table is full");
    slots_.push_back(object);
    return handleOf(static_cast<uint32_t>(slots_.size()));
  }

  // The live object behind a handle, or null for the null handle, another kind, a serial never
  // given out, or an object that was removed.
  T* find(uint32_t handle) const {
    if (kindOfHandle(handle) != kind_) return nullptr;
    const uint32_t serial = handle & kHandleSerialMask;
    if (serial == 0 || serial > slots_.size()) return nullptr;
    return slots_[serial - 1];
  }

  // Marks a handle as gone; later lookups answer null.
  void remove(uint32_t handle) {
    if (find(handle) != nullptr) slots_[(handle & kHandleSerialMask) - 1] = nullptr;
  }

  // Brings a removed handle back for the same (or a restored) object.
  bool restore(uint32_t handle, T* object) {
    if (kindOfHandle(handle) != kind_) return false;
    const uint32_t serial = handle & kHandleSerialMask;
    if (serial == 0 || serial > slots_.size() || slots_[serial - 1] != nullptr) return false;
    slots_[serial - 1] = object;
    return true;
  }

  HandleKind kind() const { return kind_; }

 private:
  uint32_t handleOf(uint32_t serial) const {
    return (static_cast<uint32_t>(kind_) << kHandleKindShift) | serial;
  }

  HandleKind kind_;
  std::vector<T*> slots_;
};

}  // namespace refhost
