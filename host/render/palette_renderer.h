// Pictures of floating dialogs, for people to look at: the window frame (a title bar with the
// caption, the close box and the menu button), the face, and each visible item's display list
// as its last painting left it, clipped to the item, disabled items greyed.
#pragma once

#include <string>

#include "host/ui/dialog.h"

namespace refhost::render {

// The title bar above the dialog's face, in pixels.
inline constexpr int kTitleBarHeight = 18;
// Pictures are drawn at 1 to this many pixels a pixel.
inline constexpr double kMaxPaletteScale = 8;

// PNG bytes of the dialog, scale pixels a pixel, the same bytes for the same display lists.
// std::runtime_error for a scale outside 1 to kMaxPaletteScale, or a picture cairo or librsvg
// cannot make.
std::string palettePng(const Dialog& dialog, double scale);

}  // namespace refhost::render
