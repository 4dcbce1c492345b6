// "SP Blocks Suite", "SP Access Suite" and "SP Interface Suite" (the basic suite has a file of
// its own).
#include "host/plugins/plugin_manager.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"
#include "sp_access.h"
#include "sp_blocks.h"
#include "sp_interface.h"

namespace refhost {
namespace {

// A reference the plug-in manager no longer finds is a misuse, so callers always get a usable
// Plugin.
Plugin* pluginOf(Host& host, PluginRef ref) {
  Plugin* plugin = host.plugins().find(ref);
  if (plugin == nullptr) throw misuse("stale plug-in");
  return plugin;
}

const CallSite kAllocateBlock{BLOCKS_SUITE_NAME, "allocateBlock"};
const CallSite kFreeBlock{BLOCKS_SUITE_NAME, "freeBlock"};
const CallSite kReallocateBlock{BLOCKS_SUITE_NAME, "reallocateBlock"};

HostErr HOST_API allocateBlock(size_t size, const char* debugName, void** block) {
  // The pointer is cleared before the guard, so an injected fault or a missing host still leaves
  // the caller's pointer null.
  if (block != nullptr) *block = nullptr;
  return guardedCall(kAllocateBlock, [&](Host& host) {
    resultSlot(block);
    // The calling plug-in is passed along with the size and the debug name.
    return host.blocks().allocate(size, debugName, host.callingPlugin(), block);
  });
}

HostErr HOST_API freeBlock(void* block) {
  return guardedCall(kFreeBlock, [&](Host& host) {
    // Any non-success result from free is rethrown as a misuse, so it is logged and the plug-in
    // gets that error's code.
    if (host.blocks().free(block) != HOST_NO_ERR)
      throw misuse("frees memory the host did not hand out");
    return HOST_NO_ERR;
  });
}

HostErr HOST_API reallocateBlock(void* block, size_t newSize, const char* debugName,
                                 void** newBlock) {
  return guardedCall(kReallocateBlock, [&](Host& host) {
    resultSlot(newBlock);
    // A null block skips the liveness check and goes straight to reallocate. A non-null block must
    // be one the host is still tracking.
    if (block != nullptr && !host.blocks().isLive(block)) {
      throw misuse("resizes memory the host did not hand out");
    }
    return host.blocks().reallocate(block, newSize, debugName, host.callingPlugin(), newBlock);
  });
}

const BlocksSuite kBlocksSuite{allocateBlock, freeBlock, reallocateBlock};

const CallSite kAcquirePlugin{ACCESS_SUITE_NAME, "acquirePlugin"};
const CallSite kReleasePlugin{ACCESS_SUITE_NAME, "releasePlugin"};

HostErr HOST_API acquirePlugin(PluginRef plugin, AccessRef* access) {
  return guardedCall(kAcquirePlugin, [&](Host& host) {
    resultSlot(access);
    // Checking first means a stale reference is logged as a misuse and never reaches
    // acquireAccess.
    if (host.plugins().find(plugin) == nullptr) throw misuse("stale plug-in");
    return host.plugins().acquireAccess(plugin, access);
  });
}

HostErr HOST_API releasePlugin(AccessRef access) {
  return guardedCall(kReleasePlugin, [&](Host& host) {
    // Any failure to release is treated as the plug-in's misuse.
    if (host.plugins().releaseAccess(access) != HOST_NO_ERR) {
      throw misuse("releases an access it does not hold");
    }
    return HOST_NO_ERR;
  });
}

const AccessSuite kAccessSuite{acquirePlugin, releasePlugin};

const CallSite kSendMessage{INTERFACE_SUITE_NAME, "sendMessage"};
const CallSite kSetupMessageData{INTERFACE_SUITE_NAME, "setupMessageData"};
const CallSite kEmptyMessageData{INTERFACE_SUITE_NAME, "emptyMessageData"};

HostErr HOST_API sendMessage(PluginRef pluginRef, const char* caller, const char* selector,
                             void* message, HostErr* result) {
  return guardedCall(kSendMessage, [&](Host& host) {
    // answer receives the target plug-in's reply. The call itself returns HOST_NO_ERR once the
    // message is delivered.
    HostErr& answer = resultSlot(result);
    Plugin* plugin = pluginOf(host, pluginRef);
    if (message == nullptr) throw misuse("no message record");
    answer = host.plugins().send(*plugin, requiredText(caller, "caller"),
                                 requiredText(selector, "selector"), message);
    return HOST_NO_ERR;
  });
}

HostErr HOST_API setupMessageData(PluginRef pluginRef, HostMessage* message) {
  return guardedCall(kSetupMessageData, [&](Host& host) {
    Plugin* plugin = pluginOf(host, pluginRef);
    // resultSlot checks the message pointer here, after the plug-in lookup, so a stale reference
    // is reported first.
    host.plugins().fillMessage(*plugin, resultSlot(message));
    return HOST_NO_ERR;
  });
}

HostErr HOST_API emptyMessageData(PluginRef pluginRef, HostMessage* message) {
  return guardedCall(kEmptyMessageData, [&](Host& host) {
    // The lookup only rejects stale references. The message is then reset to a value-initialized
    // HostMessage.
    pluginOf(host, pluginRef);
    resultSlot(message) = HostMessage{};
    return HOST_NO_ERR;
  });
}

const InterfaceSuite kInterfaceSuite{sendMessage, setupMessageData, emptyMessageData};

}  // namespace

void registerSpSuites(SuiteRegistry& registry) {
  // This is the same table hostBasicSuite returns, so the registry and direct callers share one
  // address.
  registry.add(BASIC_SUITE_NAME, BASIC_SUITE_VERSION, &hostBasicSuite());
  registry.add(BLOCKS_SUITE_NAME, BLOCKS_SUITE_VERSION, &kBlocksSuite);
  registry.add(ACCESS_SUITE_NAME, ACCESS_SUITE_VERSION, &kAccessSuite);
  registry.add(INTERFACE_SUITE_NAME, INTERFACE_SUITE_VERSION, &kInterfaceSuite);
}

}  // namespace refhost
