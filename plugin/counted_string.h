// Length-prefixed strings, as the host's menus, pattern names and number conversions take them:
// a length byte, then the characters, no terminator.
#pragma once

namespace morvellan {

// Converts a NUL-terminated string in place. A string of 256 or more characters is refused:
// the result is null and the text unchanged.
unsigned char* toCountedString(char* text);
// The reverse, in place.
char* fromCountedString(unsigned char* text);

}  // namespace morvellan
