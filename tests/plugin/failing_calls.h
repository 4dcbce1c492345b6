// Which host calls a fault sweep makes fail in turn.
#pragma once

#include <algorithm>
#include <iterator>
#include <string_view>

#include "host/core/call_site.h"

namespace refhost::testing {

// Calls that give something back cannot fail for a caller that holds what it gives, and pure
// questions have no failure to answer.
inline bool canFail(const CallSite& site) {
  static const std::string_view kGivingBack[] = {"release",        "releaseSuite", "disposeMemory",
                                                 "deleteIterator", "destroy",      "freeBlock"};
  return site.kind != CallSite::Kind::Pure &&
         std::find(std::begin(kGivingBack), std::end(kGivingBack), site.function) ==
             std::end(kGivingBack);
}

}  // namespace refhost::testing
