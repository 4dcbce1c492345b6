/*
 * Parses a menu resource into its title and entries, in file order. The entry count is checked
 * against a fixed cap and against the bytes left, and trailing bytes are refused.
 */
#include "host/plugins/menu_resource.h"

#include "host/plugins/byte_reader.h"

namespace refhost {
namespace {

// Each entry needs at least 6 bytes: with 30 bytes left, a count above 5 fails.
constexpr size_t kSmallestEntry = 4 + 2;  // a command and an empty text

std::string shortCounted(ByteReader& in) {
  // A text is at most 65535 bytes, the largest u16 length.
  auto b = in.bytes(in.u16());
  return std::string(reinterpret_cast<const char*>(b.data()), b.size());
}

}  // namespace

MenuResource parseMenuResource(std::span<const std::byte> data) {
  ByteReader in(data, "menu");
  MenuResource menu;
  menu.title = shortCounted(in);
  uint32_t count = in.u32();
  if (count > kMaxMenuEntries) {
    in.fail(std::to_string(count) + " entries; at most " + std::to_string(kMaxMenuEntries));
  }
  if (count > in.remaining() / kSmallestEntry) {
    in.fail(std::to_string(count) + " entries cannot fit");
  }
  menu.entries.reserve(count);
  for (uint32_t i = 0; i < count; ++i) {
    MenuResource::Entry entry;
    entry.command = in.i32();
    entry.text = shortCounted(in);
    menu.entries.push_back(std::move(entry));
  }
  if (in.remaining() != 0) in.fail("unexpected bytes after the last entry");
  return menu;
}

MenuResource loadMenuResource(const ResourceFile& file, int32_t id) {
  return file.parse(kMenuResource, id, parseMenuResource);
}

}  // namespace refhost
