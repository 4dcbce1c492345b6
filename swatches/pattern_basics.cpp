#include "swatches/pattern_basics.h"

#include <cstring>

#include "host_errors.h"
#include "plugin/counted_string.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"
#include "swatches/pattern_name_text.h"

namespace morvellan {
namespace {

// The host hands out counted names in buffers of this size (a length byte and up to 255
// characters); names are read and written through one, never through the caller's 64 bytes.
constexpr size_t kCountedNameSize = 256;

}  // namespace

HostErr getPatternName(PatternHandle pattern, char* buffer) {
  unsigned char counted[kCountedNameSize] = {};
  buffer[0] = '\0';
  if (HostErr err = suite::pattern->getPatternName(pattern, counted)) return err;
  copyNameText(buffer, fromCountedString(counted));
  return HOST_NO_ERR;
}

HostErr setPatternName(PatternHandle pattern, char* buffer) {
  // Converted in a copy: the caller's buffer keeps its NUL-terminated name.
  char text[kCountedNameSize] = {};
  std::memcpy(text, buffer, strnlen(buffer, kNameLength));
  const unsigned char* counted = toCountedString(text);
  return suite::pattern->setPatternName(pattern, counted);
}

HostErr makeUniquePatternName(char* buffer) {
  buffer[kNameLength - 1] = '\0';
  return suite::pattern->newPatternName(buffer, static_cast<int32_t>(kNameMaxCharacters));
}

HostErr copyPatternArt(PatternHandle from, PatternHandle to) {
  ArtHandle art = 0;
  if (HostErr err = suite::pattern->getPatternArt(from, &art)) return err;
  return suite::pattern->setPatternArt(to, art);
}

bool isUnpainted(ArtHandle art) {
  return !suite::art->artHasFill(art) && !suite::art->artHasStroke(art);
}

bool hasPlainStyle(ArtHandle art) {
  ArtStyleRef style = 0;
  if (suite::artStyle->getArtStyle(art, &style) != HOST_NO_ERR) return false;
  HostBool has = 0;
  if (suite::artStyle->styleHasAttributes(style, -1, &has) != HOST_NO_ERR) return false;
  return has == 0;
}

}  // namespace morvellan
