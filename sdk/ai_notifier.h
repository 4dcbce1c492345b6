/* "AI Notifier Suite": plug-ins subscribe to types of notification, which the host (or another
 * plug-in) broadcasts as "AI Notifier"/"AI Notify" messages. */
#ifndef AI_NOTIFIER_H
#define AI_NOTIFIER_H

#include "host_types.h"
#include "sp_messages.h"

#ifdef __cplusplus
extern "C" {
#endif

#define NOTIFIER_SUITE_NAME "AI Notifier Suite"
#define NOTIFIER_SUITE_VERSION 2

/* Notification types of the host. */
#define NOTIFIER_APPLICATION_STARTED "AI Application Started Notifier"
#define NOTIFIER_ART_SELECTION_CHANGED "AI Art Selection Changed Notifier"

/* Types are NUL-terminated, 1 to NOTIFIER_TYPE_MAX characters. */
#define NOTIFIER_TYPE_MAX 255

typedef struct NotifierSuite {
  /* Subscribes the plug-in to a type under a name of its choosing (several subscriptions may
   * share a name). A broadcast reaches the subscriptions of its type in the order they were
   * made. 'PARM' for an unknown plug-in, a null or empty name or type, or an overlong type. */
  HostErr(HOST_API* addNotifier)(PluginRef plugin, const char* name, const char* type,
                                 NotifierHandle* notifier);
  /* Sends every subscription of the type an "AI Notify" message with the data, at once and in
   * order. Answers 0 whatever the receivers answer. */
  HostErr(HOST_API* broadcastNotifier)(const char* type, void* notifyData);
} NotifierSuite;

/* The record of the "AI Notifier"/"AI Notify" message. */
typedef struct NotifierMessage {
  HostMessage d;
  NotifierHandle notifier; /* the subscription that is told */
  const char* type;
  void* notifyData; /* as broadcast; null for the host's own types */
} NotifierMessage;

#ifdef __cplusplus
}
#endif

#endif /* AI_NOTIFIER_H */
