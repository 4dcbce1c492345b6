#include "plugin/lifecycle.h"
#include "plugin/host_codes.h"

#include <cstring>
#include <new>

#include "plugin/globals.h"
#include "plugin/registration.h"
#include "plugin/suite_table.h"

namespace morvellan {

HostErr startupPlugin(HostMessage* message) {
  void* block = nullptr;
  if (HostErr err = suite::blocks->allocateBlock(sizeof(Globals), "globals", &block)) return err;
  // Cleared, so that no field is ever read before its owner writes it.
  std::memset(block, 0, sizeof(Globals));
  gGlobals = new (block) Globals{};
  gGlobals->basicSuite = message->basic;
  return setUpPlugin(message);
}

HostErr shutdownPlugin(HostMessage* message, bool free) {
  // The palette goes first: destroying it saves its placement and gives back its suites.
  if (gGlobals != nullptr && gGlobals->paletteDialog != 0) {
    suite::admDialog->destroy(gGlobals->paletteDialog);
    gGlobals->paletteDialog = 0;
  }
  // Acquired on its own, whatever the use count says: the record must be freed even when the
  // table is held elsewhere.
  const void* table = nullptr;
  const HostErr result =
      message->basic->acquireSuite(BLOCKS_SUITE_NAME, BLOCKS_SUITE_VERSION, &table);
  if (result == HOST_NO_ERR) {
    const auto* blocks = static_cast<const BlocksSuite*>(table);
    suite::blocks = blocks;
    if (free && gGlobals != nullptr) {
      gGlobals->~Globals();
      blocks->freeBlock(gGlobals);
      gGlobals = nullptr;
    }
    message->basic->releaseSuite(BLOCKS_SUITE_NAME, BLOCKS_SUITE_VERSION);
  }
  message->globals = nullptr;
  return result;
}

HostErr unloadPlugin(HostMessage* message) {
  message->globals = gGlobals;
  return HOST_NO_ERR;
}

HostErr reloadPlugin(HostMessage* message) {
  gGlobals = static_cast<Globals*>(message->globals);
  resetSuiteUseCount();
  return HOST_NO_ERR;
}

}  // namespace morvellan
