/* "ADM Icon Suite". */
#ifndef ADM_ICON_H
#define ADM_ICON_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_ICON_SUITE_NAME "ADM Icon Suite"
#define ADM_ICON_SUITE_VERSION 2

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmIconSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmIconSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_ICON_H */
