/* "AI Group Suite": clip groups. */
#ifndef AI_GROUP_H
#define AI_GROUP_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define GROUP_SUITE_NAME "AI Group Suite"
#define GROUP_SUITE_VERSION 3

/* A clipped group shows its contents only inside its clipping paths: its children that carry
 * the clipping-mask user attribute (ART_CLIP_MASK). Art that is not a group answers 'PARM'. */
typedef struct GroupSuite {
  HostErr(HOST_API* getGroupClipped)(ArtHandle group, HostBool* clipped);
  HostErr(HOST_API* setGroupClipped)(ArtHandle group, HostBool clipped);
} GroupSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_GROUP_H */
