// The host's model of a dialog window and its items. Headless: nothing is drawn on a screen,
// but every item keeps the state a person would see.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "adm_types.h"

namespace refhost {

struct Dialog;

struct DialogItem {
  ItemRef ref = 0;
  Dialog* dialog = nullptr;
  int32_t id = 0;  // 0 for items without a number of their own (a decorative icon)
  std::string type;
  HostPixelRect rect{};
  std::string text;
  int32_t pictureId = 0;
  std::string pictureName;
  bool isDefault = false;
  bool enabled = true;
  bool visible = true;
  AdmItemNotifyProc notify = nullptr;
  void* userData = nullptr;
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

  DialogItem* item(int32_t id) const {
    for (const auto& entry : items) {
      if (entry->id == id && id != 0) return entry.get();
    }
    return nullptr;
  }
};

}  // namespace refhost
