/*
 * POSIX loading of plug-in libraries through dlopen; close() releases the handle with dlclose and
 * clears it.
 */
#include "host/platform/shared_library.h"

#include <dlfcn.h>

#include <stdexcept>
#include <utility>

namespace refhost {

SharedLibrary::SharedLibrary(const std::filesystem::path& path) {
  // RTLD_LOCAL keeps each plug-in's symbols to itself, as separate DLLs are.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* reason = dlerror();
    throw std::runtime_error("cannot load " + path.string() + ": " +
                             (reason != nullptr ? reason : "unknown reason"));
  }
}

void* SharedLibrary::symbol(const std::string& name) const {
  return handle_ != nullptr ? dlsym(handle_, name.c_str()) : nullptr;
}

void SharedLibrary::close() {
  if (handle_ != nullptr) dlclose(std::exchange(handle_, nullptr));
}

bool SharedLibrary::isMapped(const std::filesystem::path& path) {
  // RTLD_NOLOAD returns a handle only for a library that is already loaded and adds a reference,
  // which the dlclose below drops again.
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (handle == nullptr) return false;
  dlclose(handle);
  return true;
}

}  // namespace refhost
