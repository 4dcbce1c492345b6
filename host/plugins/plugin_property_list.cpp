/*
 * Parses a plug-in property list from raw resource bytes and pulls out the three values the host
 * needs. Every property is kept in order. Only properties with vendor kVendor and one of three
 * keys are remembered, by index, for the checks that follow. A repeat of one of those keys, a
 * missing or wrongly sized one, a bad name or stray trailing bytes fail the parse through the
 * reader.
 */
#include "host/plugins/plugin_property_list.h"

#include <optional>

#include "host/plugins/byte_reader.h"
#include "host_types.h"

namespace refhost {
namespace {

constexpr uint16_t kReserved = 1;
constexpr uint32_t kListVersion = 0;
constexpr size_t kPropertyHeaderSize = 16;
constexpr int32_t kVendor = HOST_FOURCC('A', 'D', 'B', 'E');
constexpr int32_t kKindKey = HOST_FOURCC('k', 'i', 'n', 'd');
constexpr int32_t kVersionKey = HOST_FOURCC('i', 'v', 'r', 's');
constexpr int32_t kEntryPointKey = HOST_FOURCC('w', 'x', '8', '6');

// Reads the first four data bytes as little-endian, so bytes 01 00 00 00 give 1. Callers check
// that the size is exactly four first.
int32_t int32Of(const PluginProperty& p) {
  const auto& b = p.data;
  return static_cast<int32_t>(static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 |
                              static_cast<uint32_t>(b[2]) << 16 |
                              static_cast<uint32_t>(b[3]) << 24);
}

// The NUL-padded name; a NUL followed by more characters is not a name.
std::string nameOf(const PluginProperty& p, const ByteReader& in) {
  std::string name(reinterpret_cast<const char*>(p.data.data()), p.data.size());
  // Trailing NULs are trimmed, so "abc" followed by two NULs gives "abc". An all-NUL value has no
  // non-NUL character, so the position plus one wraps to 0 and the name becomes empty.
  name.erase(name.find_last_not_of('\0') + 1);
  if (name.empty() || name.find('\0') != std::string::npos) in.fail("bad entry point name");
  return name;
}

}  // namespace

PluginPropertyList parsePluginPropertyList(std::span<const std::byte> data) {
  ByteReader in(data, "property list");
  if (in.u16() != kReserved) in.fail("bad reserved word");
  uint32_t version = in.u32();
  if (version != kListVersion) in.fail("unsupported version " + std::to_string(version));
  uint32_t count = in.u32();
  // Each property needs at least 16 header bytes, so a count is refused before any property is
  // read if it cannot fit. For example, 40 bytes left allow at most 2.
  if (count > in.remaining() / kPropertyHeaderSize) {
    in.fail(std::to_string(count) + " properties cannot fit");
  }

  PluginPropertyList list;
  std::optional<size_t> kind, interfaceVersion, entryPoint;
  for (uint32_t i = 0; i < count; ++i) {
    PluginProperty& p = list.properties.emplace_back();
    p.vendor = in.i32();
    p.key = in.i32();
    p.id = in.i32();
    auto bytes = in.bytes(in.u32());
    p.data.assign(bytes.begin(), bytes.end());
    // Properties of other vendors stay in the list but are never checked for repeats or used.
    if (p.vendor != kVendor) continue;
    std::optional<size_t>* slot = p.key == kKindKey         ? &kind
                                  : p.key == kVersionKey    ? &interfaceVersion
                                  : p.key == kEntryPointKey ? &entryPoint
                                                            : nullptr;
    if (slot == nullptr) continue;
    // Only the three known keys must be unique; other keys of the same vendor may repeat.
    if (*slot) in.fail("property " + std::to_string(i) + " repeats a key");
    *slot = i;
  }
  // The stored list may end with one NUL after its last property.
  size_t extra = in.remaining();
  // Nothing after the last property, or one zero byte, is accepted. Two bytes, or a single nonzero
  // byte, fail.
  if (extra > 1 || (extra == 1 && in.u8() != 0)) in.fail("unexpected bytes after the properties");

  // The kind and the version must be exactly four bytes, so int32Of never reads past their data.
  auto fourBytes = [&](const std::optional<size_t>& index) {
    return index && list.properties[*index].data.size() == 4;
  };
  if (!fourBytes(kind)) in.fail("no four-byte 'kind' property");
  if (!fourBytes(interfaceVersion)) in.fail("no four-byte 'ivrs' property");
  if (!entryPoint) in.fail("no 'wx86' entry point property");
  list.kind = int32Of(list.properties[*kind]);
  list.interfaceVersion = int32Of(list.properties[*interfaceVersion]);
  // The entry point has no size rule; nameOf refuses an empty name or one with a NUL inside.
  list.entryPoint = nameOf(list.properties[*entryPoint], in);
  return list;
}

PluginPropertyList loadPluginPropertyList(const ResourceFile& file, int32_t id) {
  // Any failure in the parser comes back prefixed with the file and the resource.
  return file.parse(kPropertyListResource, id, parsePluginPropertyList);
}

}  // namespace refhost
