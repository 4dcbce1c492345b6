// Lookups shared by the document suites: handles to objects, or 'PARM'.
#pragma once

#include <string>

#include "host/core/host.h"
#include "host/core/host_error.h"
#include "host/document/documents.h"
#include "host/suites/suite_call.h"

namespace refhost {

inline Art& artOf(Host& host, ArtHandle handle) {
  return host.documents().art(handle);
}

// Art of the type; other art is refused ('PARM'), not misused: asking is how a caller finds out
// what an object is.
inline Art& artOfType(Host& host, ArtHandle handle, ArtType type, const char* what) {
  Art& art = artOf(host, handle);
  if (art.type != type) throw HostError(HOST_ERR_BAD_PARAMETER, std::string("not ") + what);
  return art;
}

inline Placement placementOf(int32_t value) {
  if (!isPlacement(value)) throw misuse("unknown placement");
  return static_cast<Placement>(value);
}

// The reference art for a placement; a null prep means the insertion point, whose placement
// then replaces the one given.
inline Art& referenceFor(Host& host, ArtHandle prep, int16_t& placement) {
  if (prep != 0) return artOf(host, prep);
  Document& document = host.documents().requireCurrent();
  const InsertionPoint point = host.documents().insertionPoint(document);
  placement = static_cast<int16_t>(point.placement);
  return artOf(host, point.art);
}

}  // namespace refhost
