/* "AI Art Style Suite". */
#ifndef AI_ART_STYLE_H
#define AI_ART_STYLE_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ART_STYLE_SUITE_NAME "AI Art Style Suite"
#define ART_STYLE_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct ArtStyleSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} ArtStyleSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_ART_STYLE_H */
