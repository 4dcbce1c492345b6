// Makes chosen suite calls fail, so that a plug-in's failure paths can be driven through the
// real interface: "the 3rd call of acquireSuite fails with 'S!Fd'", or "every call of newArt
// from the 2nd on fails with '!MEM'". Calls are counted from the moment a rule is set.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "host/core/call_site.h"
#include "host_types.h"

namespace refhost {

class FaultInjector {
 public:
  // Only the nth call (1-based) fails. Throws std::invalid_argument for a suite function the
  // host does not have, or n < 1.
  void failCall(std::string_view suite, std::string_view function, int64_t n, HostErr code);
  // The nth call and every later one fail.
  void failFrom(std::string_view suite, std::string_view function, int64_t n, HostErr code);
  void clear();

  // Counts a call and answers the code it must fail with, or 0.
  HostErr check(const CallSite& site) {
    if (site.index >= calls_.size()) calls_.resize(allCallSites().size());
    ++calls_[site.index];
    return rules_.empty() ? 0 : checkSlow(site);
  }

  // Calls made of each suite function since the host started, by call site index.
  const std::vector<int64_t>& calls() const { return calls_; }

  // Calls counted for a function since its rule was set (0 without a rule).
  int64_t callsSinceRule(std::string_view suite, std::string_view function) const;

 private:
  struct Rule {
    int64_t n = 1;
    bool andAfter = false;
    HostErr code = 0;
    int64_t calls = 0;
  };
  using Key = std::pair<std::string, std::string>;

  void set(std::string_view suite, std::string_view function, Rule rule);
  HostErr checkSlow(const CallSite& site);

  std::map<Key, Rule, std::less<>> rules_;
  std::vector<int64_t> calls_;
};

}  // namespace refhost
