/*
 * Runs a plug-in's modal dialogs without a screen. build turns the dialog resource into a Dialog
 * and its items, converting dialog units to pixels and registering every object in the handle
 * tables. runModal calls the init procedure, records a snapshot in shown_, and lets play apply a
 * queued or awaited answer. The dialog is then destroyed: its handles are removed and the object
 * waits in retired_. Calls into plug-in code run under KeepAlive, because they may destroy what
 * the host still holds. notify passes notifications to the item's procedure, or to defaultNotify,
 * which closes the running dialog when a default or cancel push button is used.
 */
#include "host/ui/dialog_manager.h"

#include <cstring>

#include "host/plugins/dialog_resource.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/item_pictures.h"
#include "host_errors.h"

namespace refhost {
namespace {

// The result of a dialog that is still running after its answer and the simulated Enter, so the
// host closes it as if by its close box.
constexpr int32_t kClosedByHost = -1;

bool isPushButton(const std::string& type) {
  return type == ADM_TEXT_PUSH_BUTTON_TYPE || type == ADM_PICTURE_PUSH_BUTTON_TYPE;
}

// Only these five item types can be created by a plug-in; any other name is refused.
bool isKnownItemType(const char* type) {
  for (const char* known : {ADM_PICTURE_STATIC_TYPE, ADM_PICTURE_PUSH_BUTTON_TYPE,
                            ADM_TEXT_STATIC_TYPE, ADM_TEXT_PUSH_BUTTON_TYPE, ADM_TEXT_EDIT_TYPE}) {
    if (std::strcmp(type, known) == 0) return true;
  }
  return false;
}

}  // namespace

DialogManager::DialogManager(PluginManager& plugins, MisuseLog& misuses, HandleSpace& handles)
    : plugins_(plugins), misuses_(misuses), handleSpace_(handles) {}

DialogManager::~DialogManager() = default;

std::string DialogManager::pluginName(PluginRef plugin) const {
  const Plugin* owner = plugins_.find(plugin);
  return owner != nullptr ? owner->name : std::string();
}

void DialogManager::addItem(Dialog& dialog, std::unique_ptr<DialogItem> item) {
  // The back-pointer and the handle are set before the dialog takes ownership, so the item can be
  // reached by its ref from then on.
  item->dialog = &dialog;
  item->ref = items_.add(item.get());
  dialog.items.push_back(std::move(item));
}

std::unique_ptr<Dialog> DialogManager::build(const Plugin& plugin, int32_t resourceId) {
  // This may throw; runModal turns any exception into HOST_ERR_NO_RESOURCE.
  DialogResource resource = loadDialogResource(plugin.resources, resourceId);

  auto dialog = std::make_unique<Dialog>();
  dialog->plugin = plugin.ref;
  dialog->resourceId = resourceId;
  dialog->caption = resource.caption;
  // Integer arithmetic truncates. For example, a size of 100 by 50 units becomes 100*6/4 = 150 by
  // 50*13/8 = 81 pixels.
  dialog->width = resource.width * kBaseUnitX / 4;
  dialog->height = resource.height * kBaseUnitY / 8;
  // The dialog handle is registered before its items, so each item added later points at an
  // already reachable dialog.
  dialog->ref = dialogs_.add(dialog.get());
  for (const auto& source : resource.items) {
    auto item = std::make_unique<DialogItem>();
    item->id = source.id;
    item->type = source.typeName;
    item->rect = HostPixelRect{source.x * kBaseUnitX / 4, source.y * kBaseUnitY / 8,
                               (source.x + source.width) * kBaseUnitX / 4,
                               (source.y + source.height) * kBaseUnitY / 8};
    item->text = source.text;
    item->pictureId = source.pictureId;
    // A resource may name a picture the application has and the host lacks (a system icon):
    // the item then shows none.
    try {
      item->picture = loadItemPicture(&plugin.resources, source.pictureId, {});
    } catch (const ResourceError&) {
    }
    item->isDefault = source.isDefault;
    addItem(*dialog, std::move(item));
  }
  return dialog;
}

void DialogManager::destroy(std::unique_ptr<Dialog> dialog) {
  // Handles go away at once, but the object stays in retired_ until the outermost KeepAlive scope
  // ends, so loops further up that still hold it keep working.
  KeepAlive keep(*this);
  forget(*dialog);
  retired_.push_back(std::move(dialog));
}

void DialogManager::forget(Dialog& dialog) {
  // Marked first, then list entries, timers and item handles are removed, and the dialog's own
  // handle goes last.
  dialog.destroying = true;
  for (const auto& item : dialog.items) {
    if (item->list) {
      clearEntries(*item->list);
      lists_.remove(item->list->ref);
    }
    dropTimersOf(item->ref);
    items_.remove(item->ref);
  }
  dialogs_.remove(dialog.ref);
}

// The snapshot is taken after the init procedure, so it records the texts and items as init left
// them.
ShownDialog DialogManager::snapshot(const Dialog& dialog) const {
  ShownDialog record;
  record.plugin = pluginName(dialog.plugin);
  record.name = dialog.name;
  record.resourceId = dialog.resourceId;
  record.caption = dialog.caption;
  record.width = dialog.width;
  record.height = dialog.height;
  for (const auto& item : dialog.items) {
    record.items.push_back({item->id, item->type, item->text, item->pictureId});
  }
  return record;
}

HostErr DialogManager::runModal(PluginRef pluginRef, const char* name, int32_t resourceId,
                                int32_t style, AdmDialogInitProc init, void* userData,
                                int32_t* itemHit) {
  if (itemHit != nullptr) *itemHit = 0;
  Plugin* plugin = plugins_.find(pluginRef);
  if (plugin == nullptr) return HOST_ERR_BAD_PARAMETER;
  std::unique_ptr<Dialog> dialog;
  try {
    dialog = build(*plugin, resourceId);
  } catch (const std::exception&) {
    return HOST_ERR_NO_RESOURCE;
  }
  dialog->name = name != nullptr ? name : "";
  dialog->style = style;
  dialog->userData = userData;
  dialog->running = true;

  KeepAlive keep(*this);
  HostErr initResult = HOST_NO_ERR;
  if (init != nullptr) {
    // The handle is copied out so the lambda does not reach through the unique_ptr.
    const DialogRef ref = dialog->ref;
    callProcedure(plugin->ref, "ADM Dialog Suite.modal",
                  "the init procedure of dialog '" + dialog->name + "'",
                  [&] { initResult = init(ref); });
  }
  // A failing init destroys the dialog without recording it in shown_, and its error code is
  // returned as is.
  if (initResult != HOST_NO_ERR) {
    destroy(std::move(dialog));
    return initResult;
  }

  // The record is played as a copy and written back by index, because procedures called during
  // play may append to shown_ and move its elements, which would leave a reference dangling.
  shown_.push_back(snapshot(*dialog));
  const size_t recordIndex = shown_.size() - 1;
  ShownDialog record = shown_[recordIndex];
  play(*dialog, record);
  record.result = dialog->result;
  shown_[recordIndex] = std::move(record);

  if (itemHit != nullptr) *itemHit = dialog->result;
  destroy(std::move(dialog));
  return HOST_NO_ERR;
}

void DialogManager::play(Dialog& dialog, ShownDialog& record) {
  std::optional<ModalAnswer> answer;
  // A queued answer is used before the waiter is asked; with neither, the dialog goes straight to
  // the Enter step below.
  if (!answers_.empty()) {
    answer = std::move(answers_.front());
    answers_.pop_front();
  } else if (modalWaiter_) {
    answer = modalWaiter_(dialog);
  }
  if (answer) {
    // Set for an answer from the waiter as well as for one from the queue.
    record.answeredByQueue = true;
    for (const ModalStep& step : answer->steps) {
      // The first step that comes after the dialog has closed is logged, and the steps left after
      // it are dropped.
      if (!dialog.running) {
        record.problems.push_back("a step came after the dialog had closed");
        break;
      }
      // Dismiss ends the dialog with the cancel item as its result and cancelled set to true.
      if (step.kind == ModalStep::Kind::Dismiss) {
        endModal(dialog.ref, ADM_CANCEL_ITEM, true);
        continue;
      }
      DialogItem* target = dialog.item(step.item);
      if (target == nullptr) {
        // A step naming an unknown item is logged and skipped, and the steps after it still run.
        record.problems.push_back("no item " + std::to_string(step.item));
        continue;
      }
      // A field takes no more than it holds, as a person finds when typing into it.
      if (step.kind == ModalStep::Kind::Type) target->text = limitedText(*target, step.text);
      // Every step except Dismiss notifies its item; only a Type step changes the text first.
      notify(*target, ADM_USER_CHANGED_NOTIFIER);
    }
  }
  // Left open: the user presses Enter, which works the default item; a dialog that stays open
  // after that is closed by the host, as by its close box.
  if (dialog.running) {
    // With no notify procedure, this reaches defaultNotify, which closes the dialog when the
    // default item is a push button.
    if (DialogItem* defaultItem = dialog.item(ADM_DEFAULT_ITEM)) {
      notify(*defaultItem, ADM_USER_CHANGED_NOTIFIER);
    }
  }
  if (dialog.running) {
    // A dialog left open counts as a problem only when an answer was played; with no answer, the
    // host closing it is the expected default.
    if (record.answeredByQueue) record.problems.push_back("the dialog was left open");
    dialog.running = false;
    dialog.cancelled = true;
    dialog.result = kClosedByHost;
  }
}

HostErr DialogManager::endModal(DialogRef ref, int32_t itemId, bool cancelled) {
  Dialog* target = dialog(ref);
  // Only a running dialog can be ended, so a second end is refused and the first result stands.
  if (target == nullptr || !target->running) return HOST_ERR_BAD_PARAMETER;
  target->running = false;
  target->result = itemId;
  target->cancelled = cancelled;
  return HOST_NO_ERR;
}

HostErr DialogManager::createItem(DialogRef dialogRef, int32_t itemId, const char* type,
                                  const HostPixelRect& rect, AdmItemInitProc init, void* userData,
                                  ItemRef* itemOut) {
  if (itemOut != nullptr) *itemOut = 0;
  Dialog* target = dialog(dialogRef);
  if (target == nullptr || type == nullptr || !isKnownItemType(type)) {
    return HOST_ERR_BAD_PARAMETER;
  }
  // Equal edges, a zero-size item, are allowed; only inverted edges are refused.
  if (rect.right < rect.left || rect.bottom < rect.top) return HOST_ERR_BAD_PARAMETER;
  // Nonzero ids must be unique, while any number of items may share id 0, which Dialog::item never
  // finds.
  if (itemId != 0 && target->item(itemId) != nullptr) return HOST_ERR_BAD_PARAMETER;
  auto item = std::make_unique<DialogItem>();
  item->id = itemId;
  item->type = type;
  item->rect = rect;
  item->userData = userData;
  DialogItem* created = item.get();
  // Registered before init runs, so the init procedure can already reach the item by its ref.
  addItem(*target, std::move(item));
  if (init != nullptr) {
    KeepAlive keep(*this);
    HostErr result = HOST_NO_ERR;
    const ItemRef ref = created->ref;
    callProcedure(target->plugin, "ADM Item Suite.create",
                  "the init procedure of item " + std::to_string(itemId),
                  [&] { result = init(ref); });
    // A failing init returns its own error, and *itemOut stays 0.
    if (result != HOST_NO_ERR) return result;
    // The init procedure may have destroyed the dialog, item and all.
    if (items_.find(ref) == nullptr) return HOST_ERR_BAD_PARAMETER;
  }
  if (itemOut != nullptr) *itemOut = created->ref;
  return HOST_NO_ERR;
}

void DialogManager::notify(DialogItem& item, const char* notifierType) {
  if (item.notify == nullptr) {
    defaultNotify(item);
    return;
  }
  KeepAlive keep(*this);
  Notification notification{notifierType, item.ref};
  // The notification handle exists only while the procedure runs, so the plug-in can look it up
  // through notification(ref) only during that call.
  const AdmNotifierRef ref = notifications_.add(&notification);
  // The procedure and ref are copied because the procedure may destroy the item, leaving item
  // dangling.
  const AdmItemNotifyProc proc = item.notify;
  const ItemRef itemRef = item.ref;
  callProcedure(item.dialog->plugin, "ADM Item Suite.setNotifyProc",
                "the notify procedure of item " + std::to_string(item.id),
                [&] { proc(itemRef, ref); });
  notifications_.remove(ref);
}

HostErr DialogManager::defaultNotify(DialogItem& item) {
  Dialog& owner = *item.dialog;
  // For example, a push button with id ADM_DEFAULT_ITEM ends the dialog with that id and cancelled
  // false, and ADM_CANCEL_ITEM ends it with cancelled true.
  if (owner.running && isPushButton(item.type) &&
      (item.id == ADM_DEFAULT_ITEM || item.id == ADM_CANCEL_ITEM || item.isDefault)) {
    return endModal(owner.ref, item.id, item.id == ADM_CANCEL_ITEM);
  }
  return HOST_NO_ERR;
}

void DialogManager::recordAlert(PluginRef plugin, const std::string& text) {
  // The alert is added to shown_ directly as a two-item record, OK and its text, without building
  // a Dialog.
  ShownDialog record;
  record.kind = ShownDialog::Kind::Alert;
  record.plugin = pluginName(plugin);
  record.name = "Alert";
  record.items.push_back({1, ADM_TEXT_PUSH_BUTTON_TYPE, "OK", 0});
  record.items.push_back({2, ADM_TEXT_STATIC_TYPE, text, 0});
  // An alert offers nothing but OK: it never takes a queued answer meant for a dialog.
  record.result = ADM_DEFAULT_ITEM;
  shown_.push_back(std::move(record));
}

}  // namespace refhost
