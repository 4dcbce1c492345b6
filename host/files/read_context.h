// Where the reader is in a file ("art 12: segment 3"), and typed reading of JSON members that
// fails with a message naming the place and what is wrong: "art 12: segment 3: 'p' is not a
// point".
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/files/json_values.h"

namespace refhost {

class ReadContext {
 public:
  // Names one more level of the place for as long as it lives; a place that names itself
  // fully (art, by its id) stands Alone, without the places around it.
  class Scope {
   public:
    enum Mode { Nested, Alone };
    Scope(ReadContext& context, std::string name, Mode mode = Nested) : context_(context) {
      if (mode == Alone) outer_.swap(context_.places_);
      context_.places_.push_back(std::move(name));
    }
    ~Scope() {
      context_.places_.pop_back();
      if (!outer_.empty()) outer_.swap(context_.places_);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ReadContext& context_;
    std::vector<std::string> outer_;
  };

  // Throws DocumentFileError with the place before the message.
  [[noreturn]] void fail(const std::string& message) const;

 private:
  std::vector<std::string> places_;
};

// The members of one JSON object, read with the checks a document file needs.
class Members {
 public:
  // Fails unless the value is an object; what names it ("a layer").
  Members(const ReadJson& value, const ReadContext& context, const char* what);

  const ReadJson* find(const char* key) const;
  const ReadJson& required(const char* key) const;

  bool boolean(const char* key, std::optional<bool> absent = std::nullopt) const;
  int64_t integer(const char* key, int64_t min, int64_t max,
                  std::optional<int64_t> absent = std::nullopt) const;
  HostReal real(const char* key, std::optional<HostReal> absent = std::nullopt) const;
  HostPoint point(const char* key) const;
  HostMatrix matrix(const char* key) const;
  std::string text(const char* key, std::optional<std::string> absent = std::nullopt) const;
  // A JSON string; text in base64 is for names, not for the words of the format.
  const std::string& word(const char* key) const;
  // An array, or an empty one when absent and allowed.
  const ReadJson& array(const char* key, bool mayBeAbsent = false) const;
  // A reference by id: a positive integer, or null (when nullable) for what is gone.
  std::optional<int64_t> id(const char* key, bool nullable) const;

  [[noreturn]] void fail(const std::string& message) const { context_.fail(message); }

 private:
  [[noreturn]] void wrongType(const char* key, const char* expected) const;

  const ReadJson& object_;
  const ReadContext& context_;
};

// Ids of the file are positive and fit the host's 32-bit numbers.
inline constexpr int64_t kMaxFileId = INT32_MAX;

}  // namespace refhost
