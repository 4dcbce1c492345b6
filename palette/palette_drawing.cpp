/*
 * Draw procedures for the palette's items: the name line, the Initial and Current thumbnails
 * (drawn from Globals sourceColor and currentColor) and the link icon. Each first asks for the
 * item's local rectangle and draws nothing when it cannot get one. A thumbnail shows its colour as
 * a swatch only when the colour is a pattern with art. Otherwise it is cleared, with the mixed
 * icon for selection kind 1 and an empty colour.
 */
#include "palette/palette_drawing.h"

#include "adm_types.h"
#include "ai_draw_art.h"
#include "host_errors.h"
#include "palette/palette_layout.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_basics.h"

namespace morvellan {
namespace {

// Pixels the swatch keeps from the recessed frame on each side: a 0,0,40,30 rectangle is drawn
// into 2,2,38,28.
constexpr int32_t kThumbnailInset = 2;

// The item's own rectangle; false when the host cannot tell it, and then nothing is drawn.
bool localRect(ItemRef item, HostPixelRect* rect) {
  return suite::admItem->getLocalRect(item, rect) == HOST_NO_ERR;
}

// Draws one of the plug-in's icons centred in rect; an icon that cannot be had is left out.
void drawIcon(DrawerRef drawer, int32_t iconId, const HostPixelRect& rect) {
  PluginRef plugin = 0;
  IconRef icon = 0;
  // The icon is loaded through the palette dialog's plug-in reference and destroyed right after
  // drawing, so each draw loads it afresh.
  if (suite::admDialog->getPluginRef(gGlobals->paletteDialog, &plugin) != HOST_NO_ERR ||
      suite::admIcon->getFromResource(plugin, nullptr, iconId, &icon) != HOST_NO_ERR) {
    return;
  }
  suite::admDrawer->drawIconCentered(drawer, icon, &rect);
  suite::admIcon->destroy(icon);
}

// A null pattern, one whose art the host cannot give, or one without art is drawn as a cleared
// thumbnail rather than a swatch.
bool hasPatternArt(const HostColor& color) {
  ArtHandle art = 0;
  return color.kind == HOST_COLOR_PATTERN && color.pattern != 0 &&
         suite::pattern->getPatternArt(color.pattern, &art) == HOST_NO_ERR && art != 0;
}

void drawSwatch(DrawerRef drawer, const HostColor& color, const HostPixelRect& rect) {
  DrawColorData data{};
  if (suite::admDrawer->getPortRef(drawer, &data.port) != HOST_NO_ERR) return;
  data.style = DRAW_COLOR_STYLE_SWATCH;
  data.options = 0;
  data.color = color;
  // The drawer's integer pixel rectangle becomes the real rectangle the swatch call takes, field
  // by field.
  data.rect = HostRect{static_cast<HostReal>(rect.left), static_cast<HostReal>(rect.top),
                       static_cast<HostReal>(rect.right), static_cast<HostReal>(rect.bottom)};
  suite::drawArt->drawColorSwatch(&data);
}

}  // namespace

void HOST_API drawSelectionName(ItemRef item, DrawerRef drawer) {
  HostPixelRect rect{};
  if (!localRect(item, &rect)) return;
  suite::admDrawer->clearRect(drawer, &rect);
  suite::admDrawer->setDrawMode(drawer, ADM_DRAW_MODE_NORMAL);
  suite::admDrawer->setColor(drawer, ADM_COLOR_BLACK);
  suite::admDrawer->setFont(drawer, ADM_FONT_PALETTE);
  const Globals& g = *gGlobals;
  // Only a source that is a pattern colour has a name to show; otherwise the text depends on
  // selection kind alone.
  if (g.sourceColor.kind == HOST_COLOR_PATTERN) {
    // A live copy whose swatch or symbol is gone keeps a stale reference in the current colour:
    // only its kind tells whether it names anything.
    const PatternHandle named =
        g.currentColor.kind == HOST_COLOR_PATTERN ? g.currentColor.pattern : g.sourceColor.pattern;
    char name[kNameLength] = "";
    getPatternName(named, name);
    suite::admDrawer->drawTextLeft(drawer, name, &rect);
  } else {
    // Selection kind 1 gets the mixed text; every other kind, with no pattern source, gets the
    // no-selection text.
    suite::admDrawer->drawTextLeft(
        drawer, g.selectionKind == 1 ? "Mixed items" : "No pattern or symbol art selected", &rect);
  }
  suite::admItem->defaultDraw(item, drawer);
}

void drawStateThumbnail(ItemRef item, DrawerRef drawer, const HostColor& color) {
  HostPixelRect rect{};
  if (!localRect(item, &rect)) return;
  suite::admDrawer->drawRecessedRect(drawer, &rect);
  rect = {rect.left + kThumbnailInset, rect.top + kThumbnailInset, rect.right - kThumbnailInset,
          rect.bottom - kThumbnailInset};
  if (hasPatternArt(color)) {
    drawSwatch(drawer, color, rect);
    return;
  }
  suite::admDrawer->clearRect(drawer, &rect);
  if (gGlobals->selectionKind == 1 && color.kind == 0) drawIcon(drawer, kMixedIcon, rect);
  suite::admItem->defaultDraw(item, drawer);
}

void HOST_API drawInitialThumbnail(ItemRef item, DrawerRef drawer) {
  drawStateThumbnail(item, drawer, gGlobals->sourceColor);
}

void HOST_API drawCurrentThumbnail(ItemRef item, DrawerRef drawer) {
  drawStateThumbnail(item, drawer, gGlobals->currentColor);
}

void HOST_API drawLinkIcon(ItemRef item, DrawerRef drawer) {
  HostPixelRect rect{};
  if (!localRect(item, &rect)) return;
  suite::admDrawer->clearRect(drawer, &rect);
  const int32_t kind = gGlobals->selectionKind;
  // Drawn only while the current colour is a pattern and the selection kind is 2 or 3; isLinked
  // picks the linked or unlinked icon, and other cases leave the rectangle cleared.
  if (gGlobals->currentColor.kind == HOST_COLOR_PATTERN && (kind == 2 || kind == 3)) {
    drawIcon(drawer, gGlobals->isLinked ? kLinkedIcon : kUnlinkedIcon, rect);
  }
  suite::admItem->defaultDraw(item, drawer);
}

}  // namespace morvellan
