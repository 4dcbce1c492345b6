// A named suite function of the host. Every suite call declares one at namespace scope, so the
// host knows the names that fault injection may target before any call is made.
#pragma once

#include <string_view>
#include <vector>

namespace refhost {

struct CallSite {
  CallSite(std::string_view suiteName, std::string_view functionName);
  std::string_view suite;
  std::string_view function;
};

// Every call site of the host, in no particular order.
const std::vector<const CallSite*>& allCallSites();

}  // namespace refhost
