/* "ADM Drawer Suite". */
#ifndef ADM_DRAWER_H
#define ADM_DRAWER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_DRAWER_SUITE_NAME "ADM Drawer Suite"
#define ADM_DRAWER_SUITE_VERSION 3

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmDrawerSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmDrawerSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_DRAWER_H */
