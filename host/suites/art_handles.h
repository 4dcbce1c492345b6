// Lookups shared by the document suites: handles to objects, or 'PARM'.
#pragma once

#include <cstring>
#include <string>

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"

namespace refhost {

inline Art& artOf(Host& host, ArtHandle handle) {
  return host.documents().art(handle);
}

inline Placement placementOf(int32_t value) {
  if (!isPlacement(value)) throw HostError(HOST_ERR_BAD_PARAMETER, "unknown placement");
  return static_cast<Placement>(value);
}

template <typename T>
T& resultSlot(T* slot) {
  if (slot == nullptr) throw HostError(HOST_ERR_BAD_PARAMETER, "no place for the result");
  return *slot;
}

// Copies text into a caller's buffer, cut short to fit with its terminator.
inline void copyOut(const std::string& text, char* buffer, int32_t size) {
  if (buffer == nullptr || size <= 0) throw HostError(HOST_ERR_BAD_PARAMETER, "no buffer");
  const size_t length = std::min(text.size(), static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

}  // namespace refhost
