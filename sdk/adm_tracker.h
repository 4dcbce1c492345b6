/* "ADM Tracker Suite". */
#ifndef ADM_TRACKER_H
#define ADM_TRACKER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_TRACKER_SUITE_NAME "ADM Tracker Suite"
#define ADM_TRACKER_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmTrackerSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmTrackerSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_TRACKER_H */
