/* "AI MdMemory Suite": memory the host hands out in lists (selected art, symbols used) and the
 * caller gives back. */
#ifndef AI_MD_MEMORY_H
#define AI_MD_MEMORY_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MD_MEMORY_SUITE_NAME "AI MdMemory Suite"
#define MD_MEMORY_SUITE_VERSION 1

typedef struct MdMemorySuite {
  /* A block of size bytes (0 allowed), filled with zeros. More than 1 GiB: '!MEM'. */
  HostErr(HOST_API* newMemory)(size_t size, void** block);
  /* Gives back a block of this suite, or a list a suite call handed out. A block the host did
   * not hand out is a misuse; null is ignored. */
  HostErr(HOST_API* disposeMemory)(void* block);
  /* The size of a block the host handed out. */
  HostErr(HOST_API* getMemorySize)(const void* block, size_t* size);
} MdMemorySuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_MD_MEMORY_H */
