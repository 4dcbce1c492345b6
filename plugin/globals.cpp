#include "plugin/globals.h"

namespace morvellan {

Globals* gGlobals = nullptr;

}  // namespace morvellan
