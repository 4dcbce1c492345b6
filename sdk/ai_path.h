/* "AI Path Suite": the geometry of path art. */
#ifndef AI_PATH_H
#define AI_PATH_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATH_SUITE_NAME "AI Path Suite"
#define PATH_SUITE_VERSION 6

/* A path has at most this many segments. */
#define PATH_SEGMENT_MAX 32000

/* One anchor of a path with its handles: the curve arrives at p from in and leaves towards out.
 * A corner may have its handles at any angle; a smooth point keeps them in line. */
typedef struct HostPathSegment {
  HostPoint p;
  HostPoint in;
  HostPoint out;
  HostBool corner;
} HostPathSegment;

/* Art that is not a path answers 'PARM' (a refusal). Segments are numbered from 0; a run that
 * reaches past the last segment, a negative index or count, or a null buffer with a count is a
 * misuse. */
typedef struct PathSuite {
  HostErr(HOST_API* getPathSegmentCount)(ArtHandle path, int16_t* count);
  /* Cuts the path to count segments or extends it with segments at the origin (corners with
   * their handles on their anchors). More than PATH_SEGMENT_MAX: 'PARM'. */
  HostErr(HOST_API* setPathSegmentCount)(ArtHandle path, int16_t count);
  /* Copies count segments from index on into segments. */
  HostErr(HOST_API* getPathSegments)(ArtHandle path, int16_t index, int16_t count,
                                     HostPathSegment* segments);
  /* Replaces count segments from index on. */
  HostErr(HOST_API* setPathSegments)(ArtHandle path, int16_t index, int16_t count,
                                     const HostPathSegment* segments);
  HostErr(HOST_API* getPathClosed)(ArtHandle path, HostBool* closed);
  HostErr(HOST_API* setPathClosed)(ArtHandle path, HostBool closed);
} PathSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PATH_H */
