// Drawing an item's display list with cairo.
#pragma once

#include <cairo.h>

#include "host/ui/display_list.h"

namespace refhost::render {

// Draws the list with the context's origin at the item's top left corner. A disabled item's
// texts are grey and its pictures and swatches greyed, but for its disabled picture, which is
// its greyed look already. scale is the picture's pixels a pixel, at which swatches are drawn.
void paintDisplayList(cairo_t* cr, const DisplayList& list, bool disabled, double scale);

// The font sizes of the ADM fonts, in pixels.
double fontSize(int32_t font);

}  // namespace refhost::render
