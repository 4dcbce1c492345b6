/* "ADM Tracker Suite". */
#ifndef ADM_TRACKER_H
#define ADM_TRACKER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_TRACKER_SUITE_NAME "ADM Tracker Suite"
#define ADM_TRACKER_SUITE_VERSION 1

typedef struct AdmTrackerSuite {
  /* True when the modifier key (an ADM_MODIFIER_... bit) was held during the event. */
  HostBool(HOST_API* testModifier)(TrackerRef tracker, int32_t modifier);
} AdmTrackerSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_TRACKER_H */
