/* "AI Dictionary Suite", "AI Dictionary Iterator Suite", "AI Entry Suite": named, typed entries
 * on art objects and documents. */
#ifndef AI_DICTIONARY_H
#define AI_DICTIONARY_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DICTIONARY_SUITE_NAME "AI Dictionary Suite"
#define DICTIONARY_SUITE_VERSION 6

/* Entry types. */
#define ENTRY_TYPE_BOOLEAN 0
#define ENTRY_TYPE_INTEGER 1
#define ENTRY_TYPE_REAL 2
#define ENTRY_TYPE_STRING 3
#define ENTRY_TYPE_BINARY 4
#define ENTRY_TYPE_ART 5
#define ENTRY_TYPE_PATTERN 6

/* Keys are NUL-terminated and at most DICTIONARY_KEY_MAX characters; longer or empty keys
 * answer 'PARM'. A dictionary whose object is gone answers 'PARM'. Reading a key the
 * dictionary does not know, or one of another type, answers 'PARM'. */
#define DICTIONARY_KEY_MAX 255

typedef struct DictionarySuite {
  /* One more counted reference to the dictionary, for the caller. */
  HostErr(HOST_API* addRef)(DictionaryRef dictionary);
  /* Gives back one reference the caller holds; 'PARM' when it holds none. Works after the
   * dictionary's object is gone, so that references are always given back. */
  HostErr(HOST_API* release)(DictionaryRef dictionary);
  /* True when the dictionary has an entry under the key. */
  HostBool(HOST_API* isKnown)(DictionaryRef dictionary, const char* key);
  /* Removes the entry; 'PARM' when there is none. */
  HostErr(HOST_API* deleteEntry)(DictionaryRef dictionary, const char* key);
  HostErr(HOST_API* getEntryType)(DictionaryRef dictionary, const char* key, int32_t* type);
  HostErr(HOST_API* countEntries)(DictionaryRef dictionary, int32_t* count);
  /* Typed entries; a set replaces whatever the key held. */
  HostErr(HOST_API* setBooleanEntry)(DictionaryRef dictionary, const char* key, HostBool value);
  HostErr(HOST_API* getBooleanEntry)(DictionaryRef dictionary, const char* key, HostBool* value);
  HostErr(HOST_API* setIntegerEntry)(DictionaryRef dictionary, const char* key, int32_t value);
  HostErr(HOST_API* getIntegerEntry)(DictionaryRef dictionary, const char* key, int32_t* value);
  /* Raw bytes; size may be 0. At most 16 MiB. */
  HostErr(HOST_API* setBinaryEntry)(DictionaryRef dictionary, const char* key, const void* data,
                                    size_t size);
  /* Copies the entry's bytes into data. On entry *size is the room in data; on return it is the
   * entry's size. With a null data only the size is answered; too little room: 'PARM'. */
  HostErr(HOST_API* getBinaryEntry)(DictionaryRef dictionary, const char* key, void* data,
                                    size_t* size);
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
