/* "AI Group Suite". */
#ifndef AI_GROUP_H
#define AI_GROUP_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GROUP_SUITE_NAME "AI Group Suite"
#define GROUP_SUITE_VERSION 3

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct GroupSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} GroupSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_GROUP_H */
