// Shows failure codes to the user in the error dialog (a readable message and the code), and
// plain message alerts.
#pragma once

#include "adm_types.h"
#include "sp_messages.h"

namespace morvellan {

// Shows the error dialog for code, unless the code is silent (0, 1, 'STOP', 'RFSE'), the
// dialog suites are not acquired or the plug-in reference is null. The plug-in reference owns the
// string list and the dialog.
void reportError(PluginRef plugin, HostErr code);
// reportError with the message's own plug-in reference.
void reportMessageError(HostMessage* message, HostErr code);
// For palette procedures, which have a dialog but no message. Answers the result of setting up
// the message record, else of emptying it.
HostErr reportPaletteError(DialogRef dialog, HostErr code);
// A modal message alert; returns once the user dismissed it.
void showAlert(const char* text);

// The code spelled by the first four characters of a counted string, first character in the
// most significant byte (missing characters count as 0).
HostErr codeFromText(const unsigned char* counted);
// Writes the code's four bytes as a counted string, most significant first. text has room for
// five bytes.
void textFromCode(HostErr code, unsigned char* text);

}  // namespace morvellan
