/* "AI Art Suite". */
#ifndef AI_ART_H
#define AI_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ART_SUITE_NAME "AI Art Suite"
#define ART_SUITE_VERSION 10

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct ArtSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} ArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_ART_H */
