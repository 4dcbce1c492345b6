// The plug-in property list ("PIPL"): a 16-bit reserved word 1, a 32-bit list version 0 and a
// 32-bit property count, then each property as vendor, key, 32-bit id, 32-bit data length and the
// data. Vendor, key and four-character data are little-endian codes, so their characters appear
// reversed in the file.
#ifndef TOOLS_RESCOMP_PROPERTY_LIST_H
#define TOOLS_RESCOMP_PROPERTY_LIST_H

#include "tools/rescomp/json_fields.h"
#include "tools/rescomp/resource_table.h"

namespace rescomp {

// Manifest form:
//   {"id": 16000, "trailingNul": true, "properties": [
//     {"vendor": "ADBE", "key": "kind", "id": 0, "fourcc": "SPEA"},
//     {"vendor": "ADBE", "key": "ivrs", "id": 0, "int32": 2},
//     {"vendor": "ADBE", "key": "wx86", "id": 0, "string": "PluginMain", "size": 12}]}
// A string is padded with NULs to its size.
Resource encodePropertyList(const Json& manifest, const std::string& path);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_PROPERTY_LIST_H
