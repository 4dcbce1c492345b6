/* "AI Path Style Suite", "AI Paint Style Suite". */
#ifndef AI_PAINT_STYLE_H
#define AI_PAINT_STYLE_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATH_STYLE_SUITE_NAME "AI Path Style Suite"
#define PATH_STYLE_SUITE_VERSION 8

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PathStyleSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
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
