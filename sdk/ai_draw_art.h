/* "AI Draw Art Suite". */
#ifndef AI_DRAW_ART_H
#define AI_DRAW_ART_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DRAW_ART_SUITE_NAME "AI Draw Art Suite"
#define DRAW_ART_SUITE_VERSION 7

/* Drawing styles of drawColorSwatch. */
#define DRAW_COLOR_STYLE_SWATCH 2

typedef struct DrawColorData {
  PortRef port;
  int32_t style;   /* DRAW_COLOR_STYLE_SWATCH */
  int32_t options; /* 0 */
  HostColor color; /* a pattern (kind HOST_COLOR_PATTERN) is drawn from its real art */
  /* Pixels of the port, converted to reals: left, top, right, bottom, vertical axis down. */
  HostRect rect;
} DrawColorData;

typedef struct DrawArtSuite {
  /* Draws the colour as a swatch into the rectangle: a pattern (or symbol) scaled to fit, a
   * flat colour filling it, none as the host's mark for no paint. A stale pattern: 'PARM'. */
  HostErr(HOST_API* drawColorSwatch)(const DrawColorData* data);
} DrawArtSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_DRAW_ART_H */
