/* "ADM Dialog Group Suite". */
#ifndef ADM_DIALOG_GROUP_H
#define ADM_DIALOG_GROUP_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_DIALOG_GROUP_SUITE_NAME "ADM Dialog Group Suite"
#define ADM_DIALOG_GROUP_SUITE_VERSION 1

/* Dock groups: the host docks floating dialogs into named groups of palettes. A group name is
 * 1 to ADM_DIALOG_GROUP_NAME_MAX characters; the position code says where in its group a
 * dialog sits. Both are the host's values, read back and given again as they were. */
#define ADM_DIALOG_GROUP_NAME_MAX 255

typedef struct AdmDialogGroupSuite {
  /* Copies the name of the dialog's dock group into buffer (cut short to size - 1 characters)
   * and its position code into *positionCode. A null buffer, zero size or null code: 'PARM'. */
  HostErr(HOST_API* getDialogGroupInfo)(DialogRef dialog, char* groupName, int32_t size,
                                        int32_t* positionCode);
  /* Docks the dialog into the group of that name (made if there is none) at the position code;
   * an empty name (what a dialog in no group reads back) takes it out of its group, code 0. An
   * overlong name: 'PARM'. */
  HostErr(HOST_API* setDialogGroupInfo)(DialogRef dialog, const char* groupName,
                                        int32_t positionCode);
} AdmDialogGroupSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_DIALOG_GROUP_H */
