/* "AI URL Suite". */
#ifndef AI_URL_H
#define AI_URL_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define URL_SUITE_NAME "AI URL Suite"
#define URL_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct UrlSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} UrlSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_URL_H */
