/*
 * Interns style attribute sets: a known set returns its mapped handle, and a new set is stored in
 * the deque, given a handle and mapped.
 */
#include "host/document/art_styles.h"

namespace refhost {

uint32_t ArtStyles::handleOf(uint32_t attributes) {
  auto found = byAttributes_.find(attributes);
  if (found != byAttributes_.end()) return found->second;
  const uint32_t& kept = attributes_.emplace_back(attributes);
  const uint32_t handle = handles_.add(&kept);
  byAttributes_.emplace(attributes, handle);
  return handle;
}

}  // namespace refhost
