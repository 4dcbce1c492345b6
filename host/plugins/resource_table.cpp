#include "host/plugins/resource_table.h"

#include "tools/rescomp/manifest_error.h"
#include "tools/rescomp/resource_script.h"
#include "tools/rescomp/resource_table.h"

namespace refhost {

// The resource compiler owns the table's layout and the DLL type names; the host lays out what a
// DLL hands over with the same code, so the two can never drift apart.
std::vector<std::byte> layOutResourceTable(std::vector<LibraryResource> resources) {
  std::vector<rescomp::Resource> table;
  table.reserve(resources.size());
  for (LibraryResource& r : resources) {
    table.push_back({r.type, r.id, std::move(r.data), "a resource of the library"});
  }
  try {
    return rescomp::buildResourceTable(std::move(table));
  } catch (const rescomp::ManifestError& e) {
    throw ResourceError(e.what());
  }
}

std::string windowsResourceTypeName(const ResourceType& type) {
  return rescomp::windowsTypeName(type);
}

std::optional<ResourceType> resourceTypeOfWindowsName(std::string_view name) {
  for (const ResourceType& type :
       {kPropertyListResource, kDialogResource, kStringResource, kBitmapResource, kIconResource,
        kIconNameResource, kMenuResource}) {
    if (windowsResourceTypeName(type) == name) return type;
  }
  return std::nullopt;
}

}  // namespace refhost
