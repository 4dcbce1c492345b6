/*
 * Removes one call's entries with their count, and renders the log as lines, naming the host where
 * no plug-in name was recorded.
 */
#include "host/core/misuse_log.h"

#include <algorithm>

namespace refhost {

size_t MisuseLog::take(std::string_view call) {
  const auto matches = [&](const Misuse& misuse) { return misuse.call == call; };
  // Counted first: remove_if gives no count, and both passes share one predicate.
  const size_t count =
      static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), matches));
  entries_.erase(std::remove_if(entries_.begin(), entries_.end(), matches), entries_.end());
  return count;
}

std::string MisuseLog::describe() const {
  std::string text;
  for (const Misuse& misuse : entries_) {
    text += (misuse.pluginName.empty() ? std::string("host") : misuse.pluginName) + ": " +
            misuse.call + ": " + misuse.reason + "\n";
  }
  return text;
}

}  // namespace refhost
