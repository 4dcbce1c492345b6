/*
 * Reads and validates a library's resource table once, at construction, and then serves lookups
 * into it. The constructor checks the header, and checks every entry against the table's bounds
 * and against the order compareKeys defines. Because of those checks, find can binary-search
 * entries_ and hand out spans of table_ without checking again. string and listString are
 * string-resource lookups built on find, and require turns a miss into a ResourceError.
 */
#include "host/plugins/resource_file.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "host/platform/library_resources.h"
#include "host/plugins/byte_reader.h"

namespace refhost {
namespace {

constexpr size_t kHeaderSize = 12;
constexpr size_t kEntrySize = 20;
constexpr uint32_t kTableVersion = 1;

// Orders by type, as unsigned bytes whatever the signedness of char, then by id.
int compareKeys(const ResourceType& typeA, int32_t idA, const ResourceType& typeB, int32_t idB) {
  // memcmp compares unsigned bytes, so {'I','C','O','N'} sorts before {'M','E','N','U'}, and a
  // byte of 0x80 or above sorts after every ASCII byte.
  int byType = std::memcmp(typeA.data(), typeB.data(), typeA.size());
  if (byType != 0) return byType;
  // Ids compare as signed values, so id -1 sorts before id 0.
  return idA < idB ? -1 : idA > idB ? 1 : 0;
}

std::string label(const ResourceType& type, int32_t id) {
  return resourceTypeName(type) + " " + std::to_string(id);
}

}  // namespace

std::string resourceTypeName(const ResourceType& type) {
  std::string name = "'";
  for (char c : type) {
    // Printable ASCII is kept; any other byte becomes a two-digit hex escape, so labels in error
    // messages stay readable.
    if (c >= 0x20 && c <= 0x7e) {
      name += c;
    } else {
      constexpr char kHex[] = "0123456789abcdef";
      auto b = static_cast<unsigned char>(c);
      name += std::string("\\x") + kHex[b >> 4] + kHex[b & 0xf];
    }
  }
  return name + "'";
}

ResourceFile ResourceFile::open(const std::filesystem::path& file) {
  return ResourceFile(readLibraryResources(file), file.string());
}

ResourceFile ResourceFile::fromBlob(std::vector<std::byte> table, std::string origin) {
  return ResourceFile(std::move(table), std::move(origin));
}

ResourceFile::ResourceFile(std::vector<std::byte> table, std::string origin)
    : table_(std::move(table)), origin_(std::move(origin)) {
  ByteReader in(table_, origin_ + ": resource table");
  // The size is checked before any reading, so the count test below can subtract kHeaderSize
  // without wrapping.
  if (table_.size() < kHeaderSize) in.fail("truncated header");
  auto magic = in.bytes(4);
  if (std::memcmp(magic.data(), "RSRC", 4) != 0) in.fail("bad magic");
  uint32_t version = in.u32();
  if (version != kTableVersion) in.fail("unsupported version " + std::to_string(version));
  uint32_t count = in.u32();
  // Dividing instead of multiplying keeps the test from overflowing. A 52-byte table leaves 40
  // bytes, room for at most 2 entries.
  if (count > (table_.size() - kHeaderSize) / kEntrySize) {
    in.fail(std::to_string(count) + " entries do not fit in " + std::to_string(table_.size()) +
            " bytes");
  }
  // Data may start only after the entry array: with 2 entries, at offset 12 + 40 = 52.
  const size_t dataStart = kHeaderSize + kEntrySize * count;

  entries_.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    ResourceEntry e{};
    std::memcpy(e.type.data(), in.bytes(4).data(), 4);
    e.id = in.i32();
    e.language = in.u32();
    e.offset = in.u32();
    e.size = in.u32();
    std::string name = "entry " + std::to_string(i) + " (" + label(e.type, e.id) + ")";
    if (e.offset < dataStart) in.fail(name + ": data overlaps the header");
    // The size test subtracts rather than adds, so offset plus size cannot wrap. Once past this
    // check, every span find returns lies inside table_.
    if (e.offset > table_.size() || e.size > table_.size() - e.offset) {
      in.fail(name + ": data runs past the end of the table");
    }
    // Sorted and unique, so that lookups can search and every resource has one meaning.
    const ResourceEntry* previous = entries_.empty() ? nullptr : &entries_.back();
    // Comparing with the previous entry only is enough, because strict order carries along the
    // whole array.
    if (previous && compareKeys(previous->type, previous->id, e.type, e.id) >= 0) {
      in.fail(name + ": out of order or duplicate");
    }
    entries_.push_back(e);
  }
}

std::string ResourceFile::describe(const ResourceType& type, int32_t id) const {
  return origin_ + ": " + label(type, id);
}

std::optional<std::span<const std::byte>> ResourceFile::find(const ResourceType& type,
                                                             int32_t id) const {
  // lower_bound finds the first entry not before (type, id) in the order the constructor enforced.
  // A hit must then match both the type and the id.
  auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                             [&type](const ResourceEntry& entry, int32_t key) {
                               return compareKeys(entry.type, entry.id, type, key) < 0;
                             });
  if (it == entries_.end() || it->type != type || it->id != id) return std::nullopt;
  return std::span<const std::byte>(table_).subspan(it->offset, it->size);
}

std::span<const std::byte> ResourceFile::require(const ResourceType& type, int32_t id) const {
  auto data = find(type, id);
  if (!data) throw ResourceError(describe(type, id) + ": no such resource");
  return *data;
}

std::optional<std::string> ResourceFile::string(int32_t id) const {
  auto data = find(kStringResource, id);
  if (!data) return std::nullopt;
  // The bytes are copied as stored, so any NUL in the data, trailing or not, stays in the string.
  return std::string(reinterpret_cast<const char*>(data->data()), data->size());
}

std::optional<std::string> ResourceFile::listString(int32_t listId, int32_t index) const {
  // The sum is formed in 64 bits, so listId INT32_MAX with index 1 answers no string instead of
  // overflowing.
  int64_t id = static_cast<int64_t>(listId) + index;
  if (id < std::numeric_limits<int32_t>::min() || id > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return string(static_cast<int32_t>(id));
}

}  // namespace refhost
