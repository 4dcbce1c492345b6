/*
 * Turns the current selection into the globals record and the look of the palette.
 * classifyCurrentSelection summarizes the selection, clears hasSiblingArt and lets
 * classifySelection write selectionKind, the two colors and selectedLiveCopy. It also gathers what
 * the record does not hold, namely whether Make is possible and the bounding-box state, into a
 * PaletteState. refreshPaletteState then runs the update functions, each of which looks up its
 * item by number and skips it when absent, and finally hands the insertion point back to the layer
 * when the selection has moved away. Most buttons depend on hasCurrentColor, which only a lone
 * live copy can leave true.
 */
#include "palette/palette_state.h"

#include "art/document_context.h"
#include "host_errors.h"
#include "livecopy/live_copy_record.h"
#include "livecopy/sibling_tiles.h"
#include "palette/palette_items.h"
#include "palette/palette_layout.h"
#include "palette/palette_menu.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/selection_summary.h"

namespace morvellan {
namespace {

// Values of selectionKind that this file writes, with 0 for nothing usable. The menu's procedure
// compares selectionKind with 2 directly, so these numbers must not change.
constexpr int32_t kMixed = 1;
constexpr int32_t kPatternSwatch = 2;
constexpr int32_t kSymbol = 3;

// What the update decides beyond the globals record.
struct PaletteState {
  // True only when a lone pattern swatch or a lone symbol is selected.
  bool canMake = false;
  // Filled from the live copy's dictionary. Otherwise it stays value-initialized, which means no
  // box and none can be made.
  BoundingBoxState boundingBox{};
};

void setColor(HostColor& color, int32_t kind, PatternHandle reference) {
  color.kind = kind;
  color.pattern = reference;
}

bool hasCurrentColor() {
  return gGlobals->currentColor.kind == HOST_COLOR_PATTERN;
}

// Answers false when the pattern's tile art cannot be had. Otherwise it answers whatever
// readTileSiblingFlag writes into the flag.
HostBool tileHoldsSiblingArt(PatternHandle pattern) {
  HostBool flag = false;
  ArtHandle tile = 0;
  if (suite::pattern->getPatternArt(pattern, &tile) == HOST_NO_ERR && tile != 0) {
    readTileSiblingFlag(tile, &flag);
  }
  return flag;
}

void classifySelection(const SelectionSummary& summary, PaletteState& state) {
  Globals& g = *gGlobals;
  // Counts the kinds found. More than one kind, or a conflict reported by the summary, counts as
  // mixed. For example, a live copy and a symbol selected together give found == 2.
  const int found =
      int{summary.liveCopyFound} + int{summary.patternFound} + int{summary.symbolFound};
  if (summary.conflict || found > 1) {
    g.selectionKind = kMixed;
    setColor(g.currentColor, HOST_COLOR_NONE, 0);
    setColor(g.sourceColor, 0, 0);  // the mark that shows the mixed icon
  } else if (summary.liveCopyFound) {
    // This branch writes only selectedLiveCopy and the bounding-box state. selectionKind and both
    // colors keep whatever they held before.
    g.selectedLiveCopy = summary.liveCopy;
    DictionaryRef dictionary = 0;
    if (suite::art->getDictionary(summary.liveCopy, &dictionary) == HOST_NO_ERR) {
      loadRecord(dictionary, &state.boundingBox);
      // The dictionary is released only when it was obtained, right after the record is read.
      suite::dictionary->release(dictionary);
    }
  } else {
    // Every branch except the live-copy one resets currentColor. This is what makes
    // hasCurrentColor mean that a live copy is selected.
    setColor(g.currentColor, HOST_COLOR_NONE, 0);
    if (summary.patternFound) {
      g.selectionKind = kPatternSwatch;
      setColor(g.sourceColor, HOST_COLOR_PATTERN, summary.pattern);
      state.canMake = true;
      // hasSiblingArt was cleared before classifying. It is read from the tile only when a sibling
      // class is registered; otherwise it stays false.
      if (g.siblingClass != 0) g.hasSiblingArt = tileHoldsSiblingArt(summary.pattern);
    } else if (summary.symbolFound) {
      g.selectionKind = kSymbol;
      setColor(g.sourceColor, HOST_COLOR_PATTERN, summary.symbol);
      state.canMake = true;
    } else {
      g.selectionKind = 0;
      setColor(g.sourceColor, HOST_COLOR_NONE, 0);
    }
  }
}

void redraw(ItemRef item) {
  if (item != 0) suite::admItem->invalidate(item);
}

// Shown only for a pattern swatch or a symbol. For any other kind the item is hidden, and its old
// picture and tip stay as they were.
void updateKindIndicator() {
  const ItemRef item = paletteItem(kKindItem);
  if (item == 0) return;
  const int32_t kind = gGlobals->selectionKind;
  suite::admItem->show(item, kind == kPatternSwatch || kind == kSymbol);
  // The sibling-art test must come before the plain pattern case, because both have kind ==
  // kPatternSwatch.
  if (kind == kPatternSwatch && gGlobals->hasSiblingArt) {
    suite::admItem->setPictureId(item, kSiblingPatternIcon, "");
    suite::admItem->setTipString(item, "Indicates Kaleidra Pattern Swatch");
  } else if (kind == kPatternSwatch) {
    suite::admItem->setPictureId(item, kPatternIcon, "");
    suite::admItem->setTipString(item, "Indicates Pattern Swatch");
  } else if (kind == kSymbol) {
    suite::admItem->setPictureId(item, kSymbolIcon, "");
    suite::admItem->setTipString(item, "Indicates Symbol");
  }
  redraw(item);
}

// Enabled only while a live copy is shown. The tip names what a new item would be, and is emptied
// for kinds other than swatch or symbol.
void updateNewButton() {
  const ItemRef item = paletteItem(kNewItem);
  if (item == 0) return;
  suite::admItem->enable(item, hasCurrentColor());
  const int32_t kind = gGlobals->selectionKind;
  suite::admItem->setTipString(item, kind == kPatternSwatch ? "New Pattern Swatch"
                                     : kind == kSymbol      ? "New Symbol"
                                                            : "");
  redraw(item);
}

// The tooltip doubles as the button's state: the command reads it back to choose between making
// and selecting the bounding box.
void updateBoundingBoxButton(const BoundingBoxState& box) {
  const ItemRef item = paletteItem(kBoundingBoxItem);
  if (item == 0) return;
  // For example, a swatch's live copy whose record says no box exists yet but one can be made: the
  // button is enabled, with the make picture and the make tip.
  const bool enabled = hasCurrentColor() && gGlobals->selectionKind == kPatternSwatch &&
                       (box.hasBoundingBox || box.canMakeBoundingBox);
  suite::admItem->enable(item, enabled);
  if (box.hasBoundingBox) {
    suite::admItem->setPictureId(item, kSelectBoundingBoxIcon, "");
    suite::admItem->setTipString(item, kSelectBoundingBoxTip);
  } else {
    suite::admItem->setPictureId(item, kMakeBoundingBoxIcon, "");
    suite::admItem->setTipString(item, kMakeBoundingBoxTip);
  }
  // A disabled button always ends up with the select tip, which replaces a make tip set just
  // above.
  if (!enabled) suite::admItem->setTipString(item, kSelectBoundingBoxTip);
  redraw(item);
}

void updateLinkButton() {
  const ItemRef item = paletteItem(kLinkItem);
  if (item == 0) return;
  suite::admItem->show(item, hasCurrentColor());
  // The tip is set only when the button is shown, because its wording depends on the live copy's
  // link state.
  if (hasCurrentColor()) setLinkTip(item);
  redraw(item);
}

void updateTargetButton() {
  const ItemRef item = paletteItem(kTargetItem);
  if (item == 0) return;
  suite::admItem->show(item, hasCurrentColor());
  // Disabled while the drawing tools already aim into this live copy's edit art.
  if (hasCurrentColor()) {
    suite::admItem->enable(item, !insertionPointIs(gGlobals->selectedLiveCopy, true));
  }
  redraw(item);
}

void updateMakeButton(bool canMake) {
  const ItemRef item = paletteItem(kMakeItem);
  if (item == 0) return;
  // The Alt-click hint appears only when the swatch's tile holds sibling art.
  suite::admItem->setTipString(item, gGlobals->hasSiblingArt
                                         ? "Make Live Copy (Alt-click to expand Kaleidra patterns)"
                                         : "Make Live Copy");
  suite::admItem->enable(item, canMake);
  redraw(item);
}

void updateThumbnails(bool canMake) {
  if (const ItemRef initial = paletteItem(kInitialThumbnailItem)) {
    // Make is possible only with a swatch or symbol selected, so the initial thumbnail's tip shows
    // only while a live copy or nothing is selected.
    suite::admItem->enableTip(initial, !canMake);
    redraw(initial);
  }
  if (const ItemRef current = paletteItem(kCurrentThumbnailItem)) {
    suite::admItem->enable(current, hasCurrentColor());
    redraw(current);
  }
}

// Once the selection leaves the live copy the drawing tools were aimed into, new art goes to
// the current layer again; art inside a Kaleidra object keeps its insertion point.
void releaseStaleInsertionPoint() {
  ArtHandle insertionPoint = 0;
  ArtHandle owner = 0;
  PluginClassHandle ownerClass = 0;
  // insideSibling is true only when the insertion point lies in an object of the registered
  // sibling class.
  const bool insideOwner = insertionPointOwner(&insertionPoint, &owner, &ownerClass);
  const bool insideSibling = insideOwner && ownerClass == gGlobals->siblingClass;
  // The insertion point is moved only when all four tests pass: it is not the insertion art
  // itself, it exists, it is not inside a sibling-class object, and isInsertionDocument holds.
  if (!insertionPointIsInsertionArt() && insertionPoint != 0 && !insideSibling &&
      isInsertionDocument()) {
    insertionPointToLayerTop();
  }
}

// Only the pattern-swatch branch sets hasSiblingArt again. Clearing it first keeps a stale true
// out of the kind indicator and the Make tip.
void classifyCurrentSelection(PaletteState& state) {
  SelectionSummary summary;
  summarizeSelection(&summary);
  gGlobals->hasSiblingArt = false;
  classifySelection(summary, state);
}

}  // namespace

// Reclassifies into the globals but updates no item. The hasCurrentColor test is needed because a
// selection that is not a live copy leaves selectedLiveCopy at its old value.
bool liveCopyStillSelected(ArtHandle liveCopy) {
  // Needed only to receive classification output. It is discarded.
  PaletteState state;
  classifyCurrentSelection(state);
  return liveCopy != 0 && hasCurrentColor() && gGlobals->selectedLiveCopy == liveCopy;
}

bool shownLiveCopyStillThere() {
  // When the live copy is gone, the full refresh classifies the selection a second time and
  // redraws every item.
  if (liveCopyStillSelected(gGlobals->selectedLiveCopy)) return true;
  refreshPaletteState();
  return false;
}

// Any kind other than kPatternSwatch gets the symbol wording.
void setLinkTip(ItemRef linkButton) {
  const bool swatch = gGlobals->selectionKind == kPatternSwatch;
  const char* tip = nullptr;
  if (gGlobals->isLinked) {
    tip = swatch ? "Current copy is linked to swatch (click to break link)"
                 : "Current copy is linked to symbol (click to break link)";
  } else {
    tip = swatch ? "Current copy is not linked to swatch (click to link)"
                 : "Current copy is not linked to symbol (click to link)";
  }
  suite::admItem->setTipString(linkButton, tip);
}

void refreshPaletteState() {
  PaletteState state;
  // Classification comes first, because every update below reads the globals it writes. The
  // bounding-box, Make and thumbnail updates take the rest from state.
  classifyCurrentSelection(state);

  updateKindIndicator();
  redraw(paletteItem(kSelectionNameItem));
  updateNewButton();
  updateBoundingBoxButton(state.boundingBox);
  updateLinkButton();
  updateTargetButton();
  updateMakeButton(state.canMake);
  updateThumbnails(state.canMake);
  // Re-applies the Show Clipped check mark from showClipped while a live copy is shown. The
  // returned entry is not needed here.
  if (hasCurrentColor()) showClippedEntry(gGlobals->paletteDialog, 0);
  releaseStaleInsertionPoint();
}

}  // namespace morvellan
