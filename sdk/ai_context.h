/* "AI Context Suite". */
#ifndef AI_CONTEXT_H
#define AI_CONTEXT_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define CONTEXT_SUITE_NAME "AI Context Suite"
#define CONTEXT_SUITE_VERSION 3

/* Application contexts: a plug-in whose code runs outside a message of the host (a palette's
 * procedures) pushes a context for itself, so that what it does is booked to it, and pops it
 * when done. Contexts nest; they are popped in the reverse order of their pushes, and popping
 * another context than the innermost is a misuse. */
typedef struct ContextSuite {
  HostErr(HOST_API* pushAppContext)(PluginRef plugin, AppContextRef* context);
  HostErr(HOST_API* popAppContext)(AppContextRef context);
} ContextSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_CONTEXT_H */
