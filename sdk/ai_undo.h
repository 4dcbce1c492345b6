/* "AI Undo Suite". */
#ifndef AI_UNDO_H
#define AI_UNDO_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define UNDO_SUITE_NAME "AI Undo Suite"
#define UNDO_SUITE_VERSION 4

/* Undo steps: each operation of the application is one step. */
typedef struct UndoSuite {
  /* Names the current step for the Edit menu: the texts of its undo and redo items, such as
   * "Undo Make" and "Redo Make". The texts stay pending until the step changes the document.
   * Texts of more than UNDO_TEXT_MAX characters are cut short. */
  HostErr(HOST_API* setUndoText)(const char* undoText, const char* redoText);
} UndoSuite;

#define UNDO_TEXT_MAX 255

#ifdef __cplusplus
}
#endif

#endif /* AI_UNDO_H */
