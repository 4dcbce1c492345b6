/* "AS Lib Suite". */
#ifndef AS_LIB_H
#define AS_LIB_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define AS_LIB_SUITE_NAME "AS Lib Suite"
#define AS_LIB_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AsLibSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AsLibSuite;

#ifdef __cplusplus
}
#endif

#endif /* AS_LIB_H */
