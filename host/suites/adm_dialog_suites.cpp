// "ADM Dialog Suite" and "ADM Notifier Suite".
#include "adm_dialog.h"
#include "adm_notifier.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kModal{ADM_DIALOG_SUITE_NAME, "modal"};
const CallSite kEndModal{ADM_DIALOG_SUITE_NAME, "endModal"};
const CallSite kSetSize{ADM_DIALOG_SUITE_NAME, "setSize"};
const CallSite kSetTitle{ADM_DIALOG_SUITE_NAME, "setText"};
const CallSite kDialogPluginRef{ADM_DIALOG_SUITE_NAME, "getPluginRef"};
const CallSite kGetItem{ADM_DIALOG_SUITE_NAME, "getItem"};
const CallSite kGetUserData{ADM_DIALOG_SUITE_NAME, "getUserData"};
const CallSite kCreate{ADM_DIALOG_SUITE_NAME, "create"};
const CallSite kDestroy{ADM_DIALOG_SUITE_NAME, "destroy"};
const CallSite kSetDestroyProc{ADM_DIALOG_SUITE_NAME, "setDestroyProc"};
const CallSite kShow{ADM_DIALOG_SUITE_NAME, "show"};
const CallSite kIsVisible{ADM_DIALOG_SUITE_NAME, "isVisible"};
const CallSite kGetBoundsRect{ADM_DIALOG_SUITE_NAME, "getBoundsRect"};
const CallSite kSetBoundsRect{ADM_DIALOG_SUITE_NAME, "setBoundsRect"};

// Turns a stale plug-in reference into a misuse error, so the suite functions below never touch a
// null plug-in.
Plugin& pluginOf(Host& host, PluginRef ref) {
  Plugin* plugin = host.plugins().find(ref);
  if (plugin == nullptr) throw misuse("stale plug-in");
  return *plugin;
}

HostErr HOST_API modal(PluginRef plugin, const char* name, int32_t dialogId, int32_t style,
                       AdmDialogInitProc init, void* userData, int32_t /*options*/,
                       int32_t* itemHit) {
  return guardedCall(kModal, [&](Host& host) {
    // Called only to reject a stale plug-in; runModal still takes the raw reference.
    pluginOf(host, plugin);
    return host.dialogs().runModal(plugin, name, dialogId, style, init, userData, itemHit);
  });
}

HostErr HOST_API endModal(DialogRef dialog, int32_t itemId, HostBool cancelled) {
  return guardedCall(kEndModal, [&](Host& host) {
    // Looked up only so that a stale dialog is refused before the dialog manager sees it.
    dialogOf(host, dialog);
    return host.dialogs().endModal(dialog, itemId, cancelled != 0);
  });
}

HostErr HOST_API setSize(DialogRef dialog, int32_t width, int32_t height) {
  return guardedCall(kSetSize, [&](Host& host) {
    // The size check comes before the dialog lookup. A negative size on a stale dialog therefore
    // returns a bad parameter rather than a misuse.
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
    // Zeroed first so that an unknown item leaves the caller holding 0.
    resultSlot(item) = 0;
    DialogItem* found = dialogOf(host, dialog).item(itemId);
    // An unknown item id is a bad parameter, not a misuse, and the output stays 0.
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

HostErr HOST_API create(PluginRef plugin, const char* name, int32_t dialogId, int32_t style,
                        AdmDialogInitProc init, void* userData, int32_t /*options*/,
                        DialogRef* dialog) {
  return guardedCall(kCreate, [&](Host& host) {
    DialogRef& created = resultSlot(dialog);
    // Zeroed before any check, so a failed create leaves the caller's handle at 0.
    created = 0;
    Plugin& owner = pluginOf(host, plugin);
    // Only the tabbed floating style is accepted here; other styles go through modal.
    if (style != ADM_TABBED_FLOATING_STYLE) throw misuse("not the floating dialog style");
    return host.dialogs().createFloating(owner, name, dialogId, init, userData, &created);
  });
}

HostErr HOST_API destroy(DialogRef dialog) {
  return guardedCall(kDestroy, [&](Host& host) {
    host.dialogs().destroyFloating(floatingDialogOf(host, dialog));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setDestroyProc(DialogRef dialog, AdmDialogDestroyProc proc) {
  return guardedCall(kSetDestroyProc, [&](Host& host) {
    dialogOf(host, dialog).destroyProc = proc;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API show(DialogRef dialog, HostBool visible) {
  return guardedCall(kShow, [&](Host& host) {
    // Showing goes through the dialog manager, while isVisible below reads the dialog's visible
    // field directly.
    host.dialogs().setVisible(dialogOf(host, dialog), visible != 0);
    return HOST_NO_ERR;
  });
}

HostBool HOST_API isVisible(DialogRef dialog) {
  return guardedQuestion(kIsVisible, [&](Host& host) { return dialogOf(host, dialog).visible; });
}

HostErr HOST_API getBoundsRect(DialogRef dialog, HostPixelRect* rect) {
  return guardedCall(kGetBoundsRect, [&](Host& host) {
    // The output slot is taken before the dialog lookup, so a bad output pointer is caught even
    // when the dialog is stale.
    HostPixelRect& result = resultSlot(rect);
    result = dialogOf(host, dialog).bounds();
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setBoundsRect(DialogRef dialog, const HostPixelRect* rect) {
  return guardedCall(kSetBoundsRect, [&](Host& host) {
    Dialog& target = dialogOf(host, dialog);
    const HostPixelRect& bounds = rectangleOf(rect);
    target.left = bounds.left;
    target.top = bounds.top;
    // Edges become a size: left 10 and right 110 give a width of 100.
    target.width = bounds.right - bounds.left;
    target.height = bounds.bottom - bounds.top;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setTitle(DialogRef dialog, const char* title) {
  // Failures here are reported under the call site named setText.
  return guardedCall(kSetTitle, [&](Host& host) {
    // A null title is a misuse, raised through requiredText.
    dialogOf(host, dialog).caption = requiredText(title, "title");
    return HOST_NO_ERR;
  });
}

// The slots are filled in declaration order, so this list must match the fields of AdmDialogSuite,
// with setTitle last.
const AdmDialogSuite kDialogSuite{
    modal,   endModal,       setSize, getPluginRef, getItem,       getUserData,   create,
    destroy, setDestroyProc, show,    isVisible,    getBoundsRect, setBoundsRect, setTitle};

const CallSite kIsNotifierType{ADM_NOTIFIER_SUITE_NAME, "isNotifierType"};
const CallSite kNotifierItem{ADM_NOTIFIER_SUITE_NAME, "getItem"};

// Turns a stale notifier reference into a misuse error instead of a null dereference.
const DialogManager::Notification& notificationOf(Host& host, AdmNotifierRef ref) {
  const auto* notification = host.dialogs().notification(ref);
  if (notification == nullptr) throw misuse("stale notification");
  return *notification;
}

HostBool HOST_API isNotifierType(AdmNotifierRef notifier, const char* type) {
  return guardedQuestion(kIsNotifierType, [&](Host& host) {
    // An exact comparison of the whole type text; a null type is a misuse.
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
  // Both suites are registered under their own names and versions in one call.
  registry.add(ADM_DIALOG_SUITE_NAME, ADM_DIALOG_SUITE_VERSION, &kDialogSuite);
  registry.add(ADM_NOTIFIER_SUITE_NAME, ADM_NOTIFIER_SUITE_VERSION, &kNotifierSuite);
}

}  // namespace refhost
