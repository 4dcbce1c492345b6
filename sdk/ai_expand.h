/* "AI Expand Suite". */
#ifndef AI_EXPAND_H
#define AI_EXPAND_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define EXPAND_SUITE_NAME "AI Expand Suite"
#define EXPAND_SUITE_VERSION 2

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct ExpandSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} ExpandSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_EXPAND_H */
