/* "ADM Basic Suite": plug-in strings, the screen, and message alerts. */
#ifndef ADM_BASIC_H
#define ADM_BASIC_H

#include "adm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_BASIC_SUITE_NAME "ADM Basic Suite"
#define ADM_BASIC_SUITE_VERSION 8

typedef struct AdmBasicSuite {
  /* Copies string index of the plug-in's string list listId (the string resource
   * listId + index) into buffer, cut short to size - 1 characters. A string the plug-in does
   * not carry: '!Rsc' and an empty buffer. */
  HostErr(HOST_API* getIndexString)(PluginRef plugin, int32_t listId, int32_t index, char* buffer,
                                    int32_t size);
  /* The main screen's rectangle in pixels. */
  HostErr(HOST_API* getScreenDimensions)(HostPixelRect* rect);
  /* Shows a modal alert with the text and an OK button; returns once the user dismissed it. */
  void(HOST_API* messageAlert)(const char* text);
} AdmBasicSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_BASIC_H */
