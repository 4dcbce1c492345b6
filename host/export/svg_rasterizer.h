// Turning an SVG picture into PNG bytes with librsvg and cairo.
#pragma once

#include <string>

namespace refhost {

// Pictures larger than this are refused: cairo cannot make image surfaces wider or taller.
inline constexpr int kMaxPictureSide = 32767;
// Nor are pictures of more pixels than this made, so that a slip of the dpi does not take the
// machine's memory (a gibibyte at four bytes a pixel).
inline constexpr long long kMaxPicturePixels = 1LL << 28;

// PNG bytes of the SVG drawn at scale pixels a unit on white, the picture width by height units
// (its viewBox) and as many pixels as that covers. std::runtime_error when the picture would be
// too large or librsvg refuses the SVG.
std::string rasterizeSvg(const std::string& svg, double width, double height, double scale);

}  // namespace refhost
