// The "AI Plugin Group" messages the host sends the owner of plug-in art.
#pragma once

#include "host_types.h"

namespace refhost {

class Host;
struct Art;
struct Plugin;

// Who answers for plug-in art: its class's owner, started. Art without a class, and art of the
// host's own classes (symbol sets, whose result art the host keeps current), have none; an
// owner that is not running cannot answer either.
struct PluginArtOwner {
  bool hostKept = false;     // nobody needs to be asked: the host keeps the art current
  Plugin* plugin = nullptr;  // else the owner to ask, or null when it cannot be reached
  PluginClassHandle pluginClass = 0;
};
PluginArtOwner ownerOf(Host& host, const Art& pluginArt);

// Asks the owner of the plug-in art to rebuild its result art now ("AI Update") and answers the
// owner's reply. Art the host keeps is marked clean: 0. An owner that cannot be reached answers
// 'PARM'.
HostErr sendPluginArtUpdate(Host& host, Art& pluginArt);

// One "AI Notify Edits" message: the time, the operation and the art it concerns.
struct EditNotice {
  const char* time;
  const char* code;
  int32_t subcode = 0;
  Art* preEdit = nullptr;
  Art* postEdit = nullptr;
};
// Tells the owner of the plug-in art of an edit and answers its reply; art nobody owns: 0.
HostErr sendNotifyEdits(Host& host, Art& pluginArt, const EditNotice& notice);

}  // namespace refhost
