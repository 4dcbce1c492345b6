#include "host/plugins/resource_table.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace refhost {
namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 20;
constexpr uint32_t kTableVersion = 1;

void put32(std::vector<std::byte>& out, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) out[at + i] = static_cast<std::byte>(value >> (8 * i));
}

}  // namespace

std::vector<std::byte> layOutResourceTable(std::vector<LibraryResource> resources) {
  std::sort(resources.begin(), resources.end(), [](const auto& a, const auto& b) {
    const int byType = std::memcmp(a.type.data(), b.type.data(), a.type.size());
    return byType != 0 ? byType < 0 : a.id < b.id;
  });
  for (size_t i = 1; i < resources.size(); ++i) {
    if (resources[i - 1].type == resources[i].type && resources[i - 1].id == resources[i].id) {
      throw ResourceError(resourceTypeName(resources[i].type) + " " +
                          std::to_string(resources[i].id) + " is there twice");
    }
  }
  size_t size = kHeaderSize + kEntrySize * resources.size();
  std::vector<size_t> offsets;
  for (const LibraryResource& r : resources) {
    size = (size + 3) / 4 * 4;
    offsets.push_back(size);
    size += r.data.size();
  }
  if (size > std::numeric_limits<uint32_t>::max()) {
    throw ResourceError("the resources do not fit in 4 GiB");
  }

  std::vector<std::byte> table(size);
  std::memcpy(table.data(), "RSRC", 4);
  put32(table, 4, kTableVersion);
  put32(table, 8, static_cast<uint32_t>(resources.size()));
  for (size_t i = 0; i < resources.size(); ++i) {
    const LibraryResource& r = resources[i];
    const size_t entry = kHeaderSize + kEntrySize * i;
    std::memcpy(table.data() + entry, r.type.data(), 4);
    put32(table, entry + 4, static_cast<uint32_t>(r.id));
    put32(table, entry + 8, r.language);
    put32(table, entry + 12, static_cast<uint32_t>(offsets[i]));
    put32(table, entry + 16, static_cast<uint32_t>(r.data.size()));
    std::copy(r.data.begin(), r.data.end(), table.begin() + static_cast<ptrdiff_t>(offsets[i]));
  }
  return table;
}

std::string windowsResourceTypeName(const ResourceType& type) {
  std::string name;
  for (char c : type) name += c == ' ' ? '_' : c;
  if (name == "ICON" || name == "MENU") name += '_';
  return name;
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
