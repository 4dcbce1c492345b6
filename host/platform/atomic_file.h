// Replacing a file so that it is never seen half-written: the bytes go to a new file in the
// same folder, which is flushed to disk and then renamed over the target in one step.
#pragma once

#include <filesystem>
#include <string_view>

namespace refhost {

// DocumentFileError when any step fails; the target is then as it was before and the
// temporary file is gone.
void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

}  // namespace refhost
