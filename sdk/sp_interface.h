/* "SP Interface Suite": messages from plug-ins to plug-ins (through the host). */
#ifndef SP_INTERFACE_H
#define SP_INTERFACE_H

#include "sp_messages.h"

#ifdef __cplusplus
extern "C" {
#endif

#define INTERFACE_SUITE_NAME "SP Interface Suite"
#define INTERFACE_SUITE_VERSION 2

typedef struct InterfaceSuite {
  /* Sends a message to a plug-in, loading its library first if needed. The message record
   * must start with a HostMessage that setupMessageData filled for that plug-in. The
   * receiver's answer goes to *result; the call itself fails only with 'PARM' (unknown plug-in,
   * null strings or record). */
  HostErr(HOST_API* sendMessage)(PluginRef plugin, const char* caller, const char* selector,
                                 void* message, HostErr* result);
  /* Fills the basic record for a message to plug-in: tag, plug-in reference, its globals slot
   * and the basic suite. Must be matched by emptyMessageData. */
  HostErr(HOST_API* setupMessageData)(PluginRef plugin, HostMessage* message);
  /* Ends the use of a record filled by setupMessageData and clears it. The plug-in's globals
   * slot is left as it is. */
  HostErr(HOST_API* emptyMessageData)(PluginRef plugin, HostMessage* message);
} InterfaceSuite;

#ifdef __cplusplus
}
#endif

#endif /* SP_INTERFACE_H */
