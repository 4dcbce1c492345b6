/* "ADM List Suite", "ADM Entry Suite". */
#ifndef ADM_LIST_H
#define ADM_LIST_H

#include "host_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ADM_LIST_SUITE_NAME "ADM List Suite"
#define ADM_LIST_SUITE_VERSION 1

/* A dialog's menu is a list of entries, numbered from 0. */
typedef struct AdmListSuite {
  /* Fills the list from the menu resource menuId of the plug-in that owns the dialog, replacing
   * its entries. A menu the plug-in does not carry: '!Rsc'. */
  HostErr(HOST_API* setMenuId)(AdmListRef list, int32_t menuId);
  HostErr(HOST_API* numberOfEntries)(AdmListRef list, int32_t* count);
  /* The entry at index; an index out of range: 'PARM' and a null entry. */
  HostErr(HOST_API* indexEntry)(AdmListRef list, int32_t index, ListEntryRef* entry);
  /* The entry the user chose last, or a null entry. */
  HostErr(HOST_API* getActiveEntry)(AdmListRef list, ListEntryRef* entry);
} AdmListSuite;

#define ADM_ENTRY_SUITE_NAME "ADM Entry Suite"
#define ADM_ENTRY_SUITE_VERSION 2

typedef struct AdmEntrySuite {
  HostErr(HOST_API* getIndex)(ListEntryRef entry, int32_t* index);
  /* The check mark beside the entry. */
  HostErr(HOST_API* check)(ListEntryRef entry, HostBool checked);
  HostBool(HOST_API* isChecked)(ListEntryRef entry);
  HostErr(HOST_API* setText)(ListEntryRef entry, const char* text);
  /* Copies the text into buffer, cut short if longer. A null buffer or zero size: 'PARM'. */
  HostErr(HOST_API* getText)(ListEntryRef entry, char* buffer, int32_t size);
} AdmEntrySuite;

#ifdef __cplusplus
}
#endif

#endif /* ADM_LIST_H */
