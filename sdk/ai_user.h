/* "AI User Suite": numbers to and from text, as the user reads and types them. */
#ifndef AI_USER_H
#define AI_USER_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define USER_SUITE_NAME "AI User Suite"
#define USER_SUITE_VERSION 6

/* Counted strings: a length byte, then that many characters, no terminator. A buffer that
 * receives one has room for 256 bytes. */
typedef struct UserSuite {
  /* Reads a decimal number (optional sign, digits, optional fraction; surrounding blanks
   * allowed). Anything else: 'PARM'. */
  HostErr(HOST_API* countedStringToReal)(const unsigned char* text, HostReal* value);
  /* Writes the number with that many decimal places (0 to 10), rounded. */
  HostErr(HOST_API* realToCountedString)(HostReal value, int16_t decimalPlaces,
                                         unsigned char* text);
} UserSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_USER_H */
