// "ADM Dialog Suite", "ADM Item Suite" and "ADM Notifier Suite".
#include <algorithm>
#include <cstring>

#include "adm_dialog.h"
#include "adm_item.h"
#include "adm_notifier.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/not_served.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"
#include "host/ui/dialog_manager.h"

namespace refhost {
namespace {

Dialog& dialogOf(Host& host, DialogRef ref) {
  Dialog* dialog = host.dialogs().dialog(ref);
  if (dialog == nullptr) throw misuse("stale dialog");
  return *dialog;
}

DialogItem& itemOf(Host& host, ItemRef ref) {
  DialogItem* item = host.dialogs().item(ref);
  if (item == nullptr) throw misuse("stale item");
  return *item;
}

const CallSite kModal{ADM_DIALOG_SUITE_NAME, "modal"};
const CallSite kEndModal{ADM_DIALOG_SUITE_NAME, "endModal"};
const CallSite kSetSize{ADM_DIALOG_SUITE_NAME, "setSize"};
const CallSite kDialogPluginRef{ADM_DIALOG_SUITE_NAME, "getPluginRef"};
const CallSite kGetItem{ADM_DIALOG_SUITE_NAME, "getItem"};
const CallSite kGetUserData{ADM_DIALOG_SUITE_NAME, "getUserData"};

HostErr HOST_API modal(PluginRef plugin, const char* name, int32_t dialogId, int32_t style,
                       AdmDialogInitProc init, void* userData, int32_t /*options*/,
                       int32_t* itemHit) {
  return guardedCall(kModal, [&](Host& host) {
    if (host.plugins().find(plugin) == nullptr) throw misuse("stale plug-in");
    return host.dialogs().runModal(plugin, name, dialogId, style, init, userData, itemHit);
  });
}

HostErr HOST_API endModal(DialogRef dialog, int32_t itemId, HostBool cancelled) {
  return guardedCall(kEndModal, [&](Host& host) {
    dialogOf(host, dialog);
    return host.dialogs().endModal(dialog, itemId, cancelled != 0);
  });
}

HostErr HOST_API setSize(DialogRef dialog, int32_t width, int32_t height) {
  return guardedCall(kSetSize, [&](Host& host) {
    if (width < 0 || height < 0) return HOST_ERR_BAD_PARAMETER;
    Dialog& target = dialogOf(host, dialog);
    target.width = width;
    target.height = height;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getPluginRef(DialogRef dialog, PluginRef* plugin) {
  return guardedCall(kDialogPluginRef, [&](Host& host) {
    resultSlot(plugin) = dialogOf(host, dialog).plugin;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getItem(DialogRef dialog, int32_t itemId, ItemRef* item) {
  return guardedCall(kGetItem, [&](Host& host) {
    resultSlot(item) = 0;
    DialogItem* found = dialogOf(host, dialog).item(itemId);
    if (found == nullptr) return HOST_ERR_BAD_PARAMETER;
    *item = found->ref;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getUserData(DialogRef dialog, void** userData) {
  return guardedCall(kGetUserData, [&](Host& host) {
    resultSlot(userData) = dialogOf(host, dialog).userData;
    return HOST_NO_ERR;
  });
}

const AdmDialogSuite kDialogSuite{modal,       endModal,   setSize,    getPluginRef, getItem,
                                  getUserData, kNotServed, kNotServed, kNotServed,   kNotServed,
                                  kNotServed,  kNotServed, kNotServed};

const CallSite kCreateItem{ADM_ITEM_SUITE_NAME, "create"};
const CallSite kSetPictureId{ADM_ITEM_SUITE_NAME, "setPictureId"};
const CallSite kSetNotifyProc{ADM_ITEM_SUITE_NAME, "setNotifyProc"};
const CallSite kDefaultNotify{ADM_ITEM_SUITE_NAME, "defaultNotify"};
const CallSite kItemDialog{ADM_ITEM_SUITE_NAME, "getDialog"};
const CallSite kItemId{ADM_ITEM_SUITE_NAME, "getId"};
const CallSite kSetText{ADM_ITEM_SUITE_NAME, "setText"};
const CallSite kGetText{ADM_ITEM_SUITE_NAME, "getText"};

HostErr HOST_API createItem(DialogRef dialog, int32_t itemId, const char* itemType,
                            const HostPixelRect* rect, AdmItemInitProc init, void* userData,
                            int32_t /*options*/, ItemRef* item) {
  return guardedCall(kCreateItem, [&](Host& host) {
    if (rect == nullptr) throw misuse("no rectangle");
    dialogOf(host, dialog);
    return host.dialogs().createItem(dialog, itemId, itemType, *rect, init, userData, item);
  });
}

HostErr HOST_API setPictureId(ItemRef item, int32_t pictureId, const char* resourceName) {
  return guardedCall(kSetPictureId, [&](Host& host) {
    DialogItem& target = itemOf(host, item);
    const std::string name = resourceName != nullptr ? resourceName : "";
    // Negative numbers are the host's own pictures; the plug-in's must exist in its file.
    if (pictureId >= 0 && name.empty()) {
      Plugin* plugin = host.plugins().find(target.dialog->plugin);
      if (plugin == nullptr || (!plugin->resources.find(kBitmapResource, pictureId) &&
                                !plugin->resources.find(kIconResource, pictureId))) {
        return HOST_ERR_NO_RESOURCE;
      }
    }
    target.pictureId = pictureId;
    target.pictureName = name;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setNotifyProc(ItemRef item, AdmItemNotifyProc proc) {
  return guardedCall(kSetNotifyProc, [&](Host& host) {
    itemOf(host, item).notify = proc;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API defaultNotify(ItemRef item, AdmNotifierRef /*notifier*/) {
  return guardedCall(kDefaultNotify,
                     [&](Host& host) { return host.dialogs().defaultNotify(itemOf(host, item)); });
}

HostErr HOST_API getDialog(ItemRef item, DialogRef* dialog) {
  return guardedCall(kItemDialog, [&](Host& host) {
    resultSlot(dialog) = itemOf(host, item).dialog->ref;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getId(ItemRef item, int32_t* itemId) {
  return guardedCall(kItemId, [&](Host& host) {
    resultSlot(itemId) = itemOf(host, item).id;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setText(ItemRef item, const char* text) {
  return guardedCall(kSetText, [&](Host& host) {
    itemOf(host, item).text = requiredText(text, "text");
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getText(ItemRef item, char* buffer, int32_t size) {
  return guardedCall(kGetText, [&](Host& host) {
    copyOut(itemOf(host, item).text, buffer, size);
    return HOST_NO_ERR;
  });
}

const AdmItemSuite kItemSuite{
    createItem, setPictureId, setNotifyProc, defaultNotify, getDialog,  getId,      setText,
    getText,    kNotServed,   kNotServed,    kNotServed,    kNotServed, kNotServed, kNotServed,
    kNotServed, kNotServed,   kNotServed,    kNotServed,    kNotServed, kNotServed, kNotServed,
    kNotServed, kNotServed,   kNotServed,    kNotServed,    kNotServed, kNotServed, kNotServed};

const CallSite kIsNotifierType{ADM_NOTIFIER_SUITE_NAME, "isNotifierType"};
const CallSite kNotifierItem{ADM_NOTIFIER_SUITE_NAME, "getItem"};

const DialogManager::Notification& notificationOf(Host& host, AdmNotifierRef ref) {
  const auto* notification = host.dialogs().notification(ref);
  if (notification == nullptr) throw misuse("stale notification");
  return *notification;
}

HostBool HOST_API isNotifierType(AdmNotifierRef notifier, const char* type) {
  return guardedQuestion(kIsNotifierType, [&](Host& host) {
    return notificationOf(host, notifier).type == requiredText(type, "notifier type");
  });
}

HostErr HOST_API notifierItem(AdmNotifierRef notifier, ItemRef* item) {
  return guardedCall(kNotifierItem, [&](Host& host) {
    ItemRef& result = resultSlot(item);
    result = notificationOf(host, notifier).item;
    return HOST_NO_ERR;
  });
}

const AdmNotifierSuite kNotifierSuite{isNotifierType, notifierItem};

}  // namespace

void registerAdmDialogSuites(SuiteRegistry& registry) {
  registry.add(ADM_DIALOG_SUITE_NAME, ADM_DIALOG_SUITE_VERSION, &kDialogSuite);
  registry.add(ADM_ITEM_SUITE_NAME, ADM_ITEM_SUITE_VERSION, &kItemSuite);
  registry.add(ADM_NOTIFIER_SUITE_NAME, ADM_NOTIFIER_SUITE_VERSION, &kNotifierSuite);
}

}  // namespace refhost
