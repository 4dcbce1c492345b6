// What a person does with floating dialogs (palettes), for tests and the shell. Every action is
// one operation of the application, after which the host paints what was invalidated. Actions
// the application would not allow (a click on a disabled item, a palette that is not there)
// throw UserActionError.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

#include "host/ui/dialog.h"

namespace refhost {

class Host;

// The first floating dialog created, or the one of that name; null when there is none.
Dialog* findPalette(Host& host, std::string_view name = {});
// The same, or UserActionError.
Dialog& requirePalette(Host& host, std::string_view name = {});
// The palette's item of that number, or UserActionError.
DialogItem& paletteItem(Dialog& palette, int32_t itemId);

void showPalette(Host& host, Dialog& palette);
void hidePalette(Host& host, Dialog& palette);
// The close box: hides the palette, as the application does with a floating palette. The
// plug-in sees it only through the dialog's visibility.
void closePalette(Host& host, Dialog& palette);

// A click with the modifier keys held (ADM_MODIFIER_... bits): refused when the palette or the
// item is hidden or the item disabled; otherwise the item's track procedure sees the press and
// the release, and a completed click notifies the item ("ADM User Changed Notifier").
void clickItem(Host& host, DialogItem& item, int32_t modifiers = 0);
void clickItem(Host& host, Dialog& palette, int32_t itemId, int32_t modifiers = 0);
// A double click: two clicks in one action; the second press aborts the timers the first click
// started that asked for it.
void doubleClickItem(Host& host, DialogItem& item, int32_t modifiers = 0);
void doubleClickItem(Host& host, Dialog& palette, int32_t itemId, int32_t modifiers = 0);

// Time passes on the host's virtual clock: the timers due meanwhile run out in order, each as
// an operation of its own.
void waitFor(Host& host, uint64_t milliseconds);

// Chooses the entry of the palette's menu that has the text: it becomes the list's active entry
// and the menu item (ADM_DIALOG_MENU_ITEM) is notified. Refused when the palette is hidden or
// no entry has the text.
void choosePaletteMenu(Host& host, Dialog& palette, std::string_view text);

// Paints every visible item now, as a person looking at the palette sees it.
void paintPalette(Host& host, Dialog& palette);

// Paints the palette and writes it as a PNG picture, scale pixels a pixel (1 to 8).
// std::runtime_error when the picture cannot be made or written.
void renderPalette(Host& host, Dialog& palette, const std::filesystem::path& file,
                   double scale = 1);

}  // namespace refhost
