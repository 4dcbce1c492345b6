/* "ADM List Suite", "ADM Entry Suite". */
#ifndef ADM_LIST_H
#define ADM_LIST_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_LIST_SUITE_NAME "ADM List Suite"
#define ADM_LIST_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmListSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmListSuite;

#define ADM_ENTRY_SUITE_NAME "ADM Entry Suite"
#define ADM_ENTRY_SUITE_VERSION 2

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmEntrySuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmEntrySuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_LIST_H */
