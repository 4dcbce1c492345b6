// The table the host lays out from a DLL's resources: the same bytes the resource compiler puts
// into an ELF library, and the DLL type names read back as the compiler writes them.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "host/plugins/resource_table.h"
#include "tools/rescomp/compiler.h"
#include "tools/rescomp/resource_script.h"

namespace refhost {
namespace {

const ResourceType kAllTypes[] = {kPropertyListResource, kDialogResource, kStringResource,
                                  kBitmapResource,       kIconResource,   kIconNameResource,
                                  kMenuResource};

TEST(ResourceTable, LaidOutFromSingleResourcesIsTheCompilersTable) {
  const auto manifest = nlohmann::json::parse(R"({
      "pipl": {"id": 16000, "trailingNul": true, "properties": [
        {"vendor": "ADBE", "key": "kind", "id": 0, "fourcc": "SPEA"}]},
      "stringLists": [{"id": 100, "strings": ["a", "", "ccc"]}],
      "menus": [{"id": 700, "title": "T", "entries": [{"command": 0, "text": "Show"}]}]})");
  const rescomp::Compilation compiled = rescomp::compileManifest(manifest, {});
  // As a DLL hands them over: in its own order.
  std::vector<LibraryResource> handedOver;
  for (auto r = compiled.resources.rbegin(); r != compiled.resources.rend(); ++r) {
    handedOver.push_back({r->type, r->id, r->data});
  }
  EXPECT_EQ(layOutResourceTable(handedOver), compiled.table);
}

TEST(ResourceTable, RefusesAResourceThatIsThereTwice) {
  const std::vector<LibraryResource> twice{{kStringResource, 4, {}},
                                           {kStringResource, 4, {std::byte{1}}}};
  EXPECT_THROW(layOutResourceTable(twice), ResourceError);
}

TEST(ResourceTable, DllTypeNamesAreTheCompilersAndReadBack) {
  for (const ResourceType& type : kAllTypes) {
    const std::string name = windowsResourceTypeName(type);
    EXPECT_EQ(name, rescomp::windowsTypeName(type));
    EXPECT_EQ(resourceTypeOfWindowsName(name), type) << name;
  }
  EXPECT_EQ(windowsResourceTypeName(kPropertyListResource), "PIPL");
  for (const char* notOurs : {"ICON", "MENU", "STR ", "RCDATA", "", "PIPLX"}) {
    EXPECT_EQ(resourceTypeOfWindowsName(notOurs), std::nullopt) << notOurs;
  }
}

}  // namespace
}  // namespace refhost
