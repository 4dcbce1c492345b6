/*
 * Encodes a property list manifest: encodePropertyList writes the header and count, then
 * encodeProperty checks each property's fields and appends it to the same writer, and an optional
 * single zero byte ends the list.
 */
#include "tools/rescomp/property_list.h"

#include "tools/rescomp/byte_writer.h"

namespace rescomp {
namespace {

constexpr uint16_t kReserved = 1;
constexpr uint32_t kListVersion = 0;

void encodeProperty(const Fields& p, ByteWriter& out) {
  // Each has() converts to 1 when its key is present, so kinds counts how many value keys were
  // given.
  int kinds = p.has("fourcc") + p.has("int32") + p.has("string");
  if (kinds != 1) fail(p.path(), "needs exactly one of \"fourcc\", \"int32\" or \"string\"");
  if (p.has("size") && !p.has("string")) fail(p.pathOf("size"), "only a string has a size");

  out.u32(fourCharCode(asFourChars(p.at("vendor"), p.pathOf("vendor"))));
  out.u32(fourCharCode(asFourChars(p.at("key"), p.pathOf("key"))));
  out.i32(p.int32("id"));
  if (p.has("fourcc")) {
    out.u32(4);
    out.u32(fourCharCode(asFourChars(p.at("fourcc"), p.pathOf("fourcc"))));
  } else if (p.has("int32")) {
    out.u32(4);
    out.i32(p.int32("int32"));
  } else {
    std::string text = p.string("string");
    int32_t size = p.int32("size");
    // Example: "PluginMain" with size 12 writes length 12, the 10 characters and 2 NULs; a
    // negative size or one below 10 fails.
    if (size < 0 || static_cast<size_t>(size) < text.size()) {
      fail(p.pathOf("size"), "must be at least the string's length " + std::to_string(text.size()));
    }
    out.u32(static_cast<uint32_t>(size));
    out.raw(text);
    for (size_t i = text.size(); i < static_cast<size_t>(size); ++i) out.u8(0);
  }
}

}  // namespace

Resource encodePropertyList(const Json& manifest, const std::string& path) {
  Fields list(manifest, path, {"id", "trailingNul", "properties"});
  const Json& properties = list.array("properties");

  ByteWriter out;
  out.u16(kReserved);
  out.u32(kListVersion);
  // The count is the array's length; an empty array gives a header with count 0 and no properties.
  out.u32(static_cast<uint32_t>(properties.size()));
  for (size_t i = 0; i < properties.size(); ++i) {
    std::string itemPath = list.pathOf("properties") + "[" + std::to_string(i) + "]";
    encodeProperty(Fields(properties[i], itemPath,
                          {"vendor", "key", "id", "fourcc", "int32", "string", "size"}),
                   out);
  }
  // The zero byte follows the last property and is not included in the count or any property's
  // length.
  if (list.boolean("trailingNul")) out.u8(0);
  return Resource{kPropertyListType, list.int32("id"), std::move(out.bytes()), path};
}

}  // namespace rescomp
