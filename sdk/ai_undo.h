/* "AI Undo Suite". */
#ifndef AI_UNDO_H
#define AI_UNDO_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define UNDO_SUITE_NAME "AI Undo Suite"
#define UNDO_SUITE_VERSION 4

/* Calls join this table as the plug-in comes to rely on them. */
typedef struct UndoSuite {
  /* Answers '!Imp'. Holds the table's place until its first real call. */
  HostErr(HOST_API* reserved)(void);
} UndoSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_UNDO_H */
