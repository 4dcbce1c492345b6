/* "SP Access Suite": holds that keep a plug-in's library in memory. */
#ifndef SP_ACCESS_H
#define SP_ACCESS_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ACCESS_SUITE_NAME "SP Access Suite"
#define ACCESS_SUITE_VERSION 3

typedef struct AccessSuite {
  /* Loads the plug-in's library if it is unloaded (sending it "Reload") and keeps it loaded
   * until the access is released. 'PARM' for an unknown plug-in. */
  HostErr(HOST_API* acquirePlugin)(PluginRef plugin, AccessRef* access);
  /* Gives back an access; the library may be unloaded once no access holds it. 'PARM' for an
   * access that is not held. */
  HostErr(HOST_API* releasePlugin)(AccessRef access);
} AccessSuite;

#ifdef __cplusplus
}
#endif

#endif /* SP_ACCESS_H */
