/* "AI Preference Suite". */
#ifndef AI_PREFERENCE_H
#define AI_PREFERENCE_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PREFERENCE_SUITE_NAME "AI Preference Suite"
#define PREFERENCE_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PreferenceSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} PreferenceSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PREFERENCE_H */
