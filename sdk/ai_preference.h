/* "AI Preference Suite": the application's preferences, shared by every plug-in, each under a
 * section (prefix) and a key (suffix). */
#ifndef AI_PREFERENCE_H
#define AI_PREFERENCE_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define PREFERENCE_SUITE_NAME "AI Preference Suite"
#define PREFERENCE_SUITE_VERSION 4

/* Sections and keys: 1 to PREFERENCE_NAME_MAX characters, without '/', '=' or control
 * characters. String values: at most PREFERENCE_VALUE_MAX characters, no control characters. */
#define PREFERENCE_NAME_MAX 255
#define PREFERENCE_VALUE_MAX 1023

/* A getter leaves its value as it was and answers 0 when the preference is absent, so the
 * caller presets the default. A preference held in a form that does not read as the type asked
 * for (a user typed it) is treated as absent. Bad names, a null pointer or null buffer: 'PARM'. */
typedef struct PreferenceSuite {
  HostErr(HOST_API* getBooleanPreference)(const char* section, const char* key, HostBool* value);
  HostErr(HOST_API* setBooleanPreference)(const char* section, const char* key, HostBool value);
  HostErr(HOST_API* getIntegerPreference)(const char* section, const char* key, int32_t* value);
  HostErr(HOST_API* setIntegerPreference)(const char* section, const char* key, int32_t value);
  HostErr(HOST_API* getRealPreference)(const char* section, const char* key, HostReal* value);
  HostErr(HOST_API* setRealPreference)(const char* section, const char* key, HostReal value);
  /* Copies the text into buffer, cut short to size - 1 characters. */
  HostErr(HOST_API* getStringPreference)(const char* section, const char* key, char* buffer,
                                         int32_t size);
  HostErr(HOST_API* setStringPreference)(const char* section, const char* key, const char* value);
  HostErr(HOST_API* getPointPreference)(const char* section, const char* key, HostPoint* value);
  HostErr(HOST_API* setPointPreference)(const char* section, const char* key, HostPoint value);
} PreferenceSuite;

#ifdef __cplusplus
}
#endif

#endif /* AI_PREFERENCE_H */
