// A plug-in's library file loaded into the process, unloaded again when closed.
#pragma once

#include <filesystem>
#include <string>

namespace refhost {

class SharedLibrary {
 public:
  SharedLibrary() = default;
  // Loads the library; throws std::runtime_error with the loader's message on failure.
  explicit SharedLibrary(const std::filesystem::path& path);
  SharedLibrary(SharedLibrary&& other) noexcept;
  SharedLibrary& operator=(SharedLibrary&& other) noexcept;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;
  ~SharedLibrary();

  bool isOpen() const { return handle_ != nullptr; }
  // The address of an exported symbol, or null.
  void* symbol(const std::string& name) const;
  void close();

  // True while the file is mapped into the process by anyone.
  static bool isMapped(const std::filesystem::path& path);

 private:
  void* handle_ = nullptr;
};

}  // namespace refhost
