/* "AI Runtime Suite". */
#ifndef AI_RUNTIME_H
#define AI_RUNTIME_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define RUNTIME_SUITE_NAME "AI Runtime Suite"
#define RUNTIME_SUITE_VERSION 8

typedef struct RuntimeSuite {
  /* The application's major version number (12 unless the host was started as another). */
  HostErr(HOST_API* getAppMajorVersion)(int32_t* version);
} RuntimeSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_RUNTIME_H */
