/* "AI Runtime Suite". */
#ifndef AI_RUNTIME_H
#define AI_RUNTIME_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RUNTIME_SUITE_NAME "AI Runtime Suite"
#define RUNTIME_SUITE_VERSION 8

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct RuntimeSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} RuntimeSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_RUNTIME_H */
