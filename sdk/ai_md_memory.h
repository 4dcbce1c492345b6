/* "AI MdMemory Suite". */
#ifndef AI_MD_MEMORY_H
#define AI_MD_MEMORY_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MD_MEMORY_SUITE_NAME "AI MdMemory Suite"
#define MD_MEMORY_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct MdMemorySuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} MdMemorySuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_MD_MEMORY_H */
