// Which host calls a fault sweep makes fail in turn.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/call_site.h"
#include "host_errors.h"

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

// What a call answers when the host cannot do it: a suite that is not there for an acquisition,
// 'PARM' for reading a dictionary entry (what an entry that is gone or of another type answers),
// and running out of memory for everything else.
inline HostErr failureOf(const CallSite& site) {
  if (site.function == "acquireSuite") return HOST_ERR_SUITE_NOT_FOUND;
  if (site.suite == "AI Dictionary Suite" && site.function.starts_with("get")) {
    return HOST_ERR_BAD_PARAMETER;
  }
  return HOST_ERR_OUT_OF_MEMORY;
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
