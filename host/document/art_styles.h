// Art styles are values: each set of style attributes has one handle, given when first asked
// for and kept for the host's life (there are few such sets), so a style handle never goes stale
// and lives in the same handle space as every other object.
#pragma once

#include <cstdint>
#include <deque>
#include <map>

#include "host/core/handle_table.h"

namespace refhost {

class ArtStyles {
 public:
  explicit ArtStyles(HandleSpace& handles) : handles_(handles, HandleKind::ArtStyle) {}
  ArtStyles(const ArtStyles&) = delete;
  ArtStyles& operator=(const ArtStyles&) = delete;

  uint32_t handleOf(uint32_t attributes);
  // The attributes of a style handle; null for anything else.
  const uint32_t* attributesOf(uint32_t handle) const { return handles_.find(handle); }

 private:
  HandleTable<const uint32_t> handles_;
  std::deque<uint32_t> attributes_;  // never moves what it holds
  std::map<uint32_t, uint32_t> byAttributes_;
};

}  // namespace refhost
