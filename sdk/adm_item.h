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
} AdmItemSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_ITEM_H */
