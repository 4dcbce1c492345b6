// The pictures items show: the host's own (negative numbers), or a plug-in's icon or bitmap.
#pragma once

#include <string_view>

#include "host/plugins/resource_file.h"
#include "host/render/image.h"

namespace refhost {

// The picture of number id, or the icon named name when name is not empty: a negative number
// is the host's own picture; otherwise the plug-in's icon resource, else its bitmap resource.
// Null for number 0 without a name (no picture). ResourceError when there is no such picture
// or it is damaged. Null resources: a plug-in without resources, which has the host's pictures
// only.
ImagePtr loadItemPicture(const ResourceFile* resources, int32_t id, std::string_view name);

}  // namespace refhost
