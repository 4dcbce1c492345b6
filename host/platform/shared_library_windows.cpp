/*
 * Windows loading of plug-in libraries with LoadLibraryExW. The HMODULE is kept in the
 * platform-neutral void* handle and cast back for each call.
 */
#include <windows.h>

#include <stdexcept>
#include <utility>

#include "host/platform/shared_library.h"
#include "host/platform/windows_error.h"

namespace refhost {

SharedLibrary::SharedLibrary(const std::filesystem::path& path) {
  // The library's own folder is searched for the DLLs it needs, not the host's.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (module == nullptr) {
    throw std::runtime_error("cannot load " + path.string() + ": " +
                             windowsErrorText(GetLastError()));
  }
  handle_ = module;
}

void* SharedLibrary::symbol(const std::string& name) const {
  if (handle_ == nullptr) return nullptr;
  // GetProcAddress returns a function pointer type, so it is cast to void* to match the shared
  // interface.
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_), name.c_str()));
}

void SharedLibrary::close() {
  if (handle_ != nullptr) FreeLibrary(static_cast<HMODULE>(std::exchange(handle_, nullptr)));
}

bool SharedLibrary::isMapped(const std::filesystem::path& path) {
  HMODULE module = nullptr;
  // The unchanged-refcount flag asks whether a module with that path is loaded without taking a
  // reference, so nothing has to be freed afterwards.
  return GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT, path.c_str(), &module) !=
         0;
}

}  // namespace refhost
