// "ADM Dialog Group Suite": the dock groups of floating dialogs.
#include "adm_dialog_group.h"
#include "host/suites/adm_handles.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kGetDialogGroupInfo{ADM_DIALOG_GROUP_SUITE_NAME, "getDialogGroupInfo"};
const CallSite kSetDialogGroupInfo{ADM_DIALOG_GROUP_SUITE_NAME, "setDialogGroupInfo"};

HostErr HOST_API getDialogGroupInfo(DialogRef dialog, char* groupName, int32_t size,
                                    int32_t* positionCode) {
  return guardedCall(kGetDialogGroupInfo, [&](Host& host) {
    const Dialog& target = dialogOf(host, dialog);
    int32_t& code = resultSlot(positionCode);
    copyOut(target.dockGroup, groupName, size);
    code = target.dockCode;
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setDialogGroupInfo(DialogRef dialog, const char* groupName, int32_t positionCode) {
  return guardedCall(kSetDialogGroupInfo, [&](Host& host) {
    Dialog& target = dialogOf(host, dialog);
    const std::string name = requiredText(groupName, "group name");
    if (name.size() > ADM_DIALOG_GROUP_NAME_MAX) {
      throw misuse("group name longer than " + std::to_string(ADM_DIALOG_GROUP_NAME_MAX) +
                   " characters");
    }
    // An empty name, as the host reports a dialog in no group, takes the dialog out of its
    // group: what was read back can always be given again.
    target.dockGroup = name;
    target.dockCode = name.empty() ? 0 : positionCode;
    return HOST_NO_ERR;
  });
}

const AdmDialogGroupSuite kDialogGroupSuite{getDialogGroupInfo, setDialogGroupInfo};

}  // namespace

void registerAdmDialogGroupSuite(SuiteRegistry& registry) {
  registry.add(ADM_DIALOG_GROUP_SUITE_NAME, ADM_DIALOG_GROUP_SUITE_VERSION, &kDialogGroupSuite);
}

}  // namespace refhost
