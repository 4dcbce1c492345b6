/* "AI Expand Suite". */
#ifndef AI_EXPAND_H
#define AI_EXPAND_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define EXPAND_SUITE_NAME "AI Expand Suite"
#define EXPAND_SUITE_VERSION 2

#define EXPAND_PLUGIN_ART 0x01 /* plug-in art becomes what its result art shows */

typedef struct ExpandSuite {
  /* Turns plug-in art into plain art in place when the flags cover it: it becomes a group
   * holding the contents of its result art, keeping its handle, place, attributes and
   * dictionary, so that a walk over it goes on into what it showed. steps must be at least 1;
   * art the flags do not cover answers 'PARM'. */
  HostErr(HOST_API* expandArt)(ArtHandle art, int32_t flags, int32_t steps);
} ExpandSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_EXPAND_H */
