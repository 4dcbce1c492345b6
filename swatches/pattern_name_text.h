// The text of pattern and symbol names in the plug-in's fixed buffers of kNameLength (64) bytes:
// at most 63 characters and a terminator, whatever length the text came with.
#pragma once

#include <cstddef>

namespace morvellan {

// The most characters a name buffer holds.
inline constexpr size_t kNameMaxCharacters = 63;

// Copies text into the 64-byte buffer, cut to 63 characters. A cut never splits a multi-byte
// UTF-8 character, so a shortened name is still readable text. A null text gives an empty name.
void copyNameText(char* buffer, const char* text);

// Appends suffix to the name in the 64-byte buffer, first shortening the name (on a character
// boundary) so that both fit within 63 characters.
void appendToNameText(char* buffer, const char* suffix);

}  // namespace morvellan
