/*
 * Encodes a dialog manifest entry into the DLOG byte layout. encodeDialog checks the dialog's own
 * fields and font and writes the header, including the item count taken from the array size. It
 * then walks the items in manifest order, refusing a positive id used twice or a second default
 * item, and has encodeItem write each one.
 */
#include "tools/rescomp/dialog.h"

#include <set>

#include "tools/rescomp/byte_writer.h"

namespace rescomp {
namespace {

int32_t nonNegative(const Fields& f, std::string_view key) {
  int32_t v = f.int32(key);
  if (v < 0) fail(f.pathOf(key), "must not be negative");
  return v;
}

// Type names are the host's ADM item types, e.g. "ADM Text Static Type".
std::string itemTypeName(const Fields& item) {
  std::string name = item.string("type");
  // The length must exceed the 9 characters of "ADM " plus " Type", so at least one character lies
  // between them; otherwise the two could overlap, as in "ADM Type".
  bool shaped = name.size() > 9 && name.starts_with("ADM ") && name.ends_with(" Type");
  if (!shaped) fail(item.pathOf("type"), "\"" + name + "\" is not an ADM item type name");
  return name;
}

struct Rect {
  int32_t x, y, w, h;
};

Rect itemRect(const Fields& item) {
  const Json& r = item.array("rect");
  std::string path = item.pathOf("rect");
  if (r.size() != 4) fail(path, "expected [x, y, width, height]");
  Rect rect{asInt32(r[0], path + "[0]"), asInt32(r[1], path + "[1]"), asInt32(r[2], path + "[2]"),
            asInt32(r[3], path + "[3]")};
  // x and y may be negative; only the width and height may not.
  if (rect.w < 0 || rect.h < 0) fail(path, "width and height must not be negative");
  return rect;
}

void encodeItem(const Fields& item, ByteWriter& out) {
  Rect rect = itemRect(item);
  // style is read as a signed integer and written as its unsigned bit pattern, so -1 becomes
  // 0xFFFFFFFF.
  int32_t style = item.int32Or("style", 0);
  out.i32(item.int32Or("id", 0));
  out.i32(rect.x);
  out.i32(rect.y);
  out.i32(rect.w);
  out.i32(rect.h);
  out.i32(item.int32Or("picture", 0));
  out.u32(static_cast<uint32_t>(style));
  out.u32(item.booleanOr("default", false) ? kDialogItemDefault : 0);
  out.counted(itemTypeName(item));
  out.counted(item.stringOr("text", ""));
}

}  // namespace

Resource encodeDialog(const Json& manifest, const std::string& path) {
  Fields dialog(manifest, path, {"id", "caption", "font", "width", "height", "items"});
  Fields font(dialog.at("font"), dialog.pathOf("font"), {"name", "size"});
  int32_t fontSize = font.int32("size");
  if (fontSize <= 0) fail(font.pathOf("size"), "must be positive");

  ByteWriter out;
  out.u32(kDialogVersion);
  out.i32(nonNegative(dialog, "width"));
  out.i32(nonNegative(dialog, "height"));
  out.i32(fontSize);
  out.counted(dialog.string("caption"));
  out.counted(font.string("name"));

  // A missing "items" field is encoded as zero items through this shared empty array.
  static const Json kNoItems = Json::array();
  const Json& items = dialog.has("items") ? dialog.array("items") : kNoItems;
  out.u32(static_cast<uint32_t>(items.size()));
  std::set<int32_t> ids;
  bool hasDefault = false;
  for (size_t i = 0; i < items.size(); ++i) {
    Fields item(items[i], dialog.pathOf("items") + "[" + std::to_string(i) + "]",
                {"id", "type", "rect", "text", "picture", "style", "default"});
    // Several labels may share a negative id, but a positive id names one item.
    int32_t id = item.int32Or("id", 0);
    // Ids of 0 and below are never recorded, so they may repeat freely.
    if (id > 0 && !ids.insert(id).second) fail(item.pathOf("id"), "item id used twice");
    if (item.booleanOr("default", false)) {
      if (hasDefault) fail(item.pathOf("default"), "a dialog has at most one default item");
      hasDefault = true;
    }
    encodeItem(item, out);
  }
  // The dialog id is read last, so a missing id is reported only after every item has passed.
  return Resource{kDialogType, dialog.int32("id"), std::move(out.bytes()), path};
}

}  // namespace rescomp
