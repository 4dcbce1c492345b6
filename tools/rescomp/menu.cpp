/*
 * Encodes a menu manifest into MENU resource bytes: encodeMenu checks the known keys and the entry
 * limit, then writes the title and each entry through one ByteWriter, with menuText enforcing the
 * text length cap and shortCounted adding the 16-bit length prefix.
 */
#include "tools/rescomp/menu.h"

#include "tools/rescomp/byte_writer.h"

namespace rescomp {
namespace {

std::string menuText(const Fields& f, std::string_view key) {
  std::string text = f.string(key);
  // The length is counted in UTF-8 bytes, not characters, and the cap keeps it well inside the
  // 16-bit count.
  if (text.size() > kMaxMenuText) {
    fail(f.pathOf(key), std::to_string(text.size()) + " bytes; at most " +
                            std::to_string(kMaxMenuText) + " are allowed");
  }
  return text;
}

void shortCounted(ByteWriter& out, std::string_view text) {
  out.u16(static_cast<uint16_t>(text.size()));
  out.raw(text);
}

}  // namespace

Resource encodeMenu(const Json& manifest, const std::string& path) {
  Fields menu(manifest, path, {"id", "title", "entries"});
  const Json& entries = menu.array("entries");
  // Checked before any bytes are written, so the u32 count below is always within the limit.
  if (entries.size() > kMaxMenuEntries) {
    fail(menu.pathOf("entries"), std::to_string(entries.size()) + " entries; at most " +
                                     std::to_string(kMaxMenuEntries) + " are allowed");
  }

  ByteWriter out;
  shortCounted(out, menuText(menu, "title"));
  out.u32(static_cast<uint32_t>(entries.size()));
  for (size_t i = 0; i < entries.size(); ++i) {
    Fields entry(entries[i], menu.pathOf("entries") + "[" + std::to_string(i) + "]",
                 {"command", "text"});
    out.i32(entry.int32("command"));
    shortCounted(out, menuText(entry, "text"));
  }
  return Resource{kMenuType, menu.int32("id"), std::move(out.bytes()), path};
}

}  // namespace rescomp
