// Shows failure codes to the user.
#pragma once

#include "sp_messages.h"

namespace morvellan {

// Reports a code that reached the top of a message, with the message's plug-in reference.
void reportMessageError(HostMessage* message, HostErr code);

}  // namespace morvellan
