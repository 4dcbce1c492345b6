// Which host calls a fault sweep makes fail in turn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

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

// The n-th call of a suite function, counted from the start of what a command did.
struct FailingCall {
  const CallSite* site;
  int64_t n;
  std::string name() const {
    return std::string(site->suite) + "." + std::string(site->function) + " call " +
           std::to_string(n);
  }
};

// Every call that can fail among those made between two readings of the host's call counts
// (FaultInjector::calls()), site by site.
inline std::vector<FailingCall> callsToFail(const std::vector<int64_t>& before,
                                            const std::vector<int64_t>& after) {
  std::vector<FailingCall> calls;
  for (const CallSite* site : allCallSites()) {
    if (!canFail(*site) || site->index >= after.size()) continue;
    const int64_t made =
        after[site->index] - (site->index < before.size() ? before[site->index] : 0);
    for (int64_t n = 1; n <= made; ++n) calls.push_back(FailingCall{site, n});
  }
  return calls;
}

}  // namespace refhost::testing
