// "ADM List Suite" and "ADM Entry Suite": the menu of a floating dialog.
#include "adm_list.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

// Exposes a floating dialog's menu as a list handle backed by a MenuList, and its entries as entry
// handles backed by MenuEntry objects. Both kinds are resolved through listOf and entryOf, so
// stale handles are misuses. The list calls set the menu, count and index the entries, and read
// the active one. The entry calls read an entry's position and change its check mark and text. Two
// suite tables are built here, and registerAdmListSuites registers both.
const CallSite kSetMenuId{ADM_LIST_SUITE_NAME, "setMenuId"};
const CallSite kNumberOfEntries{ADM_LIST_SUITE_NAME, "numberOfEntries"};
const CallSite kIndexEntry{ADM_LIST_SUITE_NAME, "indexEntry"};
const CallSite kGetActiveEntry{ADM_LIST_SUITE_NAME, "getActiveEntry"};

HostErr HOST_API setMenuId(AdmListRef list, int32_t menuId) {
  return guardedCall(
      kSetMenuId, [&](Host& host) { return host.dialogs().setMenu(listOf(host, list), menuId); });
}

HostErr HOST_API numberOfEntries(AdmListRef list, int32_t* count) {
  return guardedCall(kNumberOfEntries, [&](Host& host) {
    int32_t& result = resultSlot(count);
    // The entry count is narrowed to int32_t for the caller.
    result = static_cast<int32_t>(listOf(host, list).entries.size());
    return HOST_NO_ERR;
  });
}

HostErr HOST_API indexEntry(AdmListRef list, int32_t index, ListEntryRef* entry) {
  return guardedCall(kIndexEntry, [&](Host& host) {
    ListEntryRef& result = resultSlot(entry);
    result = 0;
    const MenuList& menu = listOf(host, list);
    // An index out of range is how a plug-in learns the list is shorter: a refusal.
    if (index < 0 || static_cast<size_t>(index) >= menu.entries.size()) {
      return HOST_ERR_BAD_PARAMETER;
    }
    result = menu.entries[static_cast<size_t>(index)]->ref;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getActiveEntry(AdmListRef list, ListEntryRef* entry) {
  return guardedCall(kGetActiveEntry, [&](Host& host) {
    ListEntryRef& result = resultSlot(entry);
    // The stored active handle is returned as it is, without being looked up.
    result = listOf(host, list).active;
    return HOST_NO_ERR;
  });
}

const AdmListSuite kListSuite{setMenuId, numberOfEntries, indexEntry, getActiveEntry};

const CallSite kGetIndex{ADM_ENTRY_SUITE_NAME, "getIndex"};
const CallSite kCheck{ADM_ENTRY_SUITE_NAME, "check"};
const CallSite kIsChecked{ADM_ENTRY_SUITE_NAME, "isChecked"};
const CallSite kSetText{ADM_ENTRY_SUITE_NAME, "setText"};
const CallSite kGetText{ADM_ENTRY_SUITE_NAME, "getText"};

HostErr HOST_API getIndex(ListEntryRef entry, int32_t* index) {
  return guardedCall(kGetIndex, [&](Host& host) {
    int32_t& result = resultSlot(index);
    const MenuEntry& target = entryOf(host, entry);
    // The position is asked of the entry's own list rather than given by the caller.
    result = target.list->indexOf(target);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API check(ListEntryRef entry, HostBool checked) {
  return guardedCall(kCheck, [&](Host& host) {
    // Only the flag is set; nothing is marked for repaint.
    entryOf(host, entry).checked = checked != 0;
    return HOST_NO_ERR;
  });
}

HostBool HOST_API isChecked(ListEntryRef entry) {
  return guardedQuestion(kIsChecked, [&](Host& host) { return entryOf(host, entry).checked; });
}

HostErr HOST_API setText(ListEntryRef entry, const char* text) {
  return guardedCall(kSetText, [&](Host& host) {
    MenuEntry& target = entryOf(host, entry);
    target.text = requiredText(text, "text");
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getText(ListEntryRef entry, char* buffer, int32_t size) {
  return guardedCall(kGetText, [&](Host& host) {
    copyOut(entryOf(host, entry).text, buffer, size);
    return HOST_NO_ERR;
  });
}

const AdmEntrySuite kEntrySuite{getIndex, check, isChecked, setText, getText};

}  // namespace

void registerAdmListSuites(SuiteRegistry& registry) {
  registry.add(ADM_LIST_SUITE_NAME, ADM_LIST_SUITE_VERSION, &kListSuite);
  registry.add(ADM_ENTRY_SUITE_NAME, ADM_ENTRY_SUITE_VERSION, &kEntrySuite);
}

}  // namespace refhost
