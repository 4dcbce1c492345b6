// The colours of the host's palettes: the ADM drawer colours and those of the window frame.
#pragma once

#include <cairo.h>

#include <cstdint>

namespace refhost::render {

struct Rgb {
  double red;
  double green;
  double blue;
};

inline constexpr Rgb kFaceColor{0.84, 0.84, 0.84};
inline constexpr Rgb kShadowColor{0.5, 0.5, 0.5};
inline constexpr Rgb kHighlightColor{1, 1, 1};
inline constexpr Rgb kTitleBarColor{0.24, 0.24, 0.24};
inline constexpr Rgb kTitleTextColor{0.95, 0.95, 0.95};
inline constexpr Rgb kBorderColor{0.35, 0.35, 0.35};
// How strongly greyed pictures are covered with the face colour.
inline constexpr double kGreyVeil = 0.6;

// An ADM_COLOR_... colour; unknown ones are black.
Rgb admColor(int32_t color);

inline void setColor(cairo_t* cr, const Rgb& color) {
  cairo_set_source_rgb(cr, color.red, color.green, color.blue);
}

}  // namespace refhost::render
