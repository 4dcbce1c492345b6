/* "AI Layer Suite". */
#ifndef AI_LAYER_H
#define AI_LAYER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LAYER_SUITE_NAME "AI Layer Suite"
#define LAYER_SUITE_VERSION 11

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct LayerSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} LayerSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_LAYER_H */
