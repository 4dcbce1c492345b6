/*
 * Lays out the resource table in one buffer: the header and a zeroed block for the entries come
 * first, the data items follow, and the entries are copied into that block once the data offsets
 * are known. sortResources runs first so the entries are in (type, id) order and duplicates are
 * rejected.
 */
#include "tools/rescomp/resource_table.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "tools/rescomp/byte_writer.h"
#include "tools/rescomp/manifest_error.h"

namespace rescomp {
namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 20;

std::string typeText(const ResourceType& type) {
  return std::string(type.begin(), type.end());
}

}  // namespace

void sortResources(std::vector<Resource>& resources) {
  std::stable_sort(resources.begin(), resources.end(), [](const Resource& a, const Resource& b) {
    // Types order as unsigned bytes, so the order does not depend on the signedness of char.
    int byType = std::memcmp(a.type.data(), b.type.data(), a.type.size());
    return byType != 0 ? byType < 0 : a.id < b.id;
  });
  // After sorting, equal (type, id) pairs are neighbours, so one pass over adjacent pairs finds
  // any duplicate.
  for (size_t i = 1; i < resources.size(); ++i) {
    const Resource& a = resources[i - 1];
    const Resource& b = resources[i];
    if (a.type == b.type && a.id == b.id) {
      throw ManifestError("'" + typeText(a.type) + "' " + std::to_string(a.id) +
                          " is declared twice: by " + a.origin + " and by " + b.origin);
    }
  }
}

std::vector<std::byte> buildResourceTable(std::vector<Resource> resources) {
  sortResources(resources);

  ByteWriter data;
  data.raw(std::string_view("RSRC"));
  data.u32(kTableVersion);
  data.u32(static_cast<uint32_t>(resources.size()));
  // Example: two resources reserve 12 + 40 bytes, so the first data item starts at offset 52.
  data.bytes().resize(kHeaderSize + kEntrySize * resources.size());
  std::vector<std::pair<size_t, size_t>> places;
  for (const Resource& r : resources) {
    data.padTo(4);
    // Records each item's offset after padding, and its length, in the same sorted order as the
    // entries.
    places.emplace_back(data.size(), r.data.size());
    data.raw(r.data);
  }
  if (data.size() > std::numeric_limits<uint32_t>::max()) {
    throw ManifestError("the resources do not fit in 4 GiB");
  }

  ByteWriter entries;
  for (size_t i = 0; i < resources.size(); ++i) {
    entries.raw(std::string_view(resources[i].type.data(), 4));
    entries.i32(resources[i].id);
    entries.u32(kLanguageEnglishUS);
    entries.u32(static_cast<uint32_t>(places[i].first));
    entries.u32(static_cast<uint32_t>(places[i].second));
  }
  // Overwrites the reserved block in place, just after the 12-byte header.
  std::copy(entries.bytes().begin(), entries.bytes().end(), data.bytes().begin() + kHeaderSize);
  return std::move(data.bytes());
}

}  // namespace rescomp
