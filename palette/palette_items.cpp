/*
 * Builds the palette's items from a fixed table. createPaletteItems walks kItems in order and
 * hands each row to createItem, which asks the host to make the item and then sets only the
 * properties that row gives. If the create call fails, that row is skipped. The results of the
 * later setters are not checked. The Make, selection-name and target items get extra settings
 * chosen by their number, and the two thumbnails get tooltips once all the items exist.
 * paletteItem and pluginOfItem find items and their plug-in again later through the globals'
 * palette dialog, and answer null when any lookup step fails.
 */
#include "palette/palette_items.h"

#include <array>

#include "adm_types.h"
#include "host_errors.h"
#include "palette/name_dialog.h"
#include "palette/palette_commands.h"
#include "palette/palette_drawing.h"
#include "palette/palette_layout.h"
#include "palette/palette_tracking.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace morvellan {
namespace {

// One row of the table: everything createItem needs to make and equip one item. notify defaults to
// null, so rows without a command can leave it out.
struct ItemSpec {
  // The item number. createItem also compares it with kMakeItem, kSelectionNameItem and
  // kTargetItem to give those items their extra settings.
  int32_t id;
  const char* type;
  HostPixelRect rect;
  int32_t picture;                     // 0: none, or drawn, or set by the state update
  int32_t disabledPicture;             // 0: none
  const char* text;                    // null: none
  AdmItemDrawProc draw;                // null: the host draws it
  bool tracked;                        // modifier keys of its clicks are recorded
  AdmItemNotifyProc notify = nullptr;  // its command
};

// In the order the items are made.
constexpr std::array<ItemSpec, 12> kItems{{
    {kLogoItem,
     ADM_PICTURE_PUSH_BUTTON_TYPE,
     {5, 2, 205, 22},
     kLogoIcon,
     0,
     nullptr,
     nullptr,
     false},
    {kNewItem,
     ADM_PICTURE_PUSH_BUTTON_TYPE,
     {172, 49, 200, 68},
     kHostNewPicture,
     kHostNewDisabledPicture,
     nullptr,
     nullptr,
     true,
     chooseNew},
    {kBoundingBoxItem,
     ADM_PICTURE_PUSH_BUTTON_TYPE,
     {144, 49, 172, 68},
     0,
     kBoundingBoxDisabledIcon,
     nullptr,
     nullptr,
     true,
     clickBoundingBoxButton},
    {kMakeItem,
     ADM_TEXT_PUSH_BUTTON_TYPE,
     {145, 74, 199, 93},
     0,
     0,
     "Make",
     nullptr,
     true,
     clickMakeButton},
    {kKindItem, ADM_PICTURE_STATIC_TYPE, {26, 103, 38, 115}, 0, 0, nullptr, nullptr, false},
    {kSelectionNameItem,
     ADM_PICTURE_STATIC_TYPE,
     {41, 103, 205, 115},
     0,
     0,
     nullptr,
     drawSelectionName,
     false},
    {kInitialThumbnailItem,
     ADM_PICTURE_STATIC_TYPE,
     {5, 43, 59, 97},
     0,
     0,
     nullptr,
     drawInitialThumbnail,
     false,
     clickInitialThumbnail},
    {kInitialLabelItem, ADM_TEXT_STATIC_TYPE, {19, 27, 49, 37}, 0, 0, "Initial", nullptr, false},
    {kCurrentThumbnailItem,
     ADM_PICTURE_STATIC_TYPE,
     {71, 43, 125, 97},
     0,
     0,
     nullptr,
     drawCurrentThumbnail,
     false,
     clickCurrentThumbnail},
    {kCurrentLabelItem, ADM_TEXT_STATIC_TYPE, {81, 27, 116, 37}, 0, 0, "Current", nullptr, false},
    {kLinkItem,
     ADM_PICTURE_STATIC_TYPE,
     {126, 73, 141, 97},
     0,
     0,
     nullptr,
     drawLinkIcon,
     true,
     clickLinkButton},
    {kTargetItem,
     ADM_PICTURE_STATIC_TYPE,
     {126, 43, 141, 67},
     kTargetIcon,
     kTargetDisabledIcon,
     nullptr,
     nullptr,
     true,
     clickTargetButton},
}};

// Plug-in pictures are found by number; the host's own too, with an empty resource name.
void setPictures(ItemRef item, const ItemSpec& spec) {
  if (spec.picture != 0) suite::admItem->setPictureId(item, spec.picture, "");
  if (spec.disabledPicture != 0) {
    suite::admItem->setDisabledPictureId(item, spec.disabledPicture, "");
  }
}

// Makes one item and sets the properties its row asks for. Each setter runs only when its field is
// non-zero or non-null.
void createItem(DialogRef dialog, const ItemSpec& spec) {
  ItemRef item = 0;
  // If the create call fails or gives a null item, nothing else is set and the item simply does
  // not exist.
  if (suite::admItem->create(dialog, spec.id, spec.type, &spec.rect, nullptr, nullptr, 0, &item) !=
          HOST_NO_ERR ||
      item == 0) {
    return;
  }
  setPictures(item, spec);
  if (spec.text != nullptr) suite::admItem->setText(item, spec.text);
  if (spec.draw != nullptr) suite::admItem->setDrawProc(item, spec.draw);
  // On tracked buttons, the modifier keys held during a click go into the globals, where the
  // command run by their notify procedure reads them.
  if (spec.tracked) suite::admItem->setTrackProc(item, trackPaletteButton);
  if (spec.notify != nullptr) suite::admItem->setNotifyProc(item, spec.notify);
  // The Make button keeps the action mask the host gave it and ORs in the extra bits. If the mask
  // cannot be read, it stays as it was made.
  if (spec.id == kMakeItem) {
    uint32_t mask = 0;
    if (suite::admItem->getMask(item, &mask) == HOST_NO_ERR) {
      suite::admItem->setMask(item, mask | kMakeButtonActions);
    }
  } else if (spec.id == kSelectionNameItem) {
    suite::admItem->setItemStyle(item, kSelectionNameStyle);
  } else if (spec.id == kTargetItem) {
    suite::admItem->setTipString(item, kTargetTip);
  }
}

// Sets a tooltip on an item that already exists, found again by its number. If the lookup fails or
// gives null, nothing is set.
void setTip(DialogRef dialog, int32_t itemId, const char* tip) {
  ItemRef item = 0;
  if (suite::admDialog->getItem(dialog, itemId, &item) == HOST_NO_ERR && item != 0) {
    suite::admItem->setTipString(item, tip);
  }
}

}  // namespace

// The thumbnail tips are set after the loop through a fresh lookup, because createItem does not
// keep the refs it made.
void createPaletteItems(DialogRef dialog) {
  for (const ItemSpec& spec : kItems) createItem(dialog, spec);
  setTip(dialog, kCurrentThumbnailItem, kCurrentTip);
  setTip(dialog, kInitialThumbnailItem, kInitialTip);
}

// Answers null before the palette exists, or when the host refused to make it. This lets every
// caller's null check cover both cases.
ItemRef paletteItem(int32_t itemId) {
  ItemRef item = 0;
  if (gGlobals == nullptr || gGlobals->paletteDialog == 0) return 0;
  if (suite::admDialog->getItem(gGlobals->paletteDialog, itemId, &item) != HOST_NO_ERR) return 0;
  return item;
}

// If getDialog fails, plugin stays null and is answered as null. The result of getPluginRef is not
// checked.
PluginRef pluginOfItem(ItemRef item) {
  DialogRef dialog = 0;
  PluginRef plugin = 0;
  if (suite::admItem->getDialog(item, &dialog) == HOST_NO_ERR) {
    suite::admDialog->getPluginRef(dialog, &plugin);
  }
  return plugin;
}

}  // namespace morvellan
