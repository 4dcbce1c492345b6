/* "AI Draw Art Suite". */
#ifndef AI_DRAW_ART_H
#define AI_DRAW_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DRAW_ART_SUITE_NAME "AI Draw Art Suite"
#define DRAW_ART_SUITE_VERSION 7

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct DrawArtSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} DrawArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_DRAW_ART_H */
