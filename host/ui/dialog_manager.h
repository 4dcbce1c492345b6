// Runs dialogs for plug-ins without a screen: builds them from the plug-in's resources, calls
// the plug-in's procedures, plays the queued answers of the "user" and records every dialog
// shown with its texts. Floating dialogs (palettes) live until they are destroyed; their items
// are painted into display lists, and the user works them through palette_actions.h.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "adm_types.h"
#include "host/core/handle_table.h"
#include "host/ui/dialog.h"
#include "host/ui/dialog_timer.h"
#include "host/ui/drawer.h"
#include "host/ui/icons.h"
#include "host/ui/modal_answer.h"
#include "host/ui/tracker.h"

namespace refhost {

class MisuseLog;
class PluginManager;
struct Plugin;

class DialogManager {
 public:
  DialogManager(PluginManager& plugins, MisuseLog& misuses, HandleSpace& handles);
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
  // Asked for the user's answer when a modal dialog opens and none is queued: a person's
  // session (serve mode) waits for the person there. No answer lets the host take its default.
  using ModalWaiter = std::function<std::optional<ModalAnswer>(const Dialog&)>;
  void setModalWaiter(ModalWaiter waiter) { modalWaiter_ = std::move(waiter); }
  size_t pendingAnswers() const { return answers_.size(); }
  void clearAnswers() { answers_.clear(); }

  const std::vector<ShownDialog>& shown() const { return shown_; }
  void clearShown() { shown_.clear(); }

  // Floating dialogs (floating_dialogs.cpp). A new one is built from the dialog resource,
  // hidden, at (0, 0) with the resource's size, with its menu item; init runs while it is
  // created, and a failing init destroys it again ('!Rsc' for a missing or damaged resource).
  HostErr createFloating(Plugin& plugin, const char* name, int32_t resourceId,
                         AdmDialogInitProc init, void* userData, DialogRef* dialog);
  // Runs the destroy procedure once, then removes the dialog, its items, list and entries.
  void destroyFloating(Dialog& dialog);
  // Removes the floating dialogs of a plug-in that has shut down, calling none of their
  // procedures: its library may be about to go.
  void discardFloatingOf(PluginRef plugin);
  // Floating dialogs in the order they were created.
  std::vector<Dialog*> floating() const;
  Dialog* findFloating(std::string_view name) const;
  // Shows or hides a dialog; a dialog that appears is painted whole.
  void setVisible(Dialog& dialog, bool visible);

  // The dialog's menu (dialog_menus.cpp).
  MenuList* list(AdmListRef ref) const { return lists_.find(ref); }
  MenuEntry* entry(ListEntryRef ref) const { return entries_.find(ref); }
  // Replaces the entries with those of the menu resource of the dialog's plug-in ('!Rsc' when
  // it has none, or a damaged one).
  HostErr setMenu(MenuList& list, int32_t menuId);
  // The user chooses the entry: it becomes the active entry, and the menu item is notified.
  void choose(MenuEntry& entry);

  // Painting (item_painting.cpp). Painting a dialog calls, for each visible item in creation
  // order, its draw procedure (or the default drawing) with a drawer valid for that call only.
  void paint(Dialog& dialog);
  // Paints the items of visible floating dialogs that were invalidated since their last paint.
  void paintInvalidated();
  void invalidate(DialogItem& item);
  // The host's own look of the item, drawn with the drawer (item_default_drawing.cpp).
  void defaultDraw(const DialogItem& item, Drawer& drawer);
  Drawer* drawer(DrawerRef ref) const { return drawers_.find(ref); }
  Drawer* port(PortRef ref) const { return ports_.find(ref); }

  // Tracking (item_tracking.cpp). The user clicks the item: refused with UserActionError when
  // the item or its dialog is hidden or the item disabled; otherwise a press and a release are
  // tracked, and a release that completes the click notifies the item.
  void click(DialogItem& item, int32_t modifiers);
  // One event through the item's track procedure (or the default tracking); its result.
  bool track(DialogItem& item, const MouseEvent& event);
  bool defaultTrack(const DialogItem& item, const Tracker& tracker) const;
  Tracker* tracker(TrackerRef ref) const { return trackers_.find(ref); }
  // A double click: two clicks, the second one's press carrying a click count of 2.
  void doubleClick(DialogItem& item, int32_t modifiers);

