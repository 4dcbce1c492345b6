// Timers on dialog items: started by plug-ins, run out as the virtual clock moves, aborted by
// the presses they asked to be aborted by, and gone with their item.
#include <algorithm>
#include <string>

#include "host/core/host_error.h"
#include "host/ui/dialog_manager.h"

namespace refhost {

HostErr DialogManager::createTimer(DialogItem& item, uint32_t milliseconds, uint32_t abortMask,
                                   AdmItemTimerProc timerProc, AdmItemTimerAbortProc abortProc,
                                   TimerRef* timer) {
  auto started = std::make_unique<DialogTimer>();
  started->item = item.ref;
  // The due time is on the virtual clock: a timer started at clock_ 1000 with 250 ms is due at
  // 1250. The increasing order value breaks ties between equal due times.
  started->due = clock_ + milliseconds;
  started->order = ++timerOrder_;
  started->abortMask = abortMask;
  started->timerProc = timerProc;
  started->abortProc = abortProc;
  started->ref = timerHandles_.add(started.get());
  *timer = started->ref;
  timers_.push_back(std::move(started));
  return HOST_NO_ERR;
}

HostErr DialogManager::abortTimer(ItemRef item, TimerRef timer) {
  DialogTimer* running = timerHandles_.find(timer);
  // A handle that is unknown, or that belongs to another item, gets HOST_ERR_BAD_PARAMETER.
  // Otherwise the handle and the owned timer are removed together.
  if (running == nullptr || running->item != item) return HOST_ERR_BAD_PARAMETER;
  timerHandles_.remove(timer);
  std::erase_if(timers_, [&](const auto& owned) { return owned.get() == running; });
  return HOST_NO_ERR;
}

// A linear scan picks the timer with the smallest due time not after until, and among equal times
// the one started first. It returns null when nothing is due by then.
const DialogTimer* DialogManager::nextTimer(uint64_t until) const {
  const DialogTimer* first = nullptr;
  for (const auto& timer : timers_) {
    if (timer->due > until) continue;
    if (first == nullptr || timer->due < first->due ||
        (timer->due == first->due && timer->order < first->order)) {
      first = timer.get();
    }
  }
  return first;
}

void DialogManager::fire(TimerRef ref) {
  DialogTimer* timer = timerHandles_.find(ref);
  if (timer == nullptr) return;
  // The clock moves to the timer's due time before its procedure runs, so the procedure sees the
  // time the timer fired at.
  advanceClock(timer->due);
  // A copy is kept because abortTimer frees the record. The timer is gone before its procedure
  // runs, so it fires once, and the procedure may start a new timer.
  const DialogTimer ranOut = *timer;
  abortTimer(ranOut.item, ref);
  DialogItem* item = items_.find(ranOut.item);
  if (item == nullptr || ranOut.timerProc == nullptr) return;
  KeepAlive keep(*this);
  callProcedure(item->dialog->plugin, "ADM Item Suite.createTimer",
                "the timer procedure of item " + std::to_string(item->id),
                [&] { ranOut.timerProc(ranOut.item, ranOut.ref); });
}

void DialogManager::abortTimersOn(ItemRef ref, uint32_t action) {
  std::vector<DialogTimer> aborted;
  for (const auto& timer : timers_) {
    // Matching timers are copied first, because abortTimer erases from timers_ and abort
    // procedures may start or end timers during the loop.
    if (timer->item == ref && (timer->abortMask & action) != 0) aborted.push_back(*timer);
  }
  for (const DialogTimer& timer : aborted) {
    abortTimer(timer.item, timer.ref);
    // The item is looked up again for each timer, since an earlier abort procedure may have
    // destroyed it. In that case the procedure is skipped.
    DialogItem* item = items_.find(ref);
    if (item == nullptr || timer.abortProc == nullptr) continue;
    KeepAlive keep(*this);
    callProcedure(item->dialog->plugin, "ADM Item Suite.createTimer",
                  "the abort procedure of a timer of item " + std::to_string(item->id),
                  [&] { timer.abortProc(timer.item, timer.ref, action); });
  }
}

// An item's timers are dropped without calling their abort procedures, and each handle is removed
// as its timer leaves timers_.
void DialogManager::dropTimersOf(ItemRef item) {
  std::erase_if(timers_, [&](const auto& timer) {
    if (timer->item != item) return false;
    timerHandles_.remove(timer->ref);
    return true;
  });
}

}  // namespace refhost
