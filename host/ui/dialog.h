// The host's model of a dialog window and its items. Headless: nothing is drawn on a screen,
// but every item keeps the state a person would see.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adm_types.h"
#include "host/render/image.h"
#include "host/ui/dialog_menu.h"
#include "host/ui/display_list.h"

namespace refhost {

struct Dialog;

// The action mask bit of a released mouse button; with ADM_ACTION_BUTTON_DOWN, what an item
// tracks until its plug-in says otherwise.
inline constexpr uint32_t kActionButtonUp = 0x8;
inline constexpr uint32_t kDefaultActionMask = ADM_ACTION_BUTTON_DOWN | kActionButtonUp;

// The type name the host gives a floating dialog's own menu item.
inline constexpr const char* kDialogMenuItemType = "Dialog Menu";

struct DialogItem {
  ItemRef ref = 0;
  Dialog* dialog = nullptr;
  int32_t id = 0;  // 0 for items without a number of their own (a decorative icon)
  std::string type;
  HostPixelRect rect{};
  std::string text;
  int32_t maxTextLength = -1;  // characters; -1: no limit
  int32_t pictureId = 0;
  std::string pictureName;
  ImagePtr picture;  // what pictureId or pictureName shows; null for none
  int32_t disabledPictureId = 0;
  std::string disabledPictureName;
  ImagePtr disabledPicture;
  std::string tip;
  bool tipEnabled = true;
  bool isDefault = false;
  bool enabled = true;
  bool visible = true;
  int32_t style = 0;
  uint32_t mask = kDefaultActionMask;
  AdmItemNotifyProc notify = nullptr;
  AdmItemTrackProc track = nullptr;
  AdmItemDrawProc draw = nullptr;
  void* userData = nullptr;
  std::unique_ptr<MenuList> list;  // the dialog's menu item only

  // Painting: what the last painting drew, whether the item waits to be painted again, and how
  // often it was painted and asked to be.
  DisplayList drawn;
  bool needsPaint = true;
  int paints = 0;
  int invalidations = 0;

  HostPixelRect localRect() const {
    return HostPixelRect{0, 0, rect.right - rect.left, rect.bottom - rect.top};
  }
  // The texts the last painting wrote, in order.
  std::vector<std::string> drawnTexts() const {
    std::vector<std::string> texts;
    for (const DrawOp& op : drawn) {
      if (op.kind == DrawOp::Kind::Text) texts.push_back(op.text);
    }
    return texts;
  }
};

struct Dialog {
  DialogRef ref = 0;
  PluginRef plugin = 0;
  std::string name;
  int32_t resourceId = 0;
  int32_t style = 0;
  std::string caption;
  int32_t width = 0;
  int32_t height = 0;
  void* userData = nullptr;
  std::vector<std::unique_ptr<DialogItem>> items;

  bool running = false;  // a modal dialog waiting for the user
  int32_t result = 0;
  bool cancelled = false;

  // Floating dialogs: hidden until shown, placed at (left, top) on the screen, docked into a
  // named group at a position code (an empty name: in no group).
  bool floating = false;
  bool visible = false;
  int32_t left = 0;
  int32_t top = 0;
  AdmDialogDestroyProc destroyProc = nullptr;
  std::string dockGroup;
  int32_t dockCode = 0;
  bool destroying = false;  // its destroy procedure runs, or it is gone

  DialogItem* item(int32_t id) const {
    for (const auto& entry : items) {
      if (entry->id == id && id != 0) return entry.get();
    }
    return nullptr;
  }
  HostPixelRect bounds() const { return HostPixelRect{left, top, left + width, top + height}; }
};

// The text cut to what the item holds, whole characters only.
std::string limitedText(const DialogItem& item, std::string_view text);

}  // namespace refhost
