/*
 * Carries out user actions on palettes for tests and scripts. The actions are finding a palette,
 * showing or hiding it, clicking items, choosing menu entries, letting virtual time pass, and
 * painting or rendering its face. Clicks, visibility changes, timer firings and menu choices each
 * run under a Host::Operation. Problems a user could meet are thrown as UserActionError with a
 * readable message.
 */
#include "host/ui/palette_actions.h"

#include "host/core/host.h"
#include "host/export/picture_file.h"
#include "host/render/palette_renderer.h"
#include "host/ui/dialog_manager.h"
#include "host/ui/user_action_error.h"

namespace refhost {
namespace {

void requireVisible(const Dialog& palette, const char* what) {
  if (!palette.visible) {
    throw UserActionError("the palette '" + palette.name + "' is hidden: its " + what +
                          " cannot be reached");
  }
}

}  // namespace

Dialog* findPalette(Host& host, std::string_view name) {
  DialogManager& dialogs = host.dialogs();
  // An empty name means the first dialog still in floating_, in creation order, or null when none
  // is open.
  if (!name.empty()) return dialogs.findFloating(name);
  const auto all = dialogs.floating();
  return all.empty() ? nullptr : all.front();
}

Dialog& requirePalette(Host& host, std::string_view name) {
  Dialog* palette = findPalette(host, name);
  if (palette == nullptr) {
    throw UserActionError(name.empty() ? std::string("no palette is open")
                                       : "no palette named '" + std::string(name) + "'");
  }
  return *palette;
}

DialogItem& paletteItem(Dialog& palette, int32_t itemId) {
  DialogItem* item = palette.item(itemId);
  if (item == nullptr) {
    throw UserActionError("the palette '" + palette.name + "' has no item " +
                          std::to_string(itemId));
  }
  return *item;
}

void showPalette(Host& host, Dialog& palette) {
  Host::Operation operation(host);
  host.dialogs().setVisible(palette, true);
}

void hidePalette(Host& host, Dialog& palette) {
  Host::Operation operation(host);
  host.dialogs().setVisible(palette, false);
}

// Closing only hides the palette: it stays floating, can be shown again, and no destroy procedure
// runs.
void closePalette(Host& host, Dialog& palette) {
  hidePalette(host, palette);
}

void clickItem(Host& host, DialogItem& item, int32_t modifiers) {
  Host::Operation operation(host);
  host.dialogs().click(item, modifiers);
}

void clickItem(Host& host, Dialog& palette, int32_t itemId, int32_t modifiers) {
  clickItem(host, paletteItem(palette, itemId), modifiers);
}

void doubleClickItem(Host& host, DialogItem& item, int32_t modifiers) {
  Host::Operation operation(host);
  host.dialogs().doubleClick(item, modifiers);
}

void doubleClickItem(Host& host, Dialog& palette, int32_t itemId, int32_t modifiers) {
  doubleClickItem(host, paletteItem(palette, itemId), modifiers);
}

// Timers due by until fire one at a time, each under its own Operation, including timers that
// earlier procedures start within the window. The clock then lands on until. For example, at clock
// 1000, waiting 500 ms with timers due at 1200 and 1700 fires only the first, and the clock ends
// at 1500.
void waitFor(Host& host, uint64_t milliseconds) {
  DialogManager& dialogs = host.dialogs();
  const uint64_t until = dialogs.clock() + milliseconds;
  while (const DialogTimer* timer = dialogs.nextTimer(until)) {
    // The handle is copied out because fire frees the timer record.
    const TimerRef ref = timer->ref;
    Host::Operation operation(host);
    dialogs.fire(ref);
  }
  dialogs.advanceClock(until);
}

void choosePaletteMenu(Host& host, Dialog& palette, std::string_view text) {
  // The palette must be visible, and the first entry whose text matches exactly is chosen.
  requireVisible(palette, "menu");
  DialogItem& menuItem = paletteItem(palette, ADM_DIALOG_MENU_ITEM);
  for (const auto& entry : menuItem.list->entries) {
    if (entry->text == text) {
      Host::Operation operation(host);
      host.dialogs().choose(*entry);
      return;
    }
  }
  throw UserActionError("the menu of the palette '" + palette.name + "' has no entry '" +
                        std::string(text) + "'");
}

void paintPalette(Host& host, Dialog& palette) {
  // Every visible item is repainted, not only the invalidated ones, and this happens even while
  // the palette is hidden.
  host.dialogs().paint(palette);
}

void renderPalette(Host& host, Dialog& palette, const std::filesystem::path& file, double scale) {
  // The handle is taken before painting, so the palette can be checked afterwards without touching
  // the reference.
  const DialogRef ref = palette.ref;
  paintPalette(host, palette);
  // A draw procedure may have destroyed it.
  if (host.dialogs().dialog(ref) == nullptr) {
    throw UserActionError("the palette went away while it was painted");
  }
  writePictureFile(file, render::palettePng(palette, scale));
}

}  // namespace refhost
