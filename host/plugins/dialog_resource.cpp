/*
 * Parses a version-1 dialog resource into a DialogResource. It reads the header's size, font and
 * caption, then an item count, then that many items in file order through readItem. Values are
 * checked as they are read, the count is bounded by the bytes left before any memory is reserved,
 * and bytes after the last item are refused.
 */
#include "host/plugins/dialog_resource.h"

#include "host/plugins/byte_reader.h"

namespace refhost {
namespace {

constexpr uint32_t kVersion = 1;
constexpr uint32_t kDefaultFlag = 1;
// Each item takes at least 40 bytes: seven 4-byte numbers, the flags, and the 4-byte counts of two
// empty strings.
constexpr size_t kSmallestItem = 7 * 4 + 4 + 4 + 4;  // numbers, flags and two empty strings

int32_t size(ByteReader& in, const char* what) {
  int32_t v = in.i32();
  if (v < 0) in.fail(std::string("negative ") + what);
  return v;
}

DialogItemResource readItem(ByteReader& in) {
  DialogItemResource item;
  item.id = in.i32();
  item.x = in.i32();
  item.y = in.i32();
  item.width = size(in, "item width");
  item.height = size(in, "item height");
  item.pictureId = in.i32();
  item.style = in.u32();
  uint32_t flags = in.u32();
  // Only bit 0 is known: flags 1 marks a default button, while flags 2 or 3 fail.
  if ((flags & ~kDefaultFlag) != 0) in.fail("unknown item flags");
  item.isDefault = (flags & kDefaultFlag) != 0;
  item.typeName = in.countedString();
  item.text = in.countedString();
  return item;
}

}  // namespace

DialogResource parseDialogResource(int32_t id, std::span<const std::byte> data) {
  ByteReader in(data, "dialog");
  uint32_t version = in.u32();
  if (version != kVersion) in.fail("unsupported version " + std::to_string(version));

  DialogResource dialog;
  dialog.id = id;
  dialog.width = size(in, "width");
  dialog.height = size(in, "height");
  dialog.fontSize = in.i32();
  if (dialog.fontSize <= 0) in.fail("bad font size");
  dialog.caption = in.countedString();
  dialog.fontName = in.countedString();
  uint32_t count = in.u32();
  // With 100 bytes left, at most 2 items of 40 bytes fit, so a count of 3 fails here, before
  // reserve is asked for room for it.
  if (count > in.remaining() / kSmallestItem) {
    in.fail(std::to_string(count) + " items cannot fit");
  }
  dialog.items.reserve(count);
  for (uint32_t i = 0; i < count; ++i) dialog.items.push_back(readItem(in));
  if (in.remaining() != 0) in.fail("unexpected bytes after the last item");
  return dialog;
}

DialogResource loadDialogResource(const ResourceFile& file, int32_t id) {
  return file.parse(kDialogResource, id, [id](std::span<const std::byte> data) {
    return parseDialogResource(id, data);
  });
}

}  // namespace refhost
