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

/* Notifier types. */
#define ADM_USER_CHANGED_NOTIFIER "ADM User Changed Notifier"

/* Item numbers with a meaning of their own in modal dialogs. */
#define ADM_DEFAULT_ITEM 1
#define ADM_CANCEL_ITEM 2

/* Called once when a dialog is created, before it is shown; a non-zero result cancels it. */
typedef HostErr(HOST_API* AdmDialogInitProc)(DialogRef dialog);
/* Called when an item is created by the plug-in, before it is shown. */
typedef HostErr(HOST_API* AdmItemInitProc)(ItemRef item);
/* Called on every notification of an item (a click, a change of text). */
typedef void(HOST_API* AdmItemNotifyProc)(ItemRef item, AdmNotifierRef notifier);

#ifdef __cplusplus
}
#endif

#endif /* ADM_TYPES_H */
