// Memory the host hands a plug-in in a list, which it gives back through the MdMemory suite.
#pragma once

#include <cstddef>

namespace refhost {

class Host;

// A zeroed block of size bytes booked to the calling plug-in under the name; throws HostError
// ('!MEM') when it cannot be had.
void* handOutMemory(Host& host, size_t size, const char* name);

}  // namespace refhost
