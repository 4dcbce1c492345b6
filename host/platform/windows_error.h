// The system's own words for a Windows error code.
#pragma once

#include <string>

namespace refhost {

// "the system cannot find the file specified (2)": lower case, without the final full stop and
// line break, followed by the code.
std::string windowsErrorText(unsigned long code);

}  // namespace refhost
