// split_resource_table TABLE FOLDER PREFIX: writes the data of every resource of a resource
// table to a file of its own in FOLDER, so that the fuzzer's corpus holds real resources of each
// type as well as whole tables. A build-time tool that trusts its input: the table is the
// build's own.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

uint32_t u32At(const std::vector<char>& bytes, size_t at) {
  uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

std::string typeWord(const std::vector<char>& bytes, size_t at) {
  std::string word;
  for (size_t i = at; i < at + 4; ++i) {
    const char c = bytes.at(i);
    word += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ? c : '_';
  }
  return word;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: split_resource_table TABLE FOLDER PREFIX\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<char> table(std::istreambuf_iterator<char>(in), {});
  if (table.size() < 12 || std::memcmp(table.data(), "RSRC", 4) != 0) {
    std::cerr << argv[1] << ": not a resource table\n";
    return 1;
  }
  const std::filesystem::path folder(argv[2]);
  std::filesystem::create_directories(folder);
  const uint32_t count = u32At(table, 8);
  for (uint32_t i = 0; i < count; ++i) {
    const size_t entry = 12 + size_t{20} * i;
    const uint32_t offset = u32At(table, entry + 12);
    const uint32_t size = u32At(table, entry + 16);
    const std::string name = std::string(argv[3]) + "-" + typeWord(table, entry) + "-" +
                             std::to_string(static_cast<int32_t>(u32At(table, entry + 4)));
    std::ofstream(folder / name, std::ios::binary).write(table.data() + offset, size);
  }
  return 0;
}
