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
#define ENTRY_TYPE_SYMBOL 7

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
  HostErr(HOST_API* setRealEntry)(DictionaryRef dictionary, const char* key, HostReal value);
  HostErr(HOST_API* getRealEntry)(DictionaryRef dictionary, const char* key, HostReal* value);
  /* NUL-terminated text of at most 16 MiB. */
  HostErr(HOST_API* setStringEntry)(DictionaryRef dictionary, const char* key, const char* value);
  /* Like getBinaryEntry; the sizes count the terminating NUL. */
  HostErr(HOST_API* getStringEntry)(DictionaryRef dictionary, const char* key, char* buffer,
                                    size_t* size);

  /* Art entries: the dictionary owns art that lies outside every document tree. */
  /* A new empty object of the type, owned by the entry. */
  HostErr(HOST_API* newArtEntry)(DictionaryRef dictionary, const char* key, int16_t type,
                                 ArtHandle* art);
  /* The art the entry holds (read it, do not change it). */
  HostErr(HOST_API* getArtEntry)(DictionaryRef dictionary, const char* key, ArtHandle* art);
  /* Takes art out of its document tree into the entry; the handle stays valid. Art that lies
   * in a dictionary already, the top group of a layer, the edit or result art of plug-in art,
   * and art on a locked or hidden layer ('NESS') are refused. */
  HostErr(HOST_API* moveArtToEntry)(DictionaryRef dictionary, const char* key, ArtHandle art);
  /* Puts the entry's art back into the document at the placement relative to prep (null prep:
   * the insertion point) and removes the entry; the art keeps its handle. Refused like a new
   * object at that place, and then the entry stays. */
  HostErr(HOST_API* moveEntryToArt)(DictionaryRef dictionary, const char* key, int16_t placement,
                                    ArtHandle prep, ArtHandle* art);

  /* Generic entries (see the entry suite). */
  HostErr(HOST_API* setEntry)(DictionaryRef dictionary, const char* key, EntryRef entry);
  /* A counted reference to the entry, which the caller releases through the entry suite. Typed
   * entries (boolean, integer, ...) read as generic entries too. */
  HostErr(HOST_API* getEntry)(DictionaryRef dictionary, const char* key, EntryRef* entry);
} DictionarySuite;

#define DICTIONARY_ITERATOR_SUITE_NAME "AI Dictionary Iterator Suite"
#define DICTIONARY_ITERATOR_SUITE_VERSION 1

/* Visits the keys of a dictionary in byte order. An iterator is the caller's until it deletes
 * it; entries added or removed meanwhile are seen or skipped as their keys fall before or after
 * the current one. */
typedef struct DictionaryIteratorSuite {
  HostErr(HOST_API* newIterator)(DictionaryRef dictionary, DictionaryIteratorRef* iterator);
  HostErr(HOST_API* deleteIterator)(DictionaryIteratorRef iterator);
  /* True once the iterator is past the last key (and for a dictionary that is gone). */
  HostBool(HOST_API* isDone)(DictionaryIteratorRef iterator);
  HostErr(HOST_API* next)(DictionaryIteratorRef iterator);
  /* The current key; the text stays valid until the iterator moves or is deleted. */
  HostErr(HOST_API* getKey)(DictionaryIteratorRef iterator, const char** key);
} DictionaryIteratorSuite;

#define ENTRY_SUITE_NAME "AI Entry Suite"
#define ENTRY_SUITE_VERSION 4

/* Generic entries: values that live outside a dictionary until set into one, counted by
 * reference. Every entry a call hands out is one reference the caller releases. */
typedef struct EntrySuite {
  HostErr(HOST_API* addRef)(EntryRef entry);
  /* Gives back a reference the caller holds; one it does not hold is a misuse. */
  HostErr(HOST_API* release)(EntryRef entry);
  /* The entry's type (ENTRY_TYPE_...). */
  HostErr(HOST_API* getType)(EntryRef entry, int32_t* type);
  /* An entry that refers to a pattern; toPattern answers the pattern (or symbol) it refers to,
   * 'PARM' when the entry refers to none or the pattern is gone. */
  HostErr(HOST_API* fromPattern)(PatternHandle pattern, EntryRef* entry);
  HostErr(HOST_API* toPattern)(EntryRef entry, PatternHandle* pattern);
  /* The same for symbols; toSymbol refuses a pattern that is not a symbol ('PARM'). */
  HostErr(HOST_API* fromSymbol)(PatternHandle symbol, EntryRef* entry);
  HostErr(HOST_API* toSymbol)(EntryRef entry, PatternHandle* symbol);
} EntrySuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_DICTIONARY_H */
