/* "AI Menu Suite". */
#ifndef AI_MENU_H
#define AI_MENU_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define MENU_SUITE_NAME "AI Menu Suite"
#define MENU_SUITE_VERSION 7

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct MenuSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} MenuSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_MENU_H */
