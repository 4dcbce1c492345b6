/* "AI Context Suite". */
#ifndef AI_CONTEXT_H
#define AI_CONTEXT_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CONTEXT_SUITE_NAME "AI Context Suite"
#define CONTEXT_SUITE_VERSION 3

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct ContextSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} ContextSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_CONTEXT_H */
