/* Messages from the host to a plug-in: the entry point, callers, selectors and the basic
 * record that starts every message record. */
#ifndef SP_MESSAGES_H
#define SP_MESSAGES_H

#include "host_types.h"
#include "sp_basic.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Marks a record as filled by the host. */
#define HOST_MESSAGE_TAG HOST_FOURCC('M', 's', 'g', '1')

/* The record every message starts with. */
typedef struct HostMessage {
  int32_t tag;             /* HOST_MESSAGE_TAG */
  PluginRef self;          /* the plug-in receiving the message */
  void* globals;           /* the plug-in's globals slot: kept by the host between messages */
  const BasicSuite* basic; /* the basic suite */
} HostMessage;

/* Marks the entry point for export from the plug-in's library. */
#ifdef _WIN32
#define PLUGIN_EXPORT __declspec(dllexport)
#else
#define PLUGIN_EXPORT __attribute__((visibility("default")))
#endif

/* The one function a plug-in library exports, under the name its property list gives. */
typedef HostErr(HOST_API* PluginEntryProc)(const char* caller, const char* selector, void* message);

/* Plug-in property list: accepted kind and interface version. */
#define PLUGIN_KIND_SPEA HOST_FOURCC('S', 'P', 'E', 'A')
#define PLUGIN_INTERFACE_VERSION 2

/* Callers and selectors. */
#define CALLER_ACCESS "SP Access"
#define SELECTOR_UNLOAD "Unload"
#define SELECTOR_RELOAD "Reload"

#define CALLER_INTERFACE "SP Interface"
#define SELECTOR_STARTUP "Startup"
#define SELECTOR_SHUTDOWN "Shutdown"
#define SELECTOR_ABOUT "About"

#define CALLER_MENU "AI Menu"
#define CALLER_NOTIFIER "AI Notifier"
#define CALLER_PLUGIN_GROUP "AI Plugin Group"
#define SELECTOR_GO "AI Go"
#define SELECTOR_UPDATE "AI Update"
#define SELECTOR_NOTIFY "AI Notify"
#define SELECTOR_NOTIFY_EDITS "AI Notify Edits"

#ifdef __cplusplus
}
#endif

#endif /* SP_MESSAGES_H */
