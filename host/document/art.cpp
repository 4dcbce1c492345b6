/*
 * Checks raw integers against the art type and placement enumerations before they are cast, and
 * frees art through the store that made it.
 */
#include "host/document/art.h"

#include "host/document/art_store.h"
#include "host/document/dictionary.h"

namespace refhost {

// Accepts exactly the values of the ArtType enumerators; 4, 5, 6 and 8 fall to false.
bool isArtType(int32_t value) {
  switch (value) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
      return true;
    default:
      return false;
  }
}

bool isContainer(ArtType type) {
  return type == ArtType::Group || type == ArtType::CompoundPath;
}

bool isPlacement(int32_t value) {
  return value >= 1 && value <= 4;
}

Art::Art() = default;
Art::~Art() = default;

void ArtDeleter::operator()(Art* art) const {
  if (art != nullptr) art->store->destroy(art);
}

}  // namespace refhost
