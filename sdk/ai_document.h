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

/* The view of the current document: the point of the document, in document points, that lies
 * at the centre of the window. A new document's view is centred on its page. */
typedef struct DocumentViewSuite {
  /* 'PARM' when no document is open. */
  HostErr(HOST_API* getDocumentViewCenter)(HostPoint* center);
  /* Scrolls the view so that the point lies at its centre; a point that is not finite is
   * refused ('PARM'). The view is not part of the document's undo history. */
  HostErr(HOST_API* setDocumentViewCenter)(const HostPoint* center);
} DocumentViewSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_DOCUMENT_H */
