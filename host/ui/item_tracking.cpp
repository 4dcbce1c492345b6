// Clicks on items: each press and release goes through the item's track procedure with a
// tracker holding the modifier keys, and a release that completes the click notifies the item.
#include <stdexcept>
#include <string>

#include "host/ui/dialog_manager.h"
#include "host/ui/user_action_error.h"

namespace refhost {
namespace {

void checkClickable(const DialogItem& item) {
  const std::string name = "item " + std::to_string(item.id);
  if (item.id == ADM_DIALOG_MENU_ITEM) {
    throw UserActionError(name + " is the dialog's menu: choose one of its entries instead");
  }
  if (!item.dialog->visible && item.dialog->floating) {
    throw UserActionError("the dialog '" + item.dialog->name + "' is hidden");
  }
  if (!item.visible) throw UserActionError(name + " is hidden");
  if (!item.enabled) throw UserActionError(name + " is disabled");
}

}  // namespace

void DialogManager::click(DialogItem& item, int32_t modifiers) {
  clicks(item, modifiers, 1);
}

void DialogManager::doubleClick(DialogItem& item, int32_t modifiers) {
  clicks(item, modifiers, 2);
}

void DialogManager::clicks(DialogItem& item, int32_t modifiers, int count) {
  if ((modifiers & ~kAllModifiers) != 0) {
    throw std::invalid_argument("unknown modifier keys " + std::to_string(modifiers));
  }
  KeepAlive keep(*this);
  const ItemRef ref = item.ref;
  for (int clickCount = 1; clickCount <= count; ++clickCount) {
    // An earlier click may have hidden, disabled or destroyed what this one meets.
    DialogItem* target = items_.find(ref);
    if (target == nullptr) return;
    checkClickable(*target);
    pressAndRelease(ref, modifiers, clickCount);
  }
}

void DialogManager::pressAndRelease(ItemRef ref, int32_t modifiers, int clickCount) {
  // The press is where a double click's second click, or a timer that a press aborts, meets
  // what the first click started.
  abortTimersOn(ref, ADM_ACTION_BUTTON_DOWN);
  DialogItem* item = items_.find(ref);
  if (item == nullptr) return;
  track(*item, MouseEvent{MouseEvent::Kind::Press, modifiers, clickCount});
  // Each procedure may have destroyed the dialog: the item is looked up anew after it.
  if ((item = items_.find(ref)) == nullptr) return;
  const bool completed = track(*item, MouseEvent{MouseEvent::Kind::Release, modifiers, clickCount});
  if ((item = items_.find(ref)) == nullptr || !completed) return;
  notify(*item, ADM_USER_CHANGED_NOTIFIER);
}

bool DialogManager::track(DialogItem& item, const MouseEvent& event) {
  KeepAlive keep(*this);
  Tracker tracker;
  tracker.item = item.ref;
  tracker.event = event;
  tracker.ref = trackers_.add(&tracker);
  bool completed = false;
  if (item.track != nullptr) {
    const AdmItemTrackProc proc = item.track;
    const ItemRef itemRef = item.ref;
    HostBool answer = 0;
    callProcedure(item.dialog->plugin, "ADM Item Suite.setTrackProc",
                  "the track procedure of item " + std::to_string(item.id),
                  [&] { answer = proc(itemRef, tracker.ref); });
    completed = answer != 0;
  } else {
    completed = defaultTrack(item, tracker);
  }
  trackers_.remove(tracker.ref);
  return completed;
}

bool DialogManager::defaultTrack(const DialogItem& item, const Tracker& tracker) const {
  return tracker.event.kind == MouseEvent::Kind::Release && item.enabled;
}

}  // namespace refhost
