// The boundary between a plug-in's C call and the host's C++ model: injected faults answer
// first, and no exception ever crosses back into plug-in code.
#pragma once

#include <new>

#include "host/core/call_site.h"
#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host_errors.h"

namespace refhost {

template <typename Body>
HostErr guardedCall(const CallSite& site, Body&& body) noexcept {
  Host* host = Host::currentOrNull();
  if (host == nullptr) return HOST_ERR_INTERNAL;
  if (HostErr injected = host->faults().check(site)) return injected;
  try {
    return body(*host);
  } catch (const HostError& error) {
    return error.code();
  } catch (const std::bad_alloc&) {
    return HOST_ERR_OUT_OF_MEMORY;
  } catch (...) {
    return HOST_ERR_INTERNAL;
  }
}

}  // namespace refhost
