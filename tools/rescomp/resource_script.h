// The resources as a Windows resource script (.rc) for windres, so a DLL carries in its own
// resource section the same resources, byte for byte, that an ELF library carries in its table.
// Every resource is a user-defined one whose data is written out byte by byte; its type is named
// by windowsTypeName and its id is its number, in US English.
#ifndef TOOLS_RESCOMP_RESOURCE_SCRIPT_H
#define TOOLS_RESCOMP_RESOURCE_SCRIPT_H

#include <string>
#include <vector>

#include "tools/rescomp/resource_table.h"

namespace rescomp {

// The type's name in a resource script: its four characters with spaces as underscores, and
// "ICON" and "MENU", which the script language keeps for its own kinds, followed by an underscore.
// "PIPL" stays "PIPL", the name the application looks for.
std::string windowsTypeName(const ResourceType& type);

// Throws ManifestError when two resources share a type and id.
std::string buildResourceScript(std::vector<Resource> resources);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_RESOURCE_SCRIPT_H
