// Compiles a resource manifest into the resource table that goes into a library's ".rsrc"
// section.
#ifndef TOOLS_RESCOMP_COMPILER_H
#define TOOLS_RESCOMP_COMPILER_H

#include <cstddef>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/rescomp/resource_table.h"

namespace rescomp {

struct CompileOptions {
  // Relative file names are looked up in baseDir (the manifest's folder), then in searchDirs, so
  // a manifest in the source tree can name files generated into the build tree.
  std::filesystem::path baseDir;
  std::vector<std::filesystem::path> searchDirs;
};

struct Compilation {
  std::vector<Resource> resources;  // sorted by type then id
  std::vector<std::byte> table;
  std::vector<std::filesystem::path> inputs;  // every file read, for build dependencies
};

// Top-level manifest fields, all optional: "pipl" (one property list), "dialogs", "stringLists",
// "bitmaps" ({"id": 16905, "path": "picture.bmp"}), "icons" ({"id": 5100, "name": "ICON_NAME",
// "path": "icon.png"}, the name optional) and "menus". Throws ManifestError.
Compilation compileManifest(const nlohmann::json& manifest, const CompileOptions& options);

// Reads the manifest file itself too; the base folder is the manifest's folder.
Compilation compileManifestFile(const std::filesystem::path& manifest,
                                const std::vector<std::filesystem::path>& searchDirs);

}  // namespace rescomp

#endif  // TOOLS_RESCOMP_COMPILER_H
