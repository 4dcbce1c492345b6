/* "AI Pattern Suite", "AI Swatch List Suite", "AI Symbol Suite". */
#ifndef AI_PATTERN_H
#define AI_PATTERN_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PATTERN_SUITE_NAME "AI Pattern Suite"
#define PATTERN_SUITE_VERSION 7

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct PatternSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} PatternSuite;

#define SWATCH_LIST_SUITE_NAME "AI Swatch List Suite"
#define SWATCH_LIST_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct SwatchListSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} SwatchListSuite;

#define SYMBOL_SUITE_NAME "AI Symbol Suite"
#define SYMBOL_SUITE_VERSION 2

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct SymbolSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} SymbolSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PATTERN_H */
