/* "AI Document Suite", "AI Document View Suite". */
#ifndef AI_DOCUMENT_H
#define AI_DOCUMENT_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define DOCUMENT_SUITE_NAME "AI Document Suite"
#define DOCUMENT_SUITE_VERSION 9

typedef struct DocumentSuite {
  /* The current document; 'PARM' when none is open. */
  HostErr(HOST_API* getDocument)(DocumentHandle* document);
  /* A counted reference to the current document's dictionary, released through the dictionary
   * suite. */
  HostErr(HOST_API* getDictionary)(DictionaryRef* dictionary);
} DocumentSuite;

#define DOCUMENT_VIEW_SUITE_NAME "AI Document View Suite"
#define DOCUMENT_VIEW_SUITE_VERSION 8

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct DocumentViewSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} DocumentViewSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_DOCUMENT_H */
