/* "ADM Notifier Suite": what a notification handed to a notify procedure is about. */
#ifndef ADM_NOTIFIER_H
#define ADM_NOTIFIER_H

#include "adm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_NOTIFIER_SUITE_NAME "ADM Notifier Suite"
#define ADM_NOTIFIER_SUITE_VERSION 2

typedef struct AdmNotifierSuite {
  /* True when the notification is of the type named (e.g. ADM_USER_CHANGED_NOTIFIER). */
  HostBool(HOST_API* isNotifierType)(AdmNotifierRef notifier, const char* type);
  /* The item the notification is about. */
  HostErr(HOST_API* getItem)(AdmNotifierRef notifier, ItemRef* item);
} AdmNotifierSuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_NOTIFIER_H */
