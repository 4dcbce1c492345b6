/*
 * Maps an ADM colour constant to an RGB shade, reusing the palette's face, shadow and highlight
 * colours; any other value gives black.
 */
#include "host/render/palette_colors.h"

#include "adm_types.h"

namespace refhost::render {

Rgb admColor(int32_t color) {
  switch (color) {
    case ADM_COLOR_WHITE:
      return {1, 1, 1};
    case ADM_COLOR_FACE:
      return kFaceColor;
    case ADM_COLOR_SHADOW:
      return kShadowColor;
    case ADM_COLOR_HIGHLIGHT:
      return kHighlightColor;
    default:
      return {0, 0, 0};
  }
}

}  // namespace refhost::render
