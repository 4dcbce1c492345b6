/*
 * Draws a floating dialog onto an RGB24 surface and encodes it as PNG. palettePng checks the scale
 * and the size and scales the context once. titleBar then paints the top strip, and face paints
 * the background, each visible item clipped to its rectangle below the bar, and a border; all
 * geometry after the scaling is in dialog pixels. paintDisplayList receives the scale so that
 * swatches are rasterised at the output resolution.
 */
#include "host/render/palette_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "host/export/svg_rasterizer.h"
#include "host/render/cairo_owners.h"
#include "host/render/display_list_painter.h"
#include "host/render/font_caches.h"
#include "host/render/palette_colors.h"

namespace refhost::render {
namespace {

constexpr double kCloseBoxLeft = 4;
constexpr double kCloseBoxSide = 10;
constexpr double kCaptionLeft = 20;
constexpr double kCaptionSize = 11;
constexpr double kMenuButtonWidth = 14;

void titleBar(cairo_t* cr, const Dialog& dialog) {
  const double width = dialog.width;
  setColor(cr, kTitleBarColor);
  cairo_rectangle(cr, 0, 0, width, kTitleBarHeight);
  cairo_fill(cr);

  // The close box, a square with a cross.
  const double top = (kTitleBarHeight - kCloseBoxSide) / 2;
  setColor(cr, kTitleTextColor);
  cairo_set_line_width(cr, 1);
  // Half-pixel offsets put one-pixel strokes on pixel centres. With top = (18 − 10)/2 = 4, the box
  // outline runs from 4.5 to 13.5, and the cross is inset 2 pixels inside it.
  cairo_rectangle(cr, kCloseBoxLeft + 0.5, top + 0.5, kCloseBoxSide - 1, kCloseBoxSide - 1);
  cairo_move_to(cr, kCloseBoxLeft + 2.5, top + 2.5);
  cairo_line_to(cr, kCloseBoxLeft + kCloseBoxSide - 2.5, top + kCloseBoxSide - 2.5);
  cairo_move_to(cr, kCloseBoxLeft + kCloseBoxSide - 2.5, top + 2.5);
  cairo_line_to(cr, kCloseBoxLeft + 2.5, top + kCloseBoxSide - 2.5);
  cairo_stroke(cr);

  // The menu button at the right: a small triangle beside three lines.
  const double menuLeft = width - kMenuButtonWidth - 2;
  // The triangle and the bars use the title text colour still set for the close box; the bars sit
  // at y 5, 8 and 11.
  cairo_move_to(cr, menuLeft, 7);
  cairo_line_to(cr, menuLeft + 5, 7);
  cairo_line_to(cr, menuLeft + 2.5, 10);
  cairo_close_path(cr);
  cairo_fill(cr);
  for (int line = 0; line < 3; ++line) {
    cairo_rectangle(cr, menuLeft + 7, 5 + 3 * line, 7, 1);
  }
  cairo_fill(cr);

  // The caption, cut short before the menu button.
  cairo_save(cr);
  // The clip ends 2 pixels before the menu button: for a 200-pixel dialog, menuLeft is 184 and the
  // caption gets 162 pixels. A narrow dialog gets a zero-width clip, not a negative one.
  cairo_rectangle(cr, kCaptionLeft, 0, std::max(0.0, menuLeft - kCaptionLeft - 2), kTitleBarHeight);
  cairo_clip(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, kCaptionSize);
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  cairo_move_to(cr, kCaptionLeft,
                (kTitleBarHeight - (font.ascent + font.descent)) / 2 + font.ascent);
  cairo_show_text(cr, dialog.caption.c_str());
  cairo_restore(cr);
}

void face(cairo_t* cr, const Dialog& dialog, double scale) {
  setColor(cr, kFaceColor);
  // The face starts under the title bar, so dialog.height is the face's own height.
  cairo_rectangle(cr, 0, kTitleBarHeight, dialog.width, dialog.height);
  cairo_fill(cr);
  for (const auto& item : dialog.items) {
    if (!item->visible || item->id == ADM_DIALOG_MENU_ITEM) continue;
    const HostPixelRect& rect = item->rect;
    // Each list is drawn with its origin at the item's top left, shifted down by the title bar,
    // and clipped so that no op spills onto a neighbour.
    cairo_save(cr);
    cairo_translate(cr, rect.left, kTitleBarHeight + rect.top);
    cairo_rectangle(cr, 0, 0, rect.right - rect.left, rect.bottom - rect.top);
    cairo_clip(cr);
    paintDisplayList(cr, item->drawn, !item->enabled, scale);
    cairo_restore(cr);
  }
  // A border around the whole window.
  setColor(cr, kBorderColor);
  cairo_set_line_width(cr, 1);
  // The half-pixel inset keeps the one-pixel border inside the surface on all four sides.
  cairo_rectangle(cr, 0.5, 0.5, dialog.width - 1, kTitleBarHeight + dialog.height - 1);
  cairo_stroke(cr);
}

// Collects the PNG bytes into the string; every chunk is reported as written.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::string palettePng(const Dialog& dialog, double scale) {
  // Written negated so that a NaN scale is rejected as well.
  if (!(scale >= 1 && scale <= kMaxPaletteScale)) {
    throw std::runtime_error("a palette is drawn at 1 to 8 pixels a pixel, not " +
                             std::to_string(scale));
  }
  // The width is at least 1 and the height at least the title bar, so the surface is never empty;
  // for example, a 200 × 100 dialog at scale 2 gives 400 × 236.
  const double width = std::max(1, dialog.width) * scale;
  const double height = (kTitleBarHeight + std::max(0, dialog.height)) * scale;
  if (width > kMaxPictureSide || height > kMaxPictureSide) {
    throw std::runtime_error("the palette is too large to draw at this scale");
  }
  const Surface surface(cairo_image_surface_create(
      CAIRO_FORMAT_RGB24, static_cast<int>(std::ceil(width)), static_cast<int>(std::ceil(height))));
  checkStatus(cairo_surface_status(surface.get()), "make the picture");
  const Context context(cairo_create(surface.get()));
  cairo_t* cr = context.get();
  // Registered before any text is drawn.
  releaseFontCachesAtExit();
  cairo_scale(cr, scale, scale);
  titleBar(cr, dialog);
  face(cr, dialog, scale);
  // cairo records drawing errors on the context instead of failing each call, so one check after
  // all the drawing catches them.
  checkStatus(cairo_status(cr), "draw the palette");

  std::string png;
  checkStatus(cairo_surface_write_to_png_stream(surface.get(), appendBytes, &png), "write PNG");
  return png;
}

}  // namespace refhost::render
