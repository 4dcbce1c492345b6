// Cutting texts short without cutting a character in two. Texts are bytes that are mostly UTF-8:
// a cut never ends inside a UTF-8 character, and bytes that are not UTF-8 are cut where they
// fall.
#pragma once

#include <cstddef>
#include <string_view>

namespace refhost {

// The length of the longest start of text that has at most `limit` bytes and does not end
// inside a UTF-8 character: the whole text when it fits, else `limit` or fewer (up to three
// bytes fewer, the start of the character the limit falls in).
size_t characterBoundary(std::string_view text, size_t limit);

}  // namespace refhost
