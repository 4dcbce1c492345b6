// Runs dialogs for plug-ins without a screen: builds them from the plug-in's resources, calls
// the plug-in's procedures, plays the queued answers of the "user" and records every dialog
// shown with its texts.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "adm_types.h"
#include "host/core/handle_table.h"
#include "host/ui/dialog.h"
#include "host/ui/modal_answer.h"

namespace refhost {

class PluginManager;
struct Plugin;

class DialogManager {
 public:
  explicit DialogManager(PluginManager& plugins);
  DialogManager(const DialogManager&) = delete;
  DialogManager& operator=(const DialogManager&) = delete;
  ~DialogManager();

  // Dialog units of the resources' font become pixels at these ratios (numerator / 4 across,
  // numerator / 8 down), those of an 8-point sans-serif font.
  static constexpr int kBaseUnitX = 6;
  static constexpr int kBaseUnitY = 13;

  HostErr runModal(PluginRef plugin, const char* name, int32_t resourceId, int32_t style,
                   AdmDialogInitProc init, void* userData, int32_t* itemHit);
  HostErr endModal(DialogRef ref, int32_t itemId, bool cancelled);

  HostErr createItem(DialogRef dialog, int32_t itemId, const char* type, const HostPixelRect& rect,
                     AdmItemInitProc init, void* userData, ItemRef* item);

  // Delivers a notification of that type to the item's procedure (or its default handling).
  void notify(DialogItem& item, const char* notifierType);
  HostErr defaultNotify(DialogItem& item);

  Dialog* dialog(DialogRef ref) const { return dialogs_.find(ref); }
  DialogItem* item(ItemRef ref) const { return items_.find(ref); }
  struct Notification {
    std::string type;
    ItemRef item = 0;
  };
  const Notification* notification(AdmNotifierRef ref) const { return notifications_.find(ref); }

  // Records a message alert (shown by the basic suite) as the user saw it.
  void recordAlert(PluginRef plugin, const std::string& text);

  void queueAnswer(ModalAnswer answer) { answers_.push_back(std::move(answer)); }
  size_t pendingAnswers() const { return answers_.size(); }
  void clearAnswers() { answers_.clear(); }

  const std::vector<ShownDialog>& shown() const { return shown_; }
  void clearShown() { shown_.clear(); }

 private:
  std::unique_ptr<Dialog> build(const Plugin& plugin, int32_t resourceId);
  void addItem(Dialog& dialog, std::unique_ptr<DialogItem> item);
  void destroy(std::unique_ptr<Dialog> dialog);
  void play(Dialog& dialog, ShownDialog& record);
  ShownDialog snapshot(const Dialog& dialog) const;
  std::string pluginName(PluginRef plugin) const;

  PluginManager& plugins_;
  HandleTable<Dialog> dialogs_{HandleKind::Dialog};
  HandleTable<DialogItem> items_{HandleKind::Item};
  HandleTable<Notification> notifications_{HandleKind::AdmNotifier};
  std::deque<ModalAnswer> answers_;
  std::vector<ShownDialog> shown_;
};

}  // namespace refhost
