// The host's own pictures, which items show by negative picture numbers.
#pragma once

#include <cstdint>

#include "host/render/image.h"

namespace refhost {

// A page with a folded corner and a plus: the host's picture of a "new item" button, and its
// disabled form.
inline constexpr int32_t kNewItemPicture = -16010;
inline constexpr int32_t kNewItemPictureDisabled = -16012;
// Every picture of the host's own is this many pixels square.
inline constexpr int32_t kHostPictureSide = 16;

// The picture of that number, or null when the host has none of it.
ImagePtr hostPicture(int32_t id);

}  // namespace refhost
