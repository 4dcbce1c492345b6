// Colours drawn as swatches (AI Draw Art Suite), as SVG pictures that librsvg draws into the
// palette's picture.
#pragma once

#include <string>

#include "host_types.h"

namespace refhost {

class Documents;

namespace render {

// An SVG picture of width by height units showing the colour as a swatch over white: an RGB
// colour fills it; no colour is white with a red diagonal; a pattern shows its real art, its
// tile art clipped to its tile, and a symbol its definition, scaled to fit with its aspect kept
// and centred. The pattern of a pattern colour must exist (the caller checks).
std::string swatchSvg(const Documents& documents, const HostColor& color, double width,
                      double height);

}  // namespace render
}  // namespace refhost
