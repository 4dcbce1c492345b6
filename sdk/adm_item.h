/* "ADM Item Suite": the items of dialogs. */
#ifndef ADM_ITEM_H
#define ADM_ITEM_H

#include "adm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_ITEM_SUITE_NAME "ADM Item Suite"
#define ADM_ITEM_SUITE_VERSION 7

typedef struct AdmItemSuite {
  /* Creates an item of a known type (ADM_..._TYPE) in the dialog with the number and pixel
   * rectangle given, calls init if it is not null, and stores the item in *item. An unknown
   * type, a number already used or an empty rectangle with negative size: 'PARM'. */
  HostErr(HOST_API* create)(DialogRef dialog, int32_t itemId, const char* itemType,
                            const HostPixelRect* rect, AdmItemInitProc init, void* userData,
                            int32_t options, ItemRef* item);
  /* Shows the plug-in's bitmap or icon resource pictureId in the item (resourceName may name
   * it instead when not null or empty). A picture the plug-in does not carry: '!Rsc'. */
  HostErr(HOST_API* setPictureId)(ItemRef item, int32_t pictureId, const char* resourceName);
  /* Sets the procedure called on the item's notifications; null restores the default. */
  HostErr(HOST_API* setNotifyProc)(ItemRef item, AdmItemNotifyProc proc);
  /* What the item does on a notification by itself: a push button numbered as the default or
   * cancel item of a modal dialog ends it with its number; other items do nothing. */
  HostErr(HOST_API* defaultNotify)(ItemRef item, AdmNotifierRef notifier);
  /* The dialog the item belongs to. */
  HostErr(HOST_API* getDialog)(ItemRef item, DialogRef* dialog);
  /* The item's number. */
  HostErr(HOST_API* getId)(ItemRef item, int32_t* itemId);
  /* Sets the item's text (NUL-terminated). */
  HostErr(HOST_API* setText)(ItemRef item, const char* text);
  /* Copies the item's text into buffer (at most size bytes with the terminator, cut short if
   * longer). A null buffer or zero size: 'PARM'. */
  HostErr(HOST_API* getText)(ItemRef item, char* buffer, int32_t size);

  /* The picture shown while the item is disabled; the same rules as setPictureId. */
  HostErr(HOST_API* setDisabledPictureId)(ItemRef item, int32_t pictureId,
                                          const char* resourceName);
  /* Sets the procedure called on the item's tracked events; null restores the default. */
  HostErr(HOST_API* setTrackProc)(ItemRef item, AdmItemTrackProc proc);
  /* What the item does with a tracked event by itself: true when the event completes a click
   * on an enabled item. */
  HostBool(HOST_API* defaultTrack)(ItemRef item, TrackerRef tracker);
  /* Sets the procedure that paints the item; null restores the default drawing. */
  HostErr(HOST_API* setDrawProc)(ItemRef item, AdmItemDrawProc proc);
  /* Paints the item as the host would: its frame, its picture (or its disabled picture) and
   * its text, over what the draw procedure drew. */
  HostErr(HOST_API* defaultDraw)(ItemRef item, DrawerRef drawer);
  /* The item's tooltip (NUL-terminated; empty for none). */
  HostErr(HOST_API* setTipString)(ItemRef item, const char* tip);
  /* Copies the tooltip into buffer, cut short if longer. A null buffer or zero size: 'PARM'. */
  HostErr(HOST_API* getTipString)(ItemRef item, char* buffer, int32_t size);
  /* Whether the tooltip shows when the pointer rests on the item. */
  HostErr(HOST_API* enableTip)(ItemRef item, HostBool enable);
  HostErr(HOST_API* enable)(ItemRef item, HostBool enable);
  HostBool(HOST_API* isEnabled)(ItemRef item);
  HostErr(HOST_API* show)(ItemRef item, HostBool visible);
  HostBool(HOST_API* isVisible)(ItemRef item);
  /* The item's style; its meaning depends on the item's type and is the host's. */
  HostErr(HOST_API* setItemStyle)(ItemRef item, int32_t style);
  HostErr(HOST_API* getItemStyle)(ItemRef item, int32_t* style);
  /* The item's action mask (ADM_ACTION_... bits). */
  HostErr(HOST_API* setMask)(ItemRef item, uint32_t mask);
  HostErr(HOST_API* getMask)(ItemRef item, uint32_t* mask);
  /* Asks the host to paint the item again. */
  HostErr(HOST_API* invalidate)(ItemRef item);
  /* The item's rectangle in its dialog, and the same rectangle moved to (0, 0), in which its
   * draw procedure draws. */
  HostErr(HOST_API* getBoundsRect)(ItemRef item, HostPixelRect* rect);
  HostErr(HOST_API* getLocalRect)(ItemRef item, HostPixelRect* rect);
  /* The list of the dialog's menu item (ADM_DIALOG_MENU_ITEM); 'PARM' for an item without a
   * list. */
  HostErr(HOST_API* getList)(ItemRef item, AdmListRef* list);
  /* Starts a timer on the item: after the milliseconds its procedure is called once, unless an
   * action of abortMask happens on the item first, which calls abortProc instead. Either
   * procedure may be null. Timers run on the host's clock and go with their item. */
  HostErr(HOST_API* createTimer)(ItemRef item, uint32_t milliseconds, uint32_t abortMask,
                                 AdmItemTimerProc timerProc, AdmItemTimerAbortProc abortProc,
                                 TimerRef* timer);
  /* Stops a timer that has not fired, calling neither procedure; a timer that fired or was
   * aborted already: 'PARM'. */
  HostErr(HOST_API* abortTimer)(ItemRef item, TimerRef timer);
  /* The most characters the item's text holds (an edit field: the most the user can type);
   * longer texts are cut. A negative length: 'PARM'. */
  HostErr(HOST_API* setMaxTextLength)(ItemRef item, int32_t length);
} AdmItemSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_ITEM_H */
