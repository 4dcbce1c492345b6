/* "AI Real Math Suite". */
#ifndef AI_REAL_MATH_H
#define AI_REAL_MATH_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define REAL_MATH_SUITE_NAME "AI Real Math Suite"
#define REAL_MATH_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct RealMathSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} RealMathSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_REAL_MATH_H */
