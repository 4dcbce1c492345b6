/* "ADM Dialog Group Suite". */
#ifndef ADM_DIALOG_GROUP_H
#define ADM_DIALOG_GROUP_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_DIALOG_GROUP_SUITE_NAME "ADM Dialog Group Suite"
#define ADM_DIALOG_GROUP_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmDialogGroupSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmDialogGroupSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_DIALOG_GROUP_H */
