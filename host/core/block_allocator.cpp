/*
 * Hands out malloc'd blocks and records each in three maps: blocks_ by address with size, name and
 * owner, order_ from serial to address, and serialOf_ back. live walks order_ to report blocks
 * oldest first, and the destructor frees whatever is still recorded. reallocate is allocate, copy
 * and free, so a resized block always moves.
 */
#include "host/core/block_allocator.h"

#include <cstdlib>
#include <cstring>

#include "host_errors.h"

namespace refhost {

BlockAllocator::~BlockAllocator() {
  for (auto& [address, block] : blocks_) std::free(const_cast<void*>(address));
}

HostErr BlockAllocator::allocate(size_t size, const char* name, PluginRef owner, void** block) {
  if (block == nullptr) return HOST_ERR_BAD_PARAMETER;
  *block = nullptr;
  if (size > kMaxBlockSize) return HOST_ERR_OUT_OF_MEMORY;
  // A zero-byte request still gets its own address from malloc(1), while its recorded size stays
  // 0.
  void* memory = std::malloc(size == 0 ? 1 : size);
  if (memory == nullptr) return HOST_ERR_OUT_OF_MEMORY;
  // The name is copied into a std::string, so the caller's text need not outlive the call; a null
  // name becomes empty.
  blocks_[memory] = Block{memory, size, name != nullptr ? name : "", owner};
  order_[nextSerial_] = memory;
  serialOf_[memory] = nextSerial_++;
  *block = memory;
  return HOST_NO_ERR;
}

HostErr BlockAllocator::free(void* block) {
  if (block == nullptr) return HOST_NO_ERR;
  auto it = blocks_.find(block);
  if (it == blocks_.end()) return HOST_ERR_BAD_PARAMETER;
  blocks_.erase(it);
  // The serial is read before serialOf_ loses the entry.
  order_.erase(serialOf_[block]);
  serialOf_.erase(block);
  std::free(block);
  return HOST_NO_ERR;
}

HostErr BlockAllocator::reallocate(void* block, size_t size, const char* name, PluginRef owner,
                                   void** result) {
  if (result == nullptr) return HOST_ERR_BAD_PARAMETER;
  if (block == nullptr) return allocate(size, name, owner, result);
  const Block* old = find(block);
  if (old == nullptr) return HOST_ERR_BAD_PARAMETER;
  void* fresh = nullptr;
  // When allocation fails the old block stays allocated and recorded.
  if (HostErr err = allocate(size, name, owner, &fresh)) return err;
  // Copies the smaller of the two sizes, so growing keeps all old bytes and shrinking keeps the
  // first size.
  std::memcpy(fresh, block, old->size < size ? old->size : size);
  free(block);
  *result = fresh;
  return HOST_NO_ERR;
}

const BlockAllocator::Block* BlockAllocator::find(const void* block) const {
  auto it = blocks_.find(block);
  return it == blocks_.end() ? nullptr : &it->second;
}

std::vector<BlockAllocator::Block> BlockAllocator::live() const {
  std::vector<Block> result;
  for (const auto& [serial, address] : order_) result.push_back(blocks_.at(address));
  return result;
}

}  // namespace refhost
