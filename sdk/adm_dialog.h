/* "ADM Dialog Suite": modal and floating dialogs. */
#ifndef ADM_DIALOG_H
#define ADM_DIALOG_H

#include "adm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_DIALOG_SUITE_NAME "ADM Dialog Suite"
#define ADM_DIALOG_SUITE_VERSION 8

/* Dialog styles. */
#define ADM_MODAL_STYLE 0
#define ADM_TABBED_FLOATING_STYLE 3

typedef struct AdmDialogSuite {
  /* Shows a modal dialog built from the plug-in's dialog resource dialogId (items of the
   * resource are created first), calls init, and runs the dialog until it is ended; the item
   * that ended it goes to *itemHit. The user data is kept with the dialog. A missing or damaged
   * resource: '!Rsc'; a failing init: its code, and the dialog is not shown. */
  HostErr(HOST_API* modal)(PluginRef plugin, const char* name, int32_t dialogId, int32_t style,
                           AdmDialogInitProc init, void* userData, int32_t options,
                           int32_t* itemHit);
  /* Ends a running modal dialog with itemId as its result. 'PARM' if it is not a running modal
   * dialog. */
  HostErr(HOST_API* endModal)(DialogRef dialog, int32_t itemId, HostBool cancelled);
  /* Sets the dialog's size in pixels. Negative sizes: 'PARM'. */
  HostErr(HOST_API* setSize)(DialogRef dialog, int32_t width, int32_t height);
  /* The plug-in that created the dialog. */
  HostErr(HOST_API* getPluginRef)(DialogRef dialog, PluginRef* plugin);
  /* The item of that number; 'PARM' if the dialog has none. */
  HostErr(HOST_API* getItem)(DialogRef dialog, int32_t itemId, ItemRef* item);
  /* The user data given when the dialog was created. */
  HostErr(HOST_API* getUserData)(DialogRef dialog, void** userData);
} AdmDialogSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_DIALOG_H */
