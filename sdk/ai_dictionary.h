/* "AI Dictionary Suite", "AI Dictionary Iterator Suite", "AI Entry Suite". */
#ifndef AI_DICTIONARY_H
#define AI_DICTIONARY_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DICTIONARY_SUITE_NAME "AI Dictionary Suite"
#define DICTIONARY_SUITE_VERSION 6

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct DictionarySuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} DictionarySuite;

#define DICTIONARY_ITERATOR_SUITE_NAME "AI Dictionary Iterator Suite"
#define DICTIONARY_ITERATOR_SUITE_VERSION 1

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct DictionaryIteratorSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} DictionaryIteratorSuite;

#define ENTRY_SUITE_NAME "AI Entry Suite"
#define ENTRY_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct EntrySuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} EntrySuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_DICTIONARY_H */
