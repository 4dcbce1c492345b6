/*
 * Expands one manifest string list into one string resource per element, with consecutive ids
 * starting at the list's id.
 */
#include "tools/rescomp/string_list.h"

#include <limits>

#include "tools/rescomp/byte_writer.h"

namespace rescomp {

std::vector<Resource> encodeStringList(const Json& manifest, const std::string& path) {
  Fields list(manifest, path, {"id", "strings"});
  int32_t id = list.int32("id");
  const Json& strings = list.array("strings");
  // Computed in 64 bits; example: id 2147483647 with 2 strings would give a last id of 2147483648
  // and fails, while an empty list never fails.
  if (static_cast<int64_t>(id) + static_cast<int64_t>(strings.size()) - 1 >
      std::numeric_limits<int32_t>::max()) {
    fail(list.pathOf("strings"), "the list runs past the largest resource id");
  }

  std::vector<Resource> resources;
  for (size_t i = 0; i < strings.size(); ++i) {
    std::string itemPath = list.pathOf("strings") + "[" + std::to_string(i) + "]";
    ByteWriter out;
    out.raw(asString(strings[i], itemPath));
    resources.push_back(
        Resource{kStringType, id + static_cast<int32_t>(i), std::move(out.bytes()), itemPath});
  }
  return resources;
}

}  // namespace rescomp
