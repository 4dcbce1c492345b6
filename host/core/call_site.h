// A named suite function of the host. Every suite call declares one at namespace scope, so the
// host knows the names that fault injection may target before any call is made.
#pragma once

#include <string_view>
#include <vector>

namespace refhost {

struct CallSite {
  // A pure function (arithmetic) cannot fail: fault injection refuses to target it, but its
  // misuses are still logged under its name.
  enum class Kind { CanFail, Pure };

  CallSite(std::string_view suiteName, std::string_view functionName, Kind kind = Kind::CanFail);
  std::string_view suite;
  std::string_view function;
  Kind kind;
  size_t index;  // the site's place in allCallSites()
};

// Every call site of the host, in no particular order.
const std::vector<const CallSite*>& allCallSites();

}  // namespace refhost
