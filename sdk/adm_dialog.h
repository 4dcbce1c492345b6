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

  /* Creates a floating dialog (style ADM_TABBED_FLOATING_STYLE) from the plug-in's dialog
   * resource dialogId, hidden, with its own menu item (ADM_DIALOG_MENU_ITEM); calls init, then
   * stores the dialog in *dialog. The dialog lives until it is destroyed. A missing or damaged
   * resource: '!Rsc'; another style: 'PARM'; a failing init: its code, and the dialog is
   * destroyed again (its destroy procedure runs if init set one). */
  HostErr(HOST_API* create)(PluginRef plugin, const char* name, int32_t dialogId, int32_t style,
                            AdmDialogInitProc init, void* userData, int32_t options,
                            DialogRef* dialog);
  /* Destroys a floating dialog: runs its destroy procedure, then removes it and its items. */
  HostErr(HOST_API* destroy)(DialogRef dialog);
  /* Sets the procedure run when the dialog is destroyed; null removes it. */
  HostErr(HOST_API* setDestroyProc)(DialogRef dialog, AdmDialogDestroyProc proc);
  /* Shows or hides the dialog. */
  HostErr(HOST_API* show)(DialogRef dialog, HostBool visible);
  /* True when the dialog is shown. The user may hide a floating dialog with its close box. */
  HostBool(HOST_API* isVisible)(DialogRef dialog);
  /* The dialog's rectangle on the screen, in pixels. */
  HostErr(HOST_API* getBoundsRect)(DialogRef dialog, HostPixelRect* rect);
  /* Moves and sizes the dialog. A rectangle with right < left or bottom < top: 'PARM'. */
  HostErr(HOST_API* setBoundsRect)(DialogRef dialog, const HostPixelRect* rect);
  /* Sets the dialog's title, in place of its resource's caption. */
  HostErr(HOST_API* setText)(DialogRef dialog, const char* title);
} AdmDialogSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_DIALOG_H */
