// The boundary between a plug-in's C call and the host's C++ model: injected faults answer
// first, and no exception ever crosses back into plug-in code.
#pragma once

#include <algorithm>
#include <cstring>
#include <new>
#include <string>

#include "host/core/call_site.h"
#include "host/core/character_boundary.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host_errors.h"

namespace refhost {

// The caller's place for a result; a null pointer is a misuse.
template <typename T>
T& resultSlot(T* slot) {
  if (slot == nullptr) throw misuse("no place for the result");
  return *slot;
}

// A text argument the call needs; a null pointer is a misuse.
inline const char* requiredText(const char* text, const char* what) {
  if (text == nullptr) throw misuse(std::string("no ") + what);
  return text;
}

// Copies text into a caller's buffer, cut short to fit with its terminator. A cut never leaves
// half a character: a plug-in that shows or stores what it read would carry broken text.
inline void copyOut(const std::string& text, char* buffer, int32_t size) {
  if (buffer == nullptr || size <= 0) throw misuse("no buffer for the text");
  const size_t length = characterBoundary(text, static_cast<size_t>(size - 1));
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

// Logs a misuse of the call by whoever is calling now.
void recordMisuse(Host& host, const CallSite& site, const std::string& reason);

template <typename Body>
HostErr guardedCall(const CallSite& site, Body&& body) noexcept {
  Host* host = Host::currentOrNull();
  if (host == nullptr) return HOST_ERR_INTERNAL;
  if (HostErr injected = host->faults().check(site)) return injected;
  try {
    return body(*host);
  } catch (const HostError& error) {
    if (error.isMisuse()) recordMisuse(*host, site, error.what());
    return error.code();
  } catch (const std::bad_alloc&) {
    return HOST_ERR_OUT_OF_MEMORY;
  } catch (...) {
    return HOST_ERR_INTERNAL;
  }
}

// For calls that answer a plain yes or no: any failure, an injected one included, is a no.
template <typename Body>
HostBool guardedQuestion(const CallSite& site, Body&& body) noexcept {
  HostBool answer = 0;
  guardedCall(site, [&](Host& host) {
    answer = body(host) ? 1 : 0;
    return HOST_NO_ERR;
  });
  return answer;
}

}  // namespace refhost
