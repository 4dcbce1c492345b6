#pragma once

#include "sp_messages.h"

namespace morvellan {

// Shows the modal About box: one picture that fills it; a click on it closes the box.
HostErr showAboutBox(HostMessage* message);

}  // namespace morvellan
