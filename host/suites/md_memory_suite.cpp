// "AI MdMemory Suite".
#include <cstring>

#include "ai_md_memory.h"
#include "host/suites/md_memory.h"
#include "host/suites/suite_call.h"
#include "host/suites/suite_catalog.h"

namespace refhost {
namespace {

const CallSite kNewMemory{MD_MEMORY_SUITE_NAME, "newMemory"};
const CallSite kDisposeMemory{MD_MEMORY_SUITE_NAME, "disposeMemory"};
const CallSite kGetMemorySize{MD_MEMORY_SUITE_NAME, "getMemorySize"};

// The block pointer is cleared before the call runs, so a failed allocation leaves the caller
// holding null.
HostErr HOST_API newMemory(size_t size, void** block) {
  if (block != nullptr) *block = nullptr;
  return guardedCall(kNewMemory, [&](Host& host) {
    // The block comes back zeroed and booked to the calling plug-in under the name "memory".
    resultSlot(block) = handOutMemory(host, size, "memory");
    return HOST_NO_ERR;
  });
}

HostErr HOST_API disposeMemory(void* block) {
  return guardedCall(kDisposeMemory, [&](Host& host) {
    // Disposing of null does nothing and succeeds.
    if (block == nullptr) return HOST_NO_ERR;
    // The allocator reports an error for a block it did not hand out, and that becomes a misuse
    // rather than a returned code.
    if (host.blocks().free(block) != HOST_NO_ERR) {
      throw misuse("disposes of memory the host did not hand out");
    }
    return HOST_NO_ERR;
  });
}

HostErr HOST_API getMemorySize(const void* block, size_t* size) {
  return guardedCall(kGetMemorySize, [&](Host& host) {
    size_t& result = resultSlot(size);
    const BlockAllocator::Block* found = host.blocks().find(block);
    // find knows only blocks the allocator handed out; the size given is the one booked at
    // allocation.
    if (found == nullptr) throw misuse("memory the host did not hand out");
    result = found->size;
    return HOST_NO_ERR;
  });
}

const MdMemorySuite kMdMemorySuite{newMemory, disposeMemory, getMemorySize};

}  // namespace

void* handOutMemory(Host& host, size_t size, const char* name) {
  void* block = nullptr;
  // The allocator's error code is kept in the thrown HostError; the block is booked to
  // host.callingPlugin() under the given name.
  if (HostErr err = host.blocks().allocate(size, name, host.callingPlugin(), &block)) {
    throw HostError(err, "no memory");
  }
  // The memset is skipped for a zero size, whatever pointer the allocator gave back.
  if (size > 0) std::memset(block, 0, size);
  return block;
}

void registerMdMemorySuite(SuiteRegistry& registry) {
  registry.add(MD_MEMORY_SUITE_NAME, MD_MEMORY_SUITE_VERSION, &kMdMemorySuite);
}

}  // namespace refhost
