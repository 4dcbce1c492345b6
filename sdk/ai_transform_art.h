/* "AI Transform Art Suite". */
#ifndef AI_TRANSFORM_ART_H
#define AI_TRANSFORM_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define TRANSFORM_ART_SUITE_NAME "AI Transform Art Suite"
#define TRANSFORM_ART_SUITE_VERSION 1

/* What transformArt moves besides the art's geometry. */
#define TRANSFORM_OBJECTS 0x001         /* anchors, handles, instance matrices */
#define TRANSFORM_FILL_PATTERNS 0x002   /* the placement of pattern fills */
#define TRANSFORM_STROKE_PATTERNS 0x004 /* the placement of pattern strokes */
#define TRANSFORM_RESULT_ART 0x008      /* the result art of plug-in art, besides its edit art */
#define TRANSFORM_SCALE_LINES 0x010     /* stroke widths, by the line scale */
/* Other bits are accepted and change nothing. */

typedef struct TransformArtSuite {
  /* Transforms the art and everything inside it by the matrix, as the options say. Stroke
   * widths are multiplied by lineScale (at least 0) when TRANSFORM_SCALE_LINES is set. Art on a
   * locked or hidden layer: 'NESS'. */
  HostErr(HOST_API* transformArt)(ArtHandle art, const HostMatrix* matrix, HostReal lineScale,
                                  int32_t options);
} TransformArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_TRANSFORM_ART_H */
