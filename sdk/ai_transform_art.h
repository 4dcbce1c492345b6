/* "AI Transform Art Suite". */
#ifndef AI_TRANSFORM_ART_H
#define AI_TRANSFORM_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TRANSFORM_ART_SUITE_NAME "AI Transform Art Suite"
#define TRANSFORM_ART_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct TransformArtSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} TransformArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_TRANSFORM_ART_H */
