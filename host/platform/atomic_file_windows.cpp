/*
 * Windows version of writeFileAtomically. The bytes go into a new temporary file next to the
 * target, which is flushed, closed and then moved over the target. TemporaryFile owns both the
 * handle and the file, so a throw before keep() closes the handle and deletes the temporary file,
 * and the target is not touched.
 */
#include <windows.h>

#include <algorithm>
#include <string>

#include "host/files/document_file_error.h"
#include "host/platform/atomic_file.h"
#include "host/platform/windows_error.h"

namespace refhost {
namespace {

[[noreturn]] void fail(const char* step, DWORD error) {
  throw DocumentFileError(std::string(step) + ": " + windowsErrorText(error));
}

// A file handle closed on every way out, and a temporary file removed unless kept.
class TemporaryFile {
 public:
  // Up to 100 names are tried. Only a name that already exists moves on to the next attempt; any
  // other error stops the loop and is reported.
  explicit TemporaryFile(const std::filesystem::path& target) {
    // Named after the target and this process; a name left by another save is skipped.
    DWORD error = ERROR_SUCCESS;
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = target;
      path_ += ".saving-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(attempt);
      // Share mode 0 keeps others from opening the file while it is written, and CREATE_NEW
      // refuses a name that exists.
      handle_ = CreateFileW(path_.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
      if (handle_ != INVALID_HANDLE_VALUE) return;
      error = GetLastError();
      if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    fail("creating a temporary file", error);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    if (!kept_) DeleteFileW(path_.c_str());
  }

  HANDLE handle() const { return handle_; }
  const std::filesystem::path& path() const { return path_; }
  // The handle is cleared before the check, so a failed close does not make the destructor close
  // it a second time.
  void close() {
    const BOOL closed = CloseHandle(handle_);
    handle_ = INVALID_HANDLE_VALUE;
    if (!closed) fail("closing", GetLastError());
  }
  void keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  HANDLE handle_ = INVALID_HANDLE_VALUE;
  bool kept_ = false;
};

}  // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  TemporaryFile temporary(target);
  size_t written = 0;
  while (written < bytes.size()) {
    // WriteFile takes a DWORD count, so the bytes go in chunks of at most 1 GiB. A 3 GiB buffer
    // takes three calls, or more if a call writes less.
    const DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size() - written, 1u << 30));
    DWORD done = 0;
    if (!WriteFile(temporary.handle(), bytes.data() + written, chunk, &done, nullptr)) {
      fail("writing", GetLastError());
    }
    written += done;
  }
  if (!FlushFileBuffers(temporary.handle())) fail("flushing", GetLastError());
  temporary.close();
  // Write-through: the move is on the disk when it returns.
  if (!MoveFileExW(temporary.path().c_str(), target.c_str(),
                   MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    fail("replacing", GetLastError());
  }
  // The file is kept only once the move has succeeded; before that, the destructor deletes it.
  temporary.keep();
}

}  // namespace refhost
