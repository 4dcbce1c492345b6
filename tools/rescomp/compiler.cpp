/*
 * Compiles a parsed manifest into resources. Each top-level section goes to its encoder, which
 * validates it and returns one or more Resource values, while bitmaps and icons are first located
 * on disk and read. The collected list is sorted and packed into the resource table. Every file
 * read is recorded in inputs, with the manifest itself placed first when compiling from a file.
 * Errors are ManifestErrors carrying the path of the offending field, and each outer layer
 * prefixes the file being read.
 */
#include "tools/rescomp/compiler.h"

#include <fstream>

#include "tools/rescomp/bitmap_file.h"
#include "tools/rescomp/dialog.h"
#include "tools/rescomp/icon_names.h"
#include "tools/rescomp/json_fields.h"
#include "tools/rescomp/manifest_error.h"
#include "tools/rescomp/menu.h"
#include "tools/rescomp/png_file.h"
#include "tools/rescomp/property_list.h"
#include "tools/rescomp/string_list.h"

namespace rescomp {
namespace {

namespace fs = std::filesystem;

// An absolute name must exist as given. A relative one is tried in baseDir and then in each search
// folder in order, and the first hit wins: "a.bmp" with baseDir src and search folder build tries
// src/a.bmp, then build/a.bmp. The failure message lists every candidate tried.
fs::path locate(const fs::path& name, const CompileOptions& options, const std::string& path) {
  if (name.is_absolute()) {
    if (fs::exists(name)) return name;
    fail(path, name.string() + " does not exist");
  }
  std::string tried;
  std::vector<fs::path> dirs{options.baseDir};
  dirs.insert(dirs.end(), options.searchDirs.begin(), options.searchDirs.end());
  for (const fs::path& dir : dirs) {
    fs::path candidate = dir / name;
    if (fs::exists(candidate)) return candidate;
    tried += " " + candidate.string();
  }
  fail(path, name.string() + " not found; looked for" + tried);
}

template <class Encode>
void forEach(const Fields& manifest, std::string_view key, Encode encode) {
  if (!manifest.has(key)) return;
  const Json& list = manifest.array(key);
  for (size_t i = 0; i < list.size(); ++i) {
    encode(list[i], manifest.pathOf(key) + "[" + std::to_string(i) + "]");
  }
}

}  // namespace

Compilation compileManifest(const nlohmann::json& manifest, const CompileOptions& options) {
  // Unknown top-level keys are refused here, before any section is encoded.
  Fields top(manifest, "", {"pipl", "dialogs", "stringLists", "bitmaps", "icons", "menus"});
  Compilation result;
  std::vector<Resource> resources;

  if (top.has("pipl")) resources.push_back(encodePropertyList(top.at("pipl"), "pipl"));
  forEach(top, "dialogs", [&](const Json& d, const std::string& path) {
    resources.push_back(encodeDialog(d, path));
  });
  forEach(top, "stringLists", [&](const Json& list, const std::string& path) {
    for (Resource& r : encodeStringList(list, path)) resources.push_back(std::move(r));
  });
  // Files named by the manifest, converted by read; errors name the field of the file.
  auto fileResource = [&](const Fields& f, ResourceType type, auto read) {
    int32_t id = f.int32("id");
    fs::path file = locate(f.string("path"), options, f.pathOf("path"));
    result.inputs.push_back(file);
    try {
      resources.push_back(Resource{type, id, read(file), f.path()});
    } catch (const ManifestError& e) {
      fail(f.pathOf("path"), e.what());
    }
    return id;
  };
  forEach(top, "bitmaps", [&](const Json& b, const std::string& path) {
    fileResource(Fields(b, path, {"id", "path"}), kBitmapType, readBitmapFile);
  });
  // One IconNames serves the whole manifest, so a name repeated across any two icons is caught.
  IconNames iconNames;
  forEach(top, "icons", [&](const Json& i, const std::string& path) {
    Fields icon(i, path, {"id", "name", "path"});
    int32_t id = fileResource(icon, kIconType, readIconFile);
    if (icon.has("name")) resources.push_back(iconNames.add(icon, id));
  });
  forEach(top, "menus", [&](const Json& m, const std::string& path) {
    resources.push_back(encodeMenu(m, path));
  });

  // Sorting comes last, so the order of sections in the manifest does not decide the table order.
  sortResources(resources);
  result.table = buildResourceTable(resources);
  result.resources = std::move(resources);
  return result;
}

Compilation compileManifestFile(const std::filesystem::path& manifest,
                                const std::vector<std::filesystem::path>& searchDirs) {
  std::ifstream in(manifest);
  if (!in) throw ManifestError(manifest.string() + ": cannot be read");
  nlohmann::json json;
  try {
    json = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    throw ManifestError(manifest.string() + ": not valid JSON: " + e.what());
  }
  try {
    // The manifest's folder becomes baseDir. Both parse errors and compile errors are prefixed
    // with the manifest's file name.
    Compilation result = compileManifest(json, {manifest.parent_path(), searchDirs});
    result.inputs.insert(result.inputs.begin(), manifest);
    return result;
  } catch (const ManifestError& e) {
    throw ManifestError(manifest.string() + ": " + e.what());
  }
}

}  // namespace rescomp
