/*
 * Builds the resource table from a DLL's Windows resources. The DLL is loaded only as a data file.
 * EnumResourceTypesW calls addType for each type; addType keeps only the named types that map to a
 * ResourceType and calls EnumResourceNamesW for them. addResource then copies each numbered
 * resource into the Enumeration passed through the context pointer. A read failure is recorded in
 * the Enumeration and ends the enumeration; otherwise the collected resources are laid out by the
 * resource table code.
 */
#include <windows.h>

#include <cstring>
#include <memory>
#include <string>

#include "host/platform/library_resources.h"
#include "host/platform/windows_error.h"
#include "host/plugins/resource_error.h"
#include "host/plugins/resource_table.h"

namespace refhost {
namespace {

struct ModuleRelease {
  void operator()(HMODULE module) const { FreeLibrary(module); }
};
using Module = std::unique_ptr<std::remove_pointer_t<HMODULE>, ModuleRelease>;

struct Enumeration {
  HMODULE module;
  std::vector<LibraryResource> resources;
  std::string failure;  // why reading stopped, if it did
};

// Converts a UTF-16 type name to ASCII; any character above 0x7e yields an empty string instead.
std::string narrow(const wchar_t* name) {
  std::string out;
  for (; *name != 0; ++name) {
    // Our type names are ASCII; anything else is not one of ours.
    if (*name > 0x7e) return {};
    out += static_cast<char>(*name);
  }
  return out;
}

BOOL CALLBACK addResource(HMODULE module, LPCWSTR type, LPWSTR name, LONG_PTR context) {
  auto* found = reinterpret_cast<Enumeration*>(context);
  // Resources under a string name are skipped rather than treated as failures.
  if (!IS_INTRESOURCE(name)) return TRUE;  // ours are numbered
  // addType has already checked that this type maps to a ResourceType, so ours holds a value here.
  const std::optional<ResourceType> ours = resourceTypeOfWindowsName(narrow(type));
  HRSRC info = FindResourceW(module, name, type);
  HGLOBAL loaded = info != nullptr ? LoadResource(module, info) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) {
    // Returning FALSE stops EnumResourceNamesW; addType passes that FALSE on, which ends the type
    // enumeration as well.
    found->failure = "resource " + std::to_string(reinterpret_cast<uintptr_t>(name)) +
                     " cannot be read: " + windowsErrorText(GetLastError());
    return FALSE;
  }
  const DWORD size = SizeofResource(module, info);
  const auto* bytes = static_cast<const std::byte*>(data);
  // The resource's integer name becomes its id; a size of zero from SizeofResource gives an empty
  // vector.
  found->resources.push_back({*ours, static_cast<int32_t>(reinterpret_cast<uintptr_t>(name)),
                              std::vector<std::byte>(bytes, bytes + size)});
  return TRUE;
}

BOOL CALLBACK addType(HMODULE module, LPWSTR type, LONG_PTR context) {
  // Numbered types are Windows' own (versions, manifests); ours have names.
  if (IS_INTRESOURCE(type) || !resourceTypeOfWindowsName(narrow(type))) return TRUE;
  return EnumResourceNamesW(module, type, addResource, context);
}

}  // namespace

std::vector<std::byte> readLibraryResources(const std::filesystem::path& file) {
  // As data: the library's code is neither run nor prepared to run.
  Module module(LoadLibraryExW(file.c_str(), nullptr,
                               LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE));
  if (!module) {
    throw ResourceError(file.string() +
                        ": cannot be read as a library: " + windowsErrorText(GetLastError()));
  }
  Enumeration found{module.get(), {}, {}};
  // The outcome is judged from the Enumeration rather than from the return value. A stop by
  // addResource sets failure, and a DLL with no matching types leaves resources empty.
  EnumResourceTypesW(module.get(), addType, reinterpret_cast<LONG_PTR>(&found));
  if (!found.failure.empty()) throw ResourceError(file.string() + ": " + found.failure);
  if (found.resources.empty()) throw ResourceError(file.string() + ": carries no resources");
  try {
    return layOutResourceTable(std::move(found.resources));
  } catch (const ResourceError& e) {
    throw ResourceError(file.string() + ": " + e.what());
  }
}

}  // namespace refhost
