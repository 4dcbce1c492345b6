// Lookups shared by the document suites: handles to objects, or 'PARM'.
#pragma once

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/suites/suite_call.h"

namespace refhost {

inline Art& artOf(Host& host, ArtHandle handle) {
  return host.documents().art(handle);
}

inline Placement placementOf(int32_t value) {
  if (!isPlacement(value)) throw HostError(HOST_ERR_BAD_PARAMETER, "unknown placement");
  return static_cast<Placement>(value);
}

}  // namespace refhost
