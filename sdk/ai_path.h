/* "AI Path Suite". */
#ifndef AI_PATH_H
#define AI_PATH_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATH_SUITE_NAME "AI Path Suite"
#define PATH_SUITE_VERSION 6

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PathSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} PathSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PATH_H */
