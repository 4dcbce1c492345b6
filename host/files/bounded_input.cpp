#include "host/files/bounded_input.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <vector>

#include "host/files/document_file_error.h"

namespace refhost {
namespace {

// nlohmann's messages start with their own tag ("[json.exception.parse_error.101] "), which
// says nothing to a person.
std::string withoutTag(const char* message) {
  std::string text = message;
  const size_t end = text.find("] ");
  return text.starts_with("[json.exception.") && end != std::string::npos ? text.substr(end + 2)
                                                                          : text;
}

// Builds the parsed value as nlohmann's parser reports it, refusing the first array or object
// nested beyond the limit before going into it. (nlohmann's own parser with a callback could
// check the depth too, but costs a hundred times as much time on large files.)
class BoundedBuilder {
 public:
  BoundedBuilder(ReadJson& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

  bool null() { return add(nullptr) != nullptr; }
  bool boolean(bool value) { return add(value) != nullptr; }
  bool number_integer(ReadJson::number_integer_t value) { return add(value) != nullptr; }
  bool number_unsigned(ReadJson::number_unsigned_t value) { return add(value) != nullptr; }
  bool number_float(ReadJson::number_float_t value, const ReadJson::string_t&) {
    return add(value) != nullptr;
  }
  bool string(ReadJson::string_t& value) { return add(std::move(value)) != nullptr; }
  bool binary(ReadJson::binary_t& value) {
    return add(ReadJson::binary(std::move(value))) != nullptr;
  }
  bool start_object(std::size_t) { return open(ReadJson::object()); }
  bool key(ReadJson::string_t& key) {
    slot_ = &(*open_.back())[std::move(key)];
    return true;
  }
  bool end_object() { return close(); }
  bool start_array(std::size_t) { return open(ReadJson::array()); }
  bool end_array() { return close(); }
  bool parse_error(std::size_t, const std::string&, const ReadJson::exception& error) {
    throw DocumentFileError("the file is not JSON: " + withoutTag(error.what()));
  }

 private:
  // Places a value where the parser is: the root, the next element of an array, or the member
  // whose key came last. Containers are only ever added to while open, so the pointers held to
  // them stay valid.
  ReadJson* add(ReadJson value) {
    if (open_.empty()) {
      root_ = std::move(value);
      return &root_;
    }
    ReadJson& container = *open_.back();
    if (container.is_array()) {
      container.push_back(std::move(value));
      return &container.back();
    }
    *slot_ = std::move(value);
    return slot_;
  }

  bool open(ReadJson container) {
    if (static_cast<int>(open_.size()) >= maxDepth_) {
      throw DocumentFileError("the file nests arrays and objects deeper than " +
                              std::to_string(maxDepth_) + " levels");
    }
    open_.push_back(add(std::move(container)));
    return true;
  }

  bool close() {
    open_.pop_back();
    return true;
  }

  ReadJson& root_;
  int maxDepth_;
  std::vector<ReadJson*> open_;
  ReadJson* slot_ = nullptr;
};

}  // namespace

std::string readFileBounded(const std::filesystem::path& path, size_t maxBytes) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (error) throw DocumentFileError(error.message());
  if (!std::filesystem::is_regular_file(status)) throw DocumentFileError("it is not a file");
  const uintmax_t size = std::filesystem::file_size(path, error);
  if (error) throw DocumentFileError(error.message());
  if (size > maxBytes) {
    throw DocumentFileError("the file holds " + std::to_string(size) +
                            " bytes; a document file holds at most " + std::to_string(maxBytes));
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DocumentFileError(std::strerror(errno));
  // Only what the size allowed is read: a file that grew meanwhile is refused, not followed.
  std::string bytes(static_cast<size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw DocumentFileError("the file ended before its size");
  }
  if (in.peek() != std::char_traits<char>::eof()) {
    throw DocumentFileError("the file grew while it was read");
  }
  return bytes;
}

ReadJson parseJsonBounded(std::string_view text, int maxDepth) {
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) {
    throw DocumentFileError("the file is empty");
  }
  ReadJson root;
  BoundedBuilder builder(root, maxDepth);
  ReadJson::sax_parse(text, &builder);
  return root;
}

}  // namespace refhost
