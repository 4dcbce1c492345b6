/*
 * Checks an icon's name and returns a name resource holding the raw name bytes under the icon's
 * id. origins_ keeps each accepted name with the manifest path of its icon, so a repeated name is
 * refused with a pointer to the icon that used it first.
 */
#include "tools/rescomp/icon_names.h"

#include "tools/rescomp/byte_writer.h"

namespace rescomp {

Resource IconNames::add(const Fields& icon, int32_t id) {
  std::string path = icon.pathOf("name");
  std::string name = icon.string("name");
  bool printable = !name.empty() && name.size() <= kMaxIconName;
  // Each byte is checked, so any byte of a multi-byte UTF-8 character fails the test.
  for (char c : name) printable = printable && c >= 0x20 && c <= 0x7e;
  if (!printable) {
    fail(path, "\"" + name + "\" is not a name of 1 to " + std::to_string(kMaxIconName) +
                   " printable ASCII characters");
  }
  // On a duplicate, emplace leaves the first entry in place, so the error names the icon that
  // claimed the name first.
  auto [at, isNew] = origins_.emplace(name, icon.path());
  if (!isNew) fail(path, "\"" + name + "\" is already the name of " + at->second);

  ByteWriter out;
  out.raw(name);
  return Resource{kIconNameType, id, std::move(out.bytes()), path};
}

}  // namespace rescomp
