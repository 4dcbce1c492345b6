// Calls that a plug-in got wrong, kept like a graphics API's validation layer keeps them: a
// stale or wrong-kind handle, a null pointer where a result goes, releasing what the caller
// does not hold, a buffer that cannot fit. Each call is still answered with its error code;
// the log makes sure that a bug the host quietly refused never passes a test unseen.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host_types.h"

namespace refhost {

struct Misuse {
  PluginRef plugin = 0;  // 0: the host itself, or plug-in code a test runs in its own process
  std::string pluginName;
  std::string call;  // "Suite Name.function"
  std::string reason;
};

class MisuseLog {
 public:
  void record(Misuse misuse) { entries_.push_back(std::move(misuse)); }

  const std::vector<Misuse>& entries() const { return entries_; }
  bool empty() const { return entries_.empty(); }
  // Removes the entries of one call ("Suite Name.function") and answers how many there were,
  // for a test that provokes them on purpose.
  size_t take(std::string_view call);
  void clear() { entries_.clear(); }

  // One line per entry: "plug-in: call: reason".
  std::string describe() const;

 private:
  std::vector<Misuse> entries_;
};

}  // namespace refhost
