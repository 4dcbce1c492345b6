// The page's files (HTML, CSS, JavaScript modules), built into the host from host/serve/web so
// that serve mode needs nothing beside the program.
#pragma once

#include <string_view>

namespace refhost::serve {

struct WebAsset {
  std::string_view path;  // as the page asks for it: "/", "/app/main.js"
  std::string_view contentType;
  std::string_view bytes;
};

// The asset at that path, or null.
const WebAsset* findWebAsset(std::string_view path);

}  // namespace refhost::serve
