/* "AI Layer Suite": the layers of the current document. */
#ifndef AI_LAYER_H
#define AI_LAYER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define LAYER_SUITE_NAME "AI Layer Suite"
#define LAYER_SUITE_VERSION 11

/* 'PARM' for stale handles, indexes out of range and null result pointers; no document open:
 * 'PARM'. */
typedef struct LayerSuite {
  /* The layer new art goes to. */
  HostErr(HOST_API* getCurrentLayer)(LayerHandle* layer);
  HostErr(HOST_API* setCurrentLayer)(LayerHandle layer);
  HostErr(HOST_API* countLayers)(int32_t* count);
  /* Layers are numbered from 0, frontmost first. */
  HostErr(HOST_API* getNthLayer)(int32_t index, LayerHandle* layer);
  /* The layer's top-level group, which holds all its art. */
  HostErr(HOST_API* getFirstArtOfLayer)(LayerHandle layer, ArtHandle* art);
  /* Deselects every object on the layer. */
  HostErr(HOST_API* deselectArtOnLayer)(LayerHandle layer);
} LayerSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_LAYER_H */
