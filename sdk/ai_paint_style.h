/* "AI Path Style Suite", "AI Paint Style Suite": how path art is painted. */
#ifndef AI_PAINT_STYLE_H
#define AI_PAINT_STYLE_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATH_STYLE_SUITE_NAME "AI Path Style Suite"
#define PATH_STYLE_SUITE_VERSION 8

typedef struct HostFillStyle {
  HostColor color;
  HostBool overprint;
} HostFillStyle;

typedef struct HostStrokeStyle {
  HostColor color;
  HostBool overprint;
  HostReal width; /* points; at least 0 */
} HostStrokeStyle;

/* The paint of path art. A fill or stroke that is not painted shows nothing, whatever its
 * colour. Colours are of kind HOST_COLOR_RGB, HOST_COLOR_PATTERN or HOST_COLOR_NONE. */
typedef struct HostPathStyle {
  HostBool fillPaint;
  HostFillStyle fill;
  HostBool strokePaint;
  HostStrokeStyle stroke;
} HostPathStyle;

/* Paths and compound paths have a style; other art answers 'PARM' (a refusal). */
typedef struct PathStyleSuite {
  HostErr(HOST_API* getPathStyle)(ArtHandle art, HostPathStyle* style);
  /* A colour of another kind, a pattern that is gone, RGB components outside 0 to 1 or a
   * negative stroke width answer 'PARM' and change nothing. */
  HostErr(HOST_API* setPathStyle)(ArtHandle art, const HostPathStyle* style);
} PathStyleSuite;

#define PAINT_STYLE_SUITE_NAME "AI Paint Style Suite"
#define PAINT_STYLE_SUITE_VERSION 6

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PaintStyleSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} PaintStyleSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PAINT_STYLE_H */
