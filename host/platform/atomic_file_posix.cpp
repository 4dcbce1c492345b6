#include "host/platform/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "host/files/document_file_error.h"

namespace refhost {
namespace {

[[noreturn]] void fail(const char* step, int error) {
  throw DocumentFileError(std::string(step) + ": " + std::strerror(error));
}

// A file descriptor closed on every way out, and a temporary file removed unless kept.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& target) {
    // Named after the target and this process; a name left by another save is skipped, so no
    // randomness is needed to find a free one.
    for (int attempt = 0; attempt < 100; ++attempt) {
      path_ = target;
      path_ += ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(attempt);
      fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
      if (fd_ >= 0 || errno != EEXIST) break;
    }
    if (fd_ < 0) fail("creating a temporary file", errno);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!kept_) ::unlink(path_.c_str());
  }

  int fd() const { return fd_; }
  const std::filesystem::path& path() const { return path_; }
  // Closes the file, answering the error close reports (a write the system deferred).
  int close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }
  void keep() { kept_ = true; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
  bool kept_ = false;
};

// Makes the rename itself durable. Failing here loses nothing already in place, so it is not
// reported.
void syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

void writeFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  TemporaryFile temporary(target);
  size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t result = ::write(temporary.fd(), bytes.data() + written, bytes.size() - written);
    if (result < 0) {
      if (errno == EINTR) continue;
      fail("writing", errno);
    }
    written += static_cast<size_t>(result);
  }
  if (::fsync(temporary.fd()) != 0) fail("flushing", errno);
  if (const int error = temporary.close(); error != 0) fail("closing", error);
  if (::rename(temporary.path().c_str(), target.c_str()) != 0) fail("replacing", errno);
  temporary.keep();
  syncFolder(target.parent_path());
}

}  // namespace refhost
