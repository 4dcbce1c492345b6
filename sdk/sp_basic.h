/* "SP Basic Suite": the suite every message carries; it hands out all other suites. */
#ifndef SP_BASIC_H
#define SP_BASIC_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define BASIC_SUITE_NAME "SP Basic Suite"
#define BASIC_SUITE_VERSION 1

typedef struct BasicSuite {
  /* Looks up the suite of exactly that name and version and stores its function table in
   * *suite. Each successful call is one acquisition that the caller must give back with
   * releaseSuite. Unknown name or version: 'S!Fd', *suite set to null. */
  HostErr(HOST_API* acquireSuite)(const char* name, int32_t version, const void** suite);
  /* Gives back one acquisition of the suite. Unknown suite: 'S!Fd'; one the caller does not
   * hold: 'PARM'. */
  HostErr(HOST_API* releaseSuite)(const char* name, int32_t version);
  /* True when the two NUL-terminated strings are equal. Null equals only null. */
  HostBool(HOST_API* isEqual)(const char* a, const char* b);
} BasicSuite;

#ifdef __cplusplus
}
#endif

#endif /* SP_BASIC_H */
