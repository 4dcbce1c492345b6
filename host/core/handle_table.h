// A typed view of the shared handle space: the handles of one kind of object. A handle of
// another kind, a stale one or a held one finds nothing.
#pragma once

#include <cstdint>
#include <type_traits>

#include "host/core/handle_kind.h"
#include "host/core/handle_space.h"

namespace refhost {

template <typename T>
class HandleTable {
 public:
  HandleTable(HandleSpace& space, HandleKind kind) : space_(&space), kind_(kind) {}

  // Gives the object a new handle. Throws std::length_error once every value is in use.
  uint32_t add(T* object) {
    return space_->add(kind_, const_cast<std::remove_const_t<T>*>(object));
  }

  // The live object behind a handle, or null for the null handle, another kind, a value never
  // given out, or an object that was removed.
  T* find(uint32_t handle) const { return static_cast<T*>(space_->find(handle, kind_)); }

  // The object is gone for good: its handle finds nothing, and its value goes back to the space.
  void remove(uint32_t handle) { space_->release(handle, kind_); }

  // The object left for somewhere undo can bring it back from: its handle finds nothing, and its
  // value stays reserved until restored or removed.
  void hold(uint32_t handle) { space_->hold(handle, kind_); }

  // Brings a held handle back for the same (or a restored) object.
  bool restore(uint32_t handle, T* object) {
    return space_->restore(handle, kind_, const_cast<std::remove_const_t<T>*>(object));
  }

  HandleKind kind() const { return kind_; }
  HandleSpace& space() const { return *space_; }

 private:
  HandleSpace* space_;
  HandleKind kind_;
};

}  // namespace refhost
