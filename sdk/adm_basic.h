/* "ADM Basic Suite". */
#ifndef ADM_BASIC_H
#define ADM_BASIC_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_BASIC_SUITE_NAME "ADM Basic Suite"
#define ADM_BASIC_SUITE_VERSION 8

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct AdmBasicSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} AdmBasicSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_BASIC_H */
