/* "AI Art Style Suite". */
#ifndef AI_ART_STYLE_H
#define AI_ART_STYLE_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ART_STYLE_SUITE_NAME "AI Art Style Suite"
#define ART_STYLE_SUITE_VERSION 4

/* Every art object has a style: how it shows beyond its own paint. The plain style has no
 * attributes; others have some of the ART_STYLE_... bits. Styles are values: two objects that
 * look alike share one style handle, and a style handle never goes stale. */
#define ART_STYLE_EXTRA_FILLS 0x01   /* more than one fill */
#define ART_STYLE_EXTRA_STROKES 0x02 /* more than one stroke */
#define ART_STYLE_EFFECTS 0x04       /* live effects */
#define ART_STYLE_TRANSPARENCY 0x08  /* opacity or blending of its own */
#define ART_STYLE_BRUSH 0x10         /* a brush along its path */

typedef struct ArtStyleSuite {
  HostErr(HOST_API* getArtStyle)(ArtHandle art, ArtStyleRef* style);
  /* Whether the style has any of the attributes the mask selects (-1: any at all). */
  HostErr(HOST_API* styleHasAttributes)(ArtStyleRef style, int32_t mask, HostBool* has);
} ArtStyleSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_ART_STYLE_H */
