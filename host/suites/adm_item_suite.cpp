// "ADM Item Suite": the items of modal and floating dialogs.
#include "adm_item.h"
#include "host/plugins/plugin_manager.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"
#include "host/ui/item_pictures.h"

namespace refhost {
namespace {

// Implements the item calls of the dialog manager. Each function resolves its item handle through
// itemOf and then reads or changes fields of the DialogItem. Creation, default notify, track and
// draw, invalidation and timers are left to host.dialogs(). Changes that alter what an item shows
// set needsPaint so it is repainted later; changes to notify and track procs, tips, style and mask
// do not. Pictures are loaded from the resources of the plug-in that owns the item's dialog, and
// the functions are collected into kItemSuite and published by registerAdmItemSuite.
const CallSite kCreateItem{ADM_ITEM_SUITE_NAME, "create"};
const CallSite kSetPictureId{ADM_ITEM_SUITE_NAME, "setPictureId"};
const CallSite kSetNotifyProc{ADM_ITEM_SUITE_NAME, "setNotifyProc"};
const CallSite kDefaultNotify{ADM_ITEM_SUITE_NAME, "defaultNotify"};
const CallSite kItemDialog{ADM_ITEM_SUITE_NAME, "getDialog"};
const CallSite kItemId{ADM_ITEM_SUITE_NAME, "getId"};
const CallSite kSetText{ADM_ITEM_SUITE_NAME, "setText"};
const CallSite kGetText{ADM_ITEM_SUITE_NAME, "getText"};
const CallSite kSetDisabledPictureId{ADM_ITEM_SUITE_NAME, "setDisabledPictureId"};
const CallSite kSetTrackProc{ADM_ITEM_SUITE_NAME, "setTrackProc"};
const CallSite kDefaultTrack{ADM_ITEM_SUITE_NAME, "defaultTrack"};
const CallSite kSetDrawProc{ADM_ITEM_SUITE_NAME, "setDrawProc"};
const CallSite kDefaultDraw{ADM_ITEM_SUITE_NAME, "defaultDraw"};
const CallSite kSetTipString{ADM_ITEM_SUITE_NAME, "setTipString"};
const CallSite kGetTipString{ADM_ITEM_SUITE_NAME, "getTipString"};
const CallSite kEnableTip{ADM_ITEM_SUITE_NAME, "enableTip"};
const CallSite kEnable{ADM_ITEM_SUITE_NAME, "enable"};
const CallSite kIsEnabled{ADM_ITEM_SUITE_NAME, "isEnabled"};
const CallSite kShow{ADM_ITEM_SUITE_NAME, "show"};
const CallSite kIsVisible{ADM_ITEM_SUITE_NAME, "isVisible"};
const CallSite kSetItemStyle{ADM_ITEM_SUITE_NAME, "setItemStyle"};
const CallSite kGetItemStyle{ADM_ITEM_SUITE_NAME, "getItemStyle"};
const CallSite kSetMask{ADM_ITEM_SUITE_NAME, "setMask"};
const CallSite kGetMask{ADM_ITEM_SUITE_NAME, "getMask"};
const CallSite kInvalidate{ADM_ITEM_SUITE_NAME, "invalidate"};
const CallSite kGetBoundsRect{ADM_ITEM_SUITE_NAME, "getBoundsRect"};
const CallSite kGetLocalRect{ADM_ITEM_SUITE_NAME, "getLocalRect"};
const CallSite kGetList{ADM_ITEM_SUITE_NAME, "getList"};
const CallSite kCreateTimer{ADM_ITEM_SUITE_NAME, "createTimer"};
const CallSite kAbortTimer{ADM_ITEM_SUITE_NAME, "abortTimer"};
const CallSite kSetMaxTextLength{ADM_ITEM_SUITE_NAME, "setMaxTextLength"};

HostErr HOST_API createItem(DialogRef dialog, int32_t itemId, const char* itemType,
                            const HostPixelRect* rect, AdmItemInitProc init, void* userData,
                            int32_t /*options*/, ItemRef* item) {
  return guardedCall(kCreateItem, [&](Host& host) {
    // Only a null rectangle is refused here; unlike rectangleOf, an inverted one is passed on. The
    // dialog is resolved only so that a stale handle becomes a misuse, and the options argument is
    // ignored.
    if (rect == nullptr) throw misuse("no rectangle");
    dialogOf(host, dialog);
    return host.dialogs().createItem(dialog, itemId, itemType, *rect, init, userData, item);
  });
}

// The picture a call names for the item, or '!Rsc' when there is no such picture.
ImagePtr pictureFor(Host& host, const DialogItem& item, int32_t pictureId,
                    const std::string& name) {
  // If the dialog's plug-in is no longer found, null resources are passed to loadItemPicture. A
  // ResourceError is rethrown as HOST_ERR_NO_RESOURCE.
  const Plugin* plugin = host.plugins().find(item.dialog->plugin);
  try {
    return loadItemPicture(plugin != nullptr ? &plugin->resources : nullptr, pictureId, name);
  } catch (const ResourceError& error) {
    throw HostError(HOST_ERR_NO_RESOURCE, error.what());
  }
}

HostErr HOST_API setPictureId(ItemRef item, int32_t pictureId, const char* resourceName) {
  return guardedCall(kSetPictureId, [&](Host& host) {
    DialogItem& target = itemOf(host, item);
    const std::string name = resourceName != nullptr ? resourceName : "";
    // The picture is loaded before any field changes, so a failed load leaves the picture, id and
    // name as they were.
    target.picture = pictureFor(host, target, pictureId, name);
    target.pictureId = pictureId;
    target.pictureName = name;
    target.needsPaint = true;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setDisabledPictureId(ItemRef item, int32_t pictureId, const char* resourceName) {
  return guardedCall(kSetDisabledPictureId, [&](Host& host) {
    DialogItem& target = itemOf(host, item);
    const std::string name = resourceName != nullptr ? resourceName : "";
    // As in setPictureId, loading first means a failed call leaves all the disabled-picture fields
    // unchanged.
    target.disabledPicture = pictureFor(host, target, pictureId, name);
    target.disabledPictureId = pictureId;
    target.disabledPictureName = name;
    target.needsPaint = true;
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
  // The notifier handle is ignored; the result is whatever the dialog manager's default handling
  // returns.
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
    DialogItem& target = itemOf(host, item);
    // requiredText refuses a missing string, and limitedText applies the item's maxTextLength
    // before the text is stored.
    target.text = limitedText(target, requiredText(text, "text"));
    target.needsPaint = true;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getText(ItemRef item, char* buffer, int32_t size) {
  return guardedCall(kGetText, [&](Host& host) {
    copyOut(itemOf(host, item).text, buffer, size);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setTrackProc(ItemRef item, AdmItemTrackProc proc) {
  return guardedCall(kSetTrackProc, [&](Host& host) {
    itemOf(host, item).track = proc;
    return HOST_NO_ERR;
  });
}

HostBool HOST_API defaultTrack(ItemRef item, TrackerRef tracker) {
  return guardedQuestion(kDefaultTrack, [&](Host& host) {
    const DialogItem& target = itemOf(host, item);
    // Both handles are checked, and the tracker is live only during one call of a track procedure.
    return host.dialogs().defaultTrack(target, trackerOf(host, tracker));
  });
}

HostErr HOST_API setDrawProc(ItemRef item, AdmItemDrawProc proc) {
  return guardedCall(kSetDrawProc, [&](Host& host) {
    DialogItem& target = itemOf(host, item);
    target.draw = proc;
    target.needsPaint = true;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API defaultDraw(ItemRef item, DrawerRef drawer) {
  return guardedCall(kDefaultDraw, [&](Host& host) {
    const DialogItem& target = itemOf(host, item);
    // A drawer exists only during a draw procedure, so default drawing can be requested only from
    // inside one.
    host.dialogs().defaultDraw(target, drawerOf(host, drawer));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setTipString(ItemRef item, const char* tip) {
  return guardedCall(kSetTipString, [&](Host& host) {
    itemOf(host, item).tip = requiredText(tip, "tooltip");
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getTipString(ItemRef item, char* buffer, int32_t size) {
  return guardedCall(kGetTipString, [&](Host& host) {
    copyOut(itemOf(host, item).tip, buffer, size);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API enableTip(ItemRef item, HostBool enable) {
  return guardedCall(kEnableTip, [&](Host& host) {
    // Only the flag changes; nothing is marked for repaint.
    itemOf(host, item).tipEnabled = enable != 0;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API enable(ItemRef item, HostBool enable) {
  return guardedCall(kEnable, [&](Host& host) {
    DialogItem& target = itemOf(host, item);
    // The old value is compared before it is overwritten, so needsPaint is raised only on a real
    // change; enabling an item that is already enabled leaves needsPaint as it was.
    if (target.enabled != (enable != 0)) target.needsPaint = true;
    target.enabled = enable != 0;
    return HOST_NO_ERR;
  });
}

HostBool HOST_API isEnabled(ItemRef item) {
  return guardedQuestion(kIsEnabled, [&](Host& host) { return itemOf(host, item).enabled; });
}

HostErr HOST_API show(ItemRef item, HostBool visible) {
  return guardedCall(kShow, [&](Host& host) {
    DialogItem& target = itemOf(host, item);
    // Uses the same change test as enable: a repaint is requested only when visibility actually
    // flips.
    if (target.visible != (visible != 0)) target.needsPaint = true;
    target.visible = visible != 0;
    return HOST_NO_ERR;
  });
}

HostBool HOST_API isVisible(ItemRef item) {
  return guardedQuestion(kIsVisible, [&](Host& host) { return itemOf(host, item).visible; });
}

HostErr HOST_API setItemStyle(ItemRef item, int32_t style) {
  return guardedCall(kSetItemStyle, [&](Host& host) {
    // The style is stored as given, with no range check and no repaint.
    itemOf(host, item).style = style;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getItemStyle(ItemRef item, int32_t* style) {
  return guardedCall(kGetItemStyle, [&](Host& host) {
    resultSlot(style) = itemOf(host, item).style;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setMask(ItemRef item, uint32_t mask) {
  return guardedCall(kSetMask, [&](Host& host) {
    itemOf(host, item).mask = mask;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getMask(ItemRef item, uint32_t* mask) {
  return guardedCall(kGetMask, [&](Host& host) {
    resultSlot(mask) = itemOf(host, item).mask;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API invalidate(ItemRef item) {
  return guardedCall(kInvalidate, [&](Host& host) {
    host.dialogs().invalidate(itemOf(host, item));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getBoundsRect(ItemRef item, HostPixelRect* rect) {
  return guardedCall(kGetBoundsRect, [&](Host& host) {
    HostPixelRect& result = resultSlot(rect);
    result = itemOf(host, item).rect;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getLocalRect(ItemRef item, HostPixelRect* rect) {
  return guardedCall(kGetLocalRect, [&](Host& host) {
    HostPixelRect& result = resultSlot(rect);
    // localRect() is computed from the item, whereas getBoundsRect returns the stored rect
    // unchanged.
    result = itemOf(host, item).localRect();
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getList(ItemRef item, AdmListRef* list) {
  return guardedCall(kGetList, [&](Host& host) {
    AdmListRef& result = resultSlot(list);
    // Zeroed first, so the refusal below leaves 0 in the caller's slot.
    result = 0;
    const DialogItem& target = itemOf(host, item);
    // Asking is how a plug-in finds out whether an item has a list.
    if (!target.list) return HOST_ERR_BAD_PARAMETER;
    result = target.list->ref;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API createTimer(ItemRef item, uint32_t milliseconds, uint32_t abortMask,
                             AdmItemTimerProc timerProc, AdmItemTimerAbortProc abortProc,
                             TimerRef* timer) {
  // Cleared before the guarded call, so the caller's handle reads 0 even if the call fails before
  // the dialog manager writes it.
  if (timer != nullptr) *timer = 0;
  return guardedCall(kCreateTimer, [&](Host& host) {
    TimerRef& result = resultSlot(timer);
    return host.dialogs().createTimer(itemOf(host, item), milliseconds, abortMask, timerProc,
                                      abortProc, &result);
  });
}

HostErr HOST_API abortTimer(ItemRef item, TimerRef timer) {
  return guardedCall(kAbortTimer, [&](Host& host) {
    // The item is resolved first, so a stale item is a misuse before the timer handle is even
    // looked at.
    return host.dialogs().abortTimer(itemOf(host, item).ref, timer);
  });
}

HostErr HOST_API setMaxTextLength(ItemRef item, int32_t length) {
  return guardedCall(kSetMaxTextLength, [&](Host& host) {
    // A negative length is refused before the item is looked up, so it returns
    // HOST_ERR_BAD_PARAMETER even when the item handle is stale.
    if (length < 0) return HOST_ERR_BAD_PARAMETER;
    DialogItem& target = itemOf(host, item);
    target.maxTextLength = length;
    // Text already stored is passed through limitedText again, so it obeys the new limit at once.
    target.text = limitedText(target, target.text);
    return HOST_NO_ERR;
  });
}

// The order follows the fields of AdmItemSuite, not the order of the functions above; for example,
// setDisabledPictureId comes after getText.
const AdmItemSuite kItemSuite{createItem,
                              setPictureId,
                              setNotifyProc,
                              defaultNotify,
                              getDialog,
                              getId,
                              setText,
                              getText,
                              setDisabledPictureId,
                              setTrackProc,
                              defaultTrack,
                              setDrawProc,
                              defaultDraw,
                              setTipString,
                              getTipString,
                              enableTip,
                              enable,
                              isEnabled,
                              show,
                              isVisible,
                              setItemStyle,
                              getItemStyle,
                              setMask,
                              getMask,
                              invalidate,
                              getBoundsRect,
                              getLocalRect,
                              getList,
                              createTimer,
                              abortTimer,
                              setMaxTextLength};

}  // namespace

void registerAdmItemSuite(SuiteRegistry& registry) {
  registry.add(ADM_ITEM_SUITE_NAME, ADM_ITEM_SUITE_VERSION, &kItemSuite);
}

}  // namespace refhost
