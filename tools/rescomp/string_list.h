// String lists: string n of list L is the single string resource ("STR ") L + n, holding the
// string's bytes without a terminator. Index 0 is conventionally a placeholder.
#ifndef TOOLS_RESCOMP_STRING_LIST_H
#define TOOLS_RESCOMP_STRING_LIST_H

#include <vector>

#include "tools/rescomp/json_fields.h"
#include "tools/rescomp/resource_table.h"

namespace rescomp {

// Manifest form: {"id": 16001, "strings": ["<placeholder>", "first", "second"]}
std::vector<Resource> encodeStringList(const Json& manifest, const std::string& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_STRING_LIST_H
