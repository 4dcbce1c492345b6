// Named icons: an icon with a name also gets an "ICNM" resource of its own id holding the name's
// bytes (no terminator), so that a host can find the icon by name.
#ifndef TOOLS_RESCOMP_ICON_NAMES_H
#define TOOLS_RESCOMP_ICON_NAMES_H

#include <map>
#include <string>

#include "tools/rescomp/json_fields.h"
#include "tools/rescomp/resource_table.h"

namespace rescomp {

inline constexpr size_t kMaxIconName = 63;

// The names of one manifest's icons.
class IconNames {
 public:
  // Checks the icon's "name" (1 to 63 printable ASCII characters, not yet given to another icon)
  // and returns its name resource.
  Resource add(const Fields& icon, int32_t id);

 private:
  std::map<std::string, std::string> origins_;  // name -> the icon it names
};

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_ICON_NAMES_H
