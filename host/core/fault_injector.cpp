/*
 * Keeps fault rules keyed by suite and function name; failCall and failFrom differ only in
 * andAfter. set checks the name against allCallSites, refuses pure sites and n below 1, and
 * replaces any rule for the same function, which restarts its count at 0. checkSlow counts each
 * call under a rule and fails it when the count equals n, or for failFrom when it is n or more:
 * with n 2, the first call passes and the second and later fail.
 */
#include "host/core/fault_injector.h"

#include <algorithm>
#include <stdexcept>

namespace refhost {

void FaultInjector::failCall(std::string_view suite, std::string_view function, int64_t n,
                             HostErr code) {
  set(suite, function, Rule{n, false, code, 0});
}

void FaultInjector::failFrom(std::string_view suite, std::string_view function, int64_t n,
                             HostErr code) {
  set(suite, function, Rule{n, true, code, 0});
}

void FaultInjector::clear() {
  rules_.clear();
}

void FaultInjector::set(std::string_view suite, std::string_view function, Rule rule) {
  const auto& sites = allCallSites();
  const auto site = std::find_if(sites.begin(), sites.end(), [&](const CallSite* candidate) {
    return candidate->suite == suite && candidate->function == function;
  });
  if (site == sites.end()) {
    throw std::invalid_argument("no suite function \"" + std::string(function) + "\" in \"" +
                                std::string(suite) + "\"");
  }
  if ((*site)->kind == CallSite::Kind::Pure) {
    throw std::invalid_argument("\"" + std::string(function) + "\" of \"" + std::string(suite) +
                                "\" cannot fail");
  }
  if (rule.n < 1) throw std::invalid_argument("calls are counted from 1");
  // The map's std::less<> would accept the string_views directly; building Key copies them into
  // owned strings.
  rules_[Key(suite, function)] = rule;
}

HostErr FaultInjector::checkSlow(const CallSite& site) {
  auto it = rules_.find(Key(site.suite, site.function));
  if (it == rules_.end()) return 0;
  Rule& rule = it->second;
  ++rule.calls;
  const bool fails = rule.andAfter ? rule.calls >= rule.n : rule.calls == rule.n;
  return fails ? rule.code : 0;
}

int64_t FaultInjector::callsSinceRule(std::string_view suite, std::string_view function) const {
  auto it = rules_.find(Key(suite, function));
  return it == rules_.end() ? 0 : it->second.calls;
}

}  // namespace refhost
