// The New button: the current state of the selected live copy becomes a new pattern swatch or
// symbol under a name the user gives in a small modal dialog (or, with Alt, one derived from the
// current name).
#pragma once

#include "adm_types.h"

namespace morvellan {

// What the dialog proposes and how it makes a proposal unique, one record per kind.
struct NamingRecord {
  const char* baseName;
  HostErr (*uniqueName)(char* text);  // in place, in a 64-byte buffer
};

// The New button's notify procedure.
void HOST_API chooseNew(ItemRef item, AdmNotifierRef notifier);

// Shows the name dialog until a name is accepted or the user cancels.
void askName(PluginRef plugin, const char* dialogName, const NamingRecord* record);
HostErr HOST_API initNameDialog(DialogRef dialog);
// The OK button.
void HOST_API confirmName(ItemRef item, AdmNotifierRef notifier);

// Makes text (a 64-byte buffer) into a symbol name no symbol has yet.
HostErr proposeSymbolName(char* text);

// The new swatch or symbol from the current one, named name (empty: derived from the current
// name). 'NA*!' when the name was refused and explained; other failures are reported.
HostErr createFromCurrent(const char* name);

}  // namespace morvellan
