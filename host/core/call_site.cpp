/*
 * Each CallSite constructor appends itself to a function-local static vector and takes its
 * position there as index; the vector is built on first use, whatever order translation units
 * initialise in.
 */
#include "host/core/call_site.h"

namespace refhost {
namespace {

std::vector<const CallSite*>& registry() {
  static std::vector<const CallSite*> sites;
  return sites;
}

}  // namespace

CallSite::CallSite(std::string_view suiteName, std::string_view functionName, Kind siteKind)
    : suite(suiteName), function(functionName), kind(siteKind), index(registry().size()) {
  registry().push_back(this);
}

const std::vector<const CallSite*>& allCallSites() {
  return registry();
}

}  // namespace refhost
