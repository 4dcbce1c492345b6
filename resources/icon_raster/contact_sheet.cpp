/*
 * Draws a contact sheet on a white cairo image surface in two passes. First each icon's cell size
 * is computed, and layOut places the cells in wrapping rows and returns the total height, which
 * sizes the surface. Then each cell gets a zoomed tile and, below it, a real-size tile with the
 * id, size and name to its right. Cells point into the caller's icon vector for the duration of
 * the call.
 */
#include "resources/icon_raster/contact_sheet.h"

#include <algorithm>
#include <string>

namespace iconraster {
namespace {

constexpr int kZoom = 4;
constexpr int kMargin = 24;
constexpr int kGap = 20;
constexpr int kTilePadding = 8;
constexpr int kSheetWidth = 860;
constexpr int kLabelHeight = 36;
constexpr int kTitleHeight = 40;

struct Cell {
  const ManifestIcon* icon;
  int width;
  int height;
  int x = 0;
  int y = 0;
};

int widthOf(const ManifestIcon& icon) {
  return cairo_image_surface_get_width(icon.image.get());
}
int heightOf(const ManifestIcon& icon) {
  return cairo_image_surface_get_height(icon.image.get());
}

// A tile of the palette's grey holding the icon at a scale, pixels kept square and sharp.
void drawTile(cairo_t* cr, const ManifestIcon& icon, double x, double y, int scale) {
  const double w = widthOf(icon) * scale + 2 * kTilePadding;
  const double h = heightOf(icon) * scale + 2 * kTilePadding;
  // The half-pixel offset and one-pixel shrink put the 1-pixel outline exactly on whole pixels, so
  // it stays crisp.
  cairo_rectangle(cr, x + 0.5, y + 0.5, w - 1, h - 1);
  cairo_set_source_rgb(cr, 0.84, 0.84, 0.84);
  // Keeps the path so that the same rectangle is stroked next as the border.
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0.70, 0.70, 0.70);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);

  cairo_save(cr);
  cairo_translate(cr, x + kTilePadding, y + kTilePadding);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, icon.image.get(), 0, 0);
  // Nearest filtering keeps each icon pixel a sharp square when scaled up.
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_NEAREST);
  cairo_paint(cr);
  cairo_restore(cr);
}

void drawText(cairo_t* cr, const std::string& text, double x, double y, double size, bool bold,
              double grey) {
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
  cairo_set_source_rgb(cr, grey, grey, grey);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, text.c_str());
}

std::string sizeText(const ManifestIcon& icon) {
  return std::to_string(widthOf(icon)) + " x " + std::to_string(heightOf(icon));
}

// Cells flow left to right and wrap at the sheet's width.
int layOut(std::vector<Cell>& cells) {
  int x = kMargin;
  int y = kMargin + kTitleHeight;
  int rowHeight = 0;
  for (Cell& cell : cells) {
    // Wraps only when the row already holds a cell, so a cell wider than the sheet is still placed
    // alone at the margin.
    if (x > kMargin && x + cell.width > kSheetWidth - kMargin) {
      x = kMargin;
      y += rowHeight + kGap;
      rowHeight = 0;
    }
    cell.x = x;
    cell.y = y;
    x += cell.width + kGap;
    rowHeight = std::max(rowHeight, cell.height);
  }
  // The sheet's height: the last row's top plus its tallest cell plus the bottom margin.
  return y + rowHeight + kMargin;
}

}  // namespace

Surface drawContactSheet(const std::vector<ManifestIcon>& icons) {
  std::vector<Cell> cells;
  for (const ManifestIcon& icon : icons) {
    int zoomed = widthOf(icon) * kZoom + 2 * kTilePadding;
    int actual = widthOf(icon) + 2 * kTilePadding;
    // Width is the zoomed tile or the real-size tile plus 150 for its label, whichever is wider.
    // Height is the zoomed tile, an 8-pixel gap, then the taller of the real-size tile and the
    // label. A 16x16 icon gives 182 by 124.
    cells.push_back(Cell{&icon, std::max({zoomed, actual + 150}),
                         heightOf(icon) * kZoom + 2 * kTilePadding + 8 +
                             std::max(heightOf(icon) + 2 * kTilePadding, kLabelHeight)});
  }
  const int height = layOut(cells);

  // RGB24 has no alpha, so the sheet is painted white before anything else.
  Surface sheet(cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSheetWidth, height));
  const Context context(cairo_create(sheet.get()));
  cairo_t* cr = context.get();
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  drawText(cr, "Morvellan palette icons: four times enlarged, and at their real size", kMargin,
           kMargin + 16, 16, true, 0.15);

  for (const Cell& cell : cells) {
    const ManifestIcon& icon = *cell.icon;
    drawTile(cr, icon, cell.x, cell.y, kZoom);
    // Uses the same 8-pixel gap that the cell height reserved.
    const int below = cell.y + heightOf(icon) * kZoom + 2 * kTilePadding + 8;
    drawTile(cr, icon, cell.x, below, 1);
    // Labels start 10 pixels right of the real-size tile.
    const double textX = cell.x + widthOf(icon) + 2 * kTilePadding + 10;
    drawText(cr, std::to_string(icon.id), textX, below + 14, 14, true, 0.1);
    std::string detail = sizeText(icon);
    if (!icon.name.empty()) detail += "  " + icon.name;
    drawText(cr, detail, textX, below + 31, 11, false, 0.35);
  }
  // Finishes pending drawing before the caller reads the pixels.
  cairo_surface_flush(sheet.get());
  return sheet;
}

}  // namespace iconraster