  // Timers (item_timers.cpp), on a virtual clock that only waiting moves.
  HostErr createTimer(DialogItem& item, uint32_t milliseconds, uint32_t abortMask,
                      AdmItemTimerProc timerProc, AdmItemTimerAbortProc abortProc, TimerRef* timer);
  // The plug-in stops its timer: neither procedure is called. 'PARM' for one that is not
  // running on that item.
  HostErr abortTimer(ItemRef item, TimerRef timer);
  uint64_t clock() const { return clock_; }
  // The timer due first, no later than the time; null when there is none.
  const DialogTimer* nextTimer(uint64_t until) const;
  // Moves the clock to the timer's time and runs it out: its procedure is called.
  void fire(TimerRef timer);
  void advanceClock(uint64_t to) {
    if (to > clock_) clock_ = to;
  }

  Icons& icons() { return icons_; }
  PluginManager& plugins() { return plugins_; }

 private:
  std::unique_ptr<Dialog> build(const Plugin& plugin, int32_t resourceId);
  void addItem(Dialog& dialog, std::unique_ptr<DialogItem> item);
  void addMenuItem(Dialog& dialog);
  void clearEntries(MenuList& list);
  void destroy(std::unique_ptr<Dialog> dialog);
  // Removes every handle of the dialog and of what it holds.
  void forget(Dialog& dialog);
  // Forgets a floating dialog and keeps it until no KeepAlive scope is open.
  void retire(Dialog& dialog);
  void play(Dialog& dialog, ShownDialog& record);
  ShownDialog snapshot(const Dialog& dialog) const;
  std::string pluginName(PluginRef plugin) const;
  void paintItem(DialogItem& item);
  // One click of the user on the item: a press then a release, the press counting clickCount.
  // count clicks in a row, the n-th press with a click count of n.
  void clicks(DialogItem& item, int32_t modifiers, int count);
  void pressAndRelease(ItemRef item, int32_t modifiers, int clickCount);
  // A press of the item aborts its timers that asked for it: their abort procedures run.
  void abortTimersOn(ItemRef item, uint32_t action);
  void dropTimersOf(ItemRef item);
  void paintItems(Dialog& dialog, bool invalidatedOnly);

  // Runs a procedure the plug-in handed over through handedBy ("Suite Name.function"). A
  // plug-in whose library is not in memory is never called: the procedure is skipped and the
  // misuse logged, naming it. Answers whether it ran.
  bool callProcedure(PluginRef plugin, const char* handedBy, const std::string& what,
                     const std::function<void()>& procedure);

  // Keeps destroyed dialogs in memory while the host is in the middle of something that may
  // call procedures: their handles are gone, so the plug-in cannot reach them, but the host's
  // own loops may still hold them. Released when the outermost scope ends.
  class KeepAlive {
   public:
    explicit KeepAlive(DialogManager& manager);
    ~KeepAlive();
    KeepAlive(const KeepAlive&) = delete;
    KeepAlive& operator=(const KeepAlive&) = delete;

   private:
    DialogManager& manager_;
  };

  PluginManager& plugins_;
  MisuseLog& misuses_;
  HandleSpace& handleSpace_;
  HandleTable<Dialog> dialogs_{handleSpace_, HandleKind::Dialog};
  HandleTable<DialogItem> items_{handleSpace_, HandleKind::Item};
  HandleTable<Notification> notifications_{handleSpace_, HandleKind::AdmNotifier};
  HandleTable<MenuList> lists_{handleSpace_, HandleKind::AdmList};
  HandleTable<MenuEntry> entries_{handleSpace_, HandleKind::ListEntry};
  HandleTable<Drawer> drawers_{handleSpace_, HandleKind::Drawer};
  HandleTable<Drawer> ports_{handleSpace_, HandleKind::Port};
  HandleTable<Tracker> trackers_{handleSpace_, HandleKind::Tracker};
  HandleTable<DialogTimer> timerHandles_{handleSpace_, HandleKind::Timer};
  std::vector<std::unique_ptr<DialogTimer>> timers_;
  uint64_t clock_ = 0;
  uint64_t timerOrder_ = 0;
  std::deque<ModalAnswer> answers_;
  ModalWaiter modalWaiter_;
  std::vector<ShownDialog> shown_;
  std::vector<std::unique_ptr<Dialog>> floating_;
  std::vector<std::unique_ptr<Dialog>> retired_;
  int busy_ = 0;  // KeepAlive scopes open
  Icons icons_{handleSpace_};
};

}  // namespace refhost
