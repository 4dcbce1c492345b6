/* "AI Notifier Suite". */
#ifndef AI_NOTIFIER_H
#define AI_NOTIFIER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NOTIFIER_SUITE_NAME "AI Notifier Suite"
#define NOTIFIER_SUITE_VERSION 2

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct NotifierSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} NotifierSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_NOTIFIER_H */
