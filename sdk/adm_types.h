/* Types shared by the dialog-manager suites: item types, notifier types and procedures. */
#ifndef ADM_TYPES_H
#define ADM_TYPES_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef uint32_t AdmNotifierRef; /* one notification handed to a notify procedure */

/* Item type names. */
#define ADM_PICTURE_STATIC_TYPE "ADM Picture Static Type"
#define ADM_PICTURE_PUSH_BUTTON_TYPE "ADM Picture Push Button Type"
#define ADM_TEXT_STATIC_TYPE "ADM Text Static Type"
#define ADM_TEXT_PUSH_BUTTON_TYPE "ADM Text Push Button Type"
#define ADM_TEXT_EDIT_TYPE "ADM Text Edit Type" /* a field the user types into */

/* Notifier types. */
#define ADM_USER_CHANGED_NOTIFIER "ADM User Changed Notifier"

/* Item numbers with a meaning of their own in modal dialogs. */
#define ADM_DEFAULT_ITEM 1
#define ADM_CANCEL_ITEM 2
/* The item that stands for a floating dialog's own menu (the palette's flyout menu). */
#define ADM_DIALOG_MENU_ITEM (-5)

/* Modifier keys a tracker reports. */
#define ADM_MODIFIER_SHIFT 0x20
#define ADM_MODIFIER_CTRL 0x40
#define ADM_MODIFIER_ALT 0x80

/* Bits of an item's action mask: the events the item tracks, and the events that abort a timer
 * started on it. Bit 0x4 is a press of a mouse button. */
#define ADM_ACTION_BUTTON_DOWN 0x4

/* Drawer colours, fonts and modes. */
#define ADM_COLOR_BLACK 0
#define ADM_COLOR_WHITE 1
#define ADM_COLOR_FACE 2 /* the palette's background */
#define ADM_COLOR_SHADOW 3
#define ADM_COLOR_HIGHLIGHT 4
#define ADM_FONT_DIALOG 0
#define ADM_FONT_PALETTE 2
#define ADM_DRAW_MODE_NORMAL 0

/* Called once when a dialog is created, before it is shown; a non-zero result cancels it. */
typedef HostErr(HOST_API* AdmDialogInitProc)(DialogRef dialog);
/* Called when an item is created by the plug-in, before it is shown. */
typedef HostErr(HOST_API* AdmItemInitProc)(ItemRef item);
/* Called on every notification of an item (a click, a change of text). */
typedef void(HOST_API* AdmItemNotifyProc)(ItemRef item, AdmNotifierRef notifier);
/* Called once when a dialog is destroyed, by its plug-in or by the host. */
typedef HostErr(HOST_API* AdmDialogDestroyProc)(DialogRef dialog);
/* Called whenever the item must be painted; the drawer is valid during the call only. */
typedef void(HOST_API* AdmItemDrawProc)(ItemRef item, DrawerRef drawer);
/* Called on every event the item tracks (a press, a release); true when the event completes a
 * click, which then notifies the item. The tracker is valid during the call only. */
typedef HostBool(HOST_API* AdmItemTrackProc)(ItemRef item, TrackerRef tracker);
/* Called when a timer started on an item runs out (timers fire once). */
typedef void(HOST_API* AdmItemTimerProc)(ItemRef item, TimerRef timer);
/* Called instead when an action of the timer's abort mask (ADM_ACTION_... bits) happens on its
 * item first, such as the second press of a double click. */
typedef void(HOST_API* AdmItemTimerAbortProc)(ItemRef item, TimerRef timer, uint32_t action);

#ifdef __cplusplus
}
#endif

#endif /* ADM_TYPES_H */
