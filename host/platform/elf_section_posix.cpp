/*
 * Reads one named section's bytes out of an ELF file with libelf. The file is opened read-only and
 * checked to be a regular file, then elf_begin reads it. FileDescriptor and the ElfCloser
 * unique_ptr release both on every exit, the Elf handle first because it is declared later.
 * Section names are looked up through the section-header string table, and the first section whose
 * name matches is copied into a vector.
 */
#include "host/platform/elf_section.h"

#include <fcntl.h>
#include <gelf.h>
#include <libelf.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "host/plugins/resource_error.h"

namespace refhost {
namespace {

// Owns a descriptor, which is negative when open failed, and closes it only if it is valid.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

struct ElfCloser {
  void operator()(Elf* elf) const { elf_end(elf); }
};

void initLibelf() {
  // libelf must be told the ELF version this code understands before its first use.
  static const bool ready = elf_version(EV_CURRENT) != EV_NONE;
  if (!ready) throw ResourceError(std::string("libelf cannot be used: ") + elf_errmsg(-1));
}

}  // namespace

std::vector<std::byte> readElfSection(const std::filesystem::path& file, std::string_view name) {
  initLibelf();
  const std::string where = file.string() + ": ";
  FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw ResourceError(where + "cannot open: " + std::strerror(errno));
  struct stat info {};
  // Only regular files get through, which keeps devices and pipes away from libelf.
  if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    throw ResourceError(where + "not a regular file");
  }

  std::unique_ptr<Elf, ElfCloser> elf(elf_begin(fd.get(), ELF_C_READ, nullptr));
  if (!elf || elf_kind(elf.get()) != ELF_K_ELF) throw ResourceError(where + "not an ELF file");
  auto damaged = [&where]() { return ResourceError(where + "damaged ELF: " + elf_errmsg(-1)); };

  size_t namesIndex = 0;
  // This is the index of the section holding the section names; elf_strptr needs it to turn each
  // header's sh_name into text.
  if (elf_getshdrstrndx(elf.get(), &namesIndex) != 0) throw damaged();
  for (Elf_Scn* section = elf_nextscn(elf.get(), nullptr); section != nullptr;
       section = elf_nextscn(elf.get(), section)) {
    GElf_Shdr header;
    if (gelf_getshdr(section, &header) == nullptr) throw damaged();
    const char* sectionName = elf_strptr(elf.get(), namesIndex, header.sh_name);
    if (sectionName == nullptr || name != sectionName) continue;
    // SHT_NOBITS sections such as .bss take no space in the file, so they have no bytes to return.
    if (header.sh_type == SHT_NOBITS) {
      throw ResourceError(where + "section " + std::string(name) + " holds no data");
    }
    Elf_Data* data = elf_rawdata(section, nullptr);
    if (data == nullptr) throw damaged();
    // elf_rawdata gives the bytes as stored, so a size that differs from the header's, or a null
    // buffer for a non-empty section, is refused.
    if (data->d_size != header.sh_size || (data->d_size > 0 && data->d_buf == nullptr)) {
      throw ResourceError(where + "section " + std::string(name) + " is truncated");
    }
    const auto* bytes = static_cast<const std::byte*>(data->d_buf);
    return std::vector<std::byte>(bytes, bytes + data->d_size);
  }
  throw ResourceError(where + "no " + std::string(name) + " section");
}

}  // namespace refhost
