/* "AI Plugin Group Suite". */
#ifndef AI_PLUGIN_GROUP_H
#define AI_PLUGIN_GROUP_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PLUGIN_GROUP_SUITE_NAME "AI Plugin Group Suite"
#define PLUGIN_GROUP_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PluginGroupSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} PluginGroupSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PLUGIN_GROUP_H */
