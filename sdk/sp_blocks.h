/* "SP Blocks Suite": host memory that outlives the plug-in's library being unloaded. */
#ifndef SP_BLOCKS_H
#define SP_BLOCKS_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BLOCKS_SUITE_NAME "SP Blocks Suite"
#define BLOCKS_SUITE_VERSION 2

typedef struct BlocksSuite {
  /* Allocates size bytes (contents unspecified) under a name the host shows in its report of
   * blocks never freed. Out of memory: '!MEM' and *block null. */
  HostErr(HOST_API* allocateBlock)(size_t size, const char* debugName, void** block);
  /* Frees a block from allocateBlock. Null is accepted and does nothing; anything else that is
   * not a live block answers 'PARM'. */
  HostErr(HOST_API* freeBlock)(void* block);
  /* Resizes a block, keeping its contents up to the smaller size; the old block is gone on
   * success. Null block allocates. A failure leaves the old block as it was. */
  HostErr(HOST_API* reallocateBlock)(void* block, size_t newSize, const char* debugName,
                                     void** newBlock);
} BlocksSuite;

#ifdef __cplusplus
}
#endif

#endif /* SP_BLOCKS_H */
