/* "AI Plugin Group Suite": plug-in art, whose edit art users edit and whose result art is
 * drawn. */
#ifndef AI_PLUGIN_GROUP_H
#define AI_PLUGIN_GROUP_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PLUGIN_GROUP_SUITE_NAME "AI Plugin Group Suite"
#define PLUGIN_GROUP_SUITE_VERSION 4

/* 'PARM' for stale handles and for art that is not plug-in art. */
typedef struct PluginGroupSuite {
  /* The group users edit; its parent is the plug-in art. */
  HostErr(HOST_API* getEditArt)(ArtHandle pluginArt, ArtHandle* editArt);
  /* The group that is drawn, printed and exported. */
  HostErr(HOST_API* getResultArt)(ArtHandle pluginArt, ArtHandle* resultArt);
  /* The class the plug-in art was made with (null for art of no registered class). */
  HostErr(HOST_API* getPluginArtClass)(ArtHandle pluginArt, PluginClassHandle* pluginClass);
} PluginGroupSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PLUGIN_GROUP_H */
