// Serve mode: the host as a web page a person works in (morvellan-host --serve).
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

#include "host/serve/serve_options.h"

namespace refhost {
class Host;
}

namespace refhost::serve {

// Reads "[ADDRESS:]PORT" into the options; false for anything else.
bool parseServeAddress(const std::string& text, ServeOptions& options);

// Starts the host's plug-ins and a new document, serves the page until SIGINT or SIGTERM, and
// answers the exit status. The first line on out is the address to open.
int serve(Host& host, const ServeOptions& options, std::ostream& out, std::ostream& err);

}  // namespace refhost::serve
