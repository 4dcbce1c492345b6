/* "AI User Suite". */
#ifndef AI_USER_H
#define AI_USER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define USER_SUITE_NAME "AI User Suite"
#define USER_SUITE_VERSION 6

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct UserSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} UserSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_USER_H */
