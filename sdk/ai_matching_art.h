/* "AI Matching Art Suite". */
#ifndef AI_MATCHING_ART_H
#define AI_MATCHING_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MATCHING_ART_SUITE_NAME "AI Matching Art Suite"
#define MATCHING_ART_SUITE_VERSION 5

/* One kind of art asked for: objects of the type whose user attributes, masked by
 * whichAttributes, equal attributes. */
typedef struct MatchingArtSpec {
  int16_t type;
  int32_t whichAttributes;
  int32_t attributes;
} MatchingArtSpec;

/* Lists hold the art in document order: layers front to back, each tree depth first, front to
 * back, looking into the edit art of plug-in art but never into result art or symbol
 * definitions. A list is host memory the caller disposes of through the MdMemory suite; an
 * empty one is null with a count of 0. No document open: 'PARM'. */
typedef struct MatchingArtSuite {
  /* The art that any of the specs matches, each once. */
  HostErr(HOST_API* getMatchingArt)(const MatchingArtSpec* specs, int16_t count,
                                    ArtHandle** matches, int32_t* matchCount);
  /* The selected art, of any type. */
  HostErr(HOST_API* getSelectedArt)(ArtHandle** matches, int32_t* matchCount);
} MatchingArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_MATCHING_ART_H */
