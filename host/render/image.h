// Pictures held in memory as cairo draws them: premultiplied ARGB32 pixels, row-major. Icons
// arrive in this form; bitmaps and the host's own pictures are converted to it.
#pragma once

#include <memory>

#include "host/plugins/icon_resource.h"

namespace refhost {

using Image = IconImage;
using ImagePtr = std::shared_ptr<const Image>;

}  // namespace refhost
