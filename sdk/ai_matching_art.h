/* "AI Matching Art Suite". */
#ifndef AI_MATCHING_ART_H
#define AI_MATCHING_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MATCHING_ART_SUITE_NAME "AI Matching Art Suite"
#define MATCHING_ART_SUITE_VERSION 5

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct MatchingArtSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} MatchingArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_MATCHING_ART_H */
