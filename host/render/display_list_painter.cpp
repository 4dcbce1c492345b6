/*
 * Paints an item's display list with cairo by passing each DrawOp, by its kind, to a helper: flat
 * fills for clears, one-pixel bevels for frames, clipped text that shrinks to fit, pictures
 * centred on whole pixels, and swatches rasterised from SVG to PNG and read back. The disabled
 * flag draws texts in the shadow colour and veils pictures and swatches with the face colour; a
 * picture whose op has disabledLook is left unveiled. Ops are drawn in list order, so later ops
 * cover earlier ones.
 */
#include "host/render/display_list_painter.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "host/export/svg_rasterizer.h"
#include "host/render/cairo_owners.h"
#include "host/render/image_surface.h"
#include "host/render/palette_colors.h"

namespace refhost::render {
namespace {

constexpr const char* kFontFamily = "sans-serif";
constexpr double kNarrowestText = 0.75;  // the smallest share of its size a text is drawn at
constexpr double kTextInset = 1;         // left-aligned texts start this far inside their rectangle

double width(const HostPixelRect& rect) {
  return rect.right - rect.left;
}
double height(const HostPixelRect& rect) {
  return rect.bottom - rect.top;
}

void fillRect(cairo_t* cr, double left, double top, double w, double h, const Rgb& color) {
  setColor(cr, color);
  cairo_rectangle(cr, left, top, w, h);
  cairo_fill(cr);
}

// One-pixel lines just inside the rectangle: lit from the top left (raised) or from the
// bottom right (sunken).
void frame(cairo_t* cr, const HostPixelRect& r, const Rgb& topLeft, const Rgb& bottomRight) {
  // Empty or inverted rectangles draw nothing. The four strips overlap at the corners, and the
  // bottom-right strips, drawn last, win the bottom-left and top-right corner pixels.
  if (width(r) <= 0 || height(r) <= 0) return;
  fillRect(cr, r.left, r.top, width(r), 1, topLeft);
  fillRect(cr, r.left, r.top, 1, height(r), topLeft);
  fillRect(cr, r.left, r.bottom - 1, width(r), 1, bottomRight);
  fillRect(cr, r.right - 1, r.top, 1, height(r), bottomRight);
}

void text(cairo_t* cr, const DrawOp& op, bool disabled) {
  // Save and restore keep the clip and the font choice from reaching later ops.
  cairo_save(cr);
  cairo_rectangle(cr, op.rect.left, op.rect.top, width(op.rect), height(op.rect));
  cairo_clip(cr);
  cairo_select_font_face(cr, kFontFamily, CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, fontSize(op.font));
  cairo_text_extents_t extents;
  cairo_text_extents(cr, op.text.c_str(), &extents);
  // The application's palette font is narrower than the fonts a machine without it has: a text
  // that would be cut is drawn a little smaller instead, down to a floor where cutting wins.
  const double room = width(op.rect) - (op.centred ? 0 : kTextInset);
  // For example, palette text (size 11) with 30 pixels of room and a 40-pixel advance is drawn at
  // 11 × 0.75 = 8.25; with a 33-pixel advance it is drawn at 11 × 30/33 = 10. Zero or negative
  // room skips shrinking. Extents are measured again so that centring uses the shrunk width.
  if (extents.x_advance > room && room > 0) {
    const double shrunk = fontSize(op.font) * std::max(kNarrowestText, room / extents.x_advance);
    cairo_set_font_size(cr, shrunk);
    cairo_text_extents(cr, op.text.c_str(), &extents);
  }
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  // Centred text that is still too wide starts left of the rectangle, and the clip cuts it on both
  // sides.
  const double x = op.centred ? op.rect.left + (width(op.rect) - extents.x_advance) / 2
                              : op.rect.left + kTextInset;
  // The line box (ascent plus descent) is centred vertically, and the baseline sits ascent below
  // its top.
  const double baseline =
      op.rect.top + (height(op.rect) - (font.ascent + font.descent)) / 2 + font.ascent;
  setColor(cr, disabled ? kShadowColor : admColor(op.color));
  cairo_move_to(cr, x, baseline);
  cairo_show_text(cr, op.text.c_str());
  cairo_restore(cr);
}

void picture(cairo_t* cr, const DrawOp& op, bool greyed) {
  if (!op.image || op.image->width <= 0 || op.image->height <= 0) return;
  const Surface image = surfaceOf(*op.image);
  // Centred on whole pixels, so that icons stay crisp.
  const int x = op.rect.left + (op.rect.right - op.rect.left - op.image->width) / 2;
  const int y = op.rect.top + (op.rect.bottom - op.rect.top - op.image->height) / 2;
  cairo_set_source_surface(cr, image.get(), x, y);
  cairo_paint(cr);
  // Masking with the image's own alpha lightens only the picture's pixels, not its transparent
  // surround.
  if (greyed) {
    cairo_set_source_rgba(cr, kFaceColor.red, kFaceColor.green, kFaceColor.blue, kGreyVeil);
    cairo_mask_surface(cr, image.get(), x, y);
  }
}

// Read cursor over a PNG held in a string, handed to cairo as readPng's closure.
struct PngSource {
  const std::string* bytes;
  size_t position = 0;
};

cairo_status_t readPng(void* closure, unsigned char* out, unsigned int length) {
  auto* source = static_cast<PngSource*>(closure);
  // A request past the end fails the whole read instead of returning fewer bytes.
  if (length > source->bytes->size() - source->position) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(out, source->bytes->data() + source->position, length);
  source->position += length;
  return CAIRO_STATUS_SUCCESS;
}

// The swatch's SVG picture drawn by librsvg at the picture's own resolution.
void swatch(cairo_t* cr, const DrawOp& op, bool greyed, double scale) {
  const double w = op.area.right - op.area.left;
  const double h = op.area.bottom - op.area.top;
  // Written negated so that a NaN extent also draws nothing.
  if (!(w > 0) || !(h > 0)) return;
  // The PNG is drawn below under a 1/scale transform, which undoes a context already scaled by
  // scale.
  const std::string png = rasterizeSvg(op.svg, w, h, scale);
  PngSource source{&png};
  const Surface drawn(cairo_image_surface_create_from_png_stream(readPng, &source));
  // An unreadable stream yields an error surface; this throws, and Surface still destroys it.
  checkStatus(cairo_surface_status(drawn.get()), "read a swatch");
  cairo_save(cr);
  cairo_rectangle(cr, op.area.left, op.area.top, w, h);
  cairo_clip(cr);
  cairo_translate(cr, op.area.left, op.area.top);
  cairo_scale(cr, 1 / scale, 1 / scale);
  cairo_set_source_surface(cr, drawn.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
  // Unlike a picture's veil, this one covers the whole area. It is drawn after the restore, in
  // item coordinates.
  if (greyed) {
    cairo_set_source_rgba(cr, kFaceColor.red, kFaceColor.green, kFaceColor.blue, kGreyVeil);
    cairo_rectangle(cr, op.area.left, op.area.top, w, h);
    cairo_fill(cr);
  }
}

}  // namespace

// Palette-font text is 11 pixels and every other font is 12; text() starts from this size before
// it shrinks.
double fontSize(int32_t font) {
  return font == ADM_FONT_PALETTE ? 11 : 12;
}

// A picture is greyed when its op asks for it, or when the item is disabled and the picture is not
// already its disabled look; swatches follow disabled alone.
void paintDisplayList(cairo_t* cr, const DisplayList& list, bool disabled, double scale) {
  for (const DrawOp& op : list) {
    switch (op.kind) {
      case DrawOp::Kind::Clear:
        fillRect(cr, op.rect.left, op.rect.top, width(op.rect), height(op.rect), kFaceColor);
        break;
      case DrawOp::Kind::RecessedFrame:
        frame(cr, op.rect, kShadowColor, kHighlightColor);
        break;
      case DrawOp::Kind::RaisedFrame:
        frame(cr, op.rect, kHighlightColor, kShadowColor);
        break;
      case DrawOp::Kind::Text:
        text(cr, op, disabled);
        break;
      case DrawOp::Kind::Picture:
        picture(cr, op, op.greyed || (disabled && !op.disabledLook));
        break;
      case DrawOp::Kind::Swatch:
        swatch(cr, op, disabled, scale);
        break;
    }
  }
}

}  // namespace refhost::render
