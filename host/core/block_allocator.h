// Host memory handed to plug-ins: named blocks that survive a plug-in's library being unloaded,
// with a report of the blocks never freed.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "host_types.h"

namespace refhost {

class BlockAllocator {
 public:
  struct Block {
    const void* address = nullptr;
    size_t size = 0;
    std::string name;
    PluginRef owner = 0;
  };

  // Requests beyond this many bytes are refused as out of memory.
  static constexpr size_t kMaxBlockSize = size_t{1} << 30;

  BlockAllocator() = default;
  BlockAllocator(const BlockAllocator&) = delete;
  BlockAllocator& operator=(const BlockAllocator&) = delete;
  ~BlockAllocator();

  HostErr allocate(size_t size, const char* name, PluginRef owner, void** block);
  HostErr free(void* block);
  HostErr reallocate(void* block, size_t size, const char* name, PluginRef owner, void** result);

  bool isLive(const void* block) const { return blocks_.count(block) != 0; }
  const Block* find(const void* block) const;
  // Blocks still allocated, oldest first.
  std::vector<Block> live() const;

 private:
  std::map<const void*, Block> blocks_;
  std::map<uint64_t, const void*> order_;
  std::map<const void*, uint64_t> serialOf_;
  uint64_t nextSerial_ = 0;
};

}  // namespace refhost
