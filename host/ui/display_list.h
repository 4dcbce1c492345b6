// What an item's drawing drew, recorded in the item's local pixels so that it can be shown to
// tests, listed by the shell and rendered into a picture later.
#pragma once

#include <string>
#include <vector>

#include "adm_types.h"
#include "host/render/image.h"

namespace refhost {

struct DrawOp {
  enum class Kind {
    Clear,          // the palette's face colour
    RecessedFrame,  // a sunken frame one pixel wide just inside the rectangle
    RaisedFrame,    // the host's button frame
    Text,
    Picture,  // an icon or picture, centred in the rectangle
    Swatch,   // a colour drawn as a swatch (AI Draw Art Suite)
  };

  Kind kind = Kind::Clear;
  HostPixelRect rect{};

  // Text.
  std::string text;
  int32_t font = ADM_FONT_DIALOG;
  int32_t color = ADM_COLOR_BLACK;
  bool centred = false;  // else left-aligned; always centred vertically

  // Picture.
  ImagePtr image;
  int32_t pictureId = 0;      // the icon or picture resource it came from
  std::string pictureName;    // the name it was found by, if it was found by name
  bool greyed = false;        // drawn greyed: the item is disabled and has no disabled picture
  bool disabledLook = false;  // the item's disabled picture, greyed already

  // Swatch: the rectangle as the plug-in gave it, the colour it showed (a pattern or symbol
  // with the name it had then, since it may be renamed or deleted later) and an SVG picture of
  // it that fills the rectangle.
  HostRect area{};
  int32_t colorKind = 0;
  PatternHandle pattern = 0;
  std::string patternName;
  HostReal red = 0;  // an RGB colour's components, 0 to 1
  HostReal green = 0;
  HostReal blue = 0;
  std::string svg;
};

using DisplayList = std::vector<DrawOp>;

}  // namespace refhost
