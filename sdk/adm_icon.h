/* "ADM Icon Suite". */
#ifndef ADM_ICON_H
#define ADM_ICON_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_ICON_SUITE_NAME "ADM Icon Suite"
#define ADM_ICON_SUITE_VERSION 2

typedef struct AdmIconSuite {
  /* Loads the plug-in's icon resource iconId, or the icon named name when name is neither null
   * nor empty. The icon is the caller's until it destroys it. An icon the plug-in does not
   * carry: '!Rsc'. */
  HostErr(HOST_API* getFromResource)(PluginRef plugin, const char* name, int32_t iconId,
                                     IconRef* icon);
  HostErr(HOST_API* destroy)(IconRef icon);
  /* The icon's size in pixels. */
  HostErr(HOST_API* getSize)(IconRef icon, int32_t* width, int32_t* height);
} AdmIconSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_ICON_H */
