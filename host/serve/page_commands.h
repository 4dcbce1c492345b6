// What the page asks for, turned into the shell's commands. The page sends a command as words;
// a word that names an object is {"h": N}, the value of the handle the artboard marked the
// object with. Objects named that way get a label first (its own "label" command, so that the
// transcript names them the same way in a replay), then the command names them by it.
//
// A person's session runs only the commands a person's actions need: no preferences, no fault
// injection, no plug-in loading or unloading, files only inside the working folder, and limits
// on sizes and resolution.
#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

namespace refhost {
class Documents;
struct Art;
}  // namespace refhost

namespace refhost::serve {

// A request the session refuses; its message is shown in the page.
class PageRequestError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The most words a command may have, and bytes a word.
inline constexpr size_t kMaxWords = 4096;
inline constexpr size_t kMaxWordBytes = 4096;
// The largest page a new document may have, in points, and the finest PNG export.
inline constexpr double kMaxPageSize = 16383;
inline constexpr double kMaxExportDpi = 600;

// Checks a command's words against what a person's session may run; PageRequestError saying
// why when it may not.
void checkAllowed(const std::vector<std::string>& words);

// A command line the shell splits back into the same words: words with spaces, quotes,
// backslashes, semicolons or a leading '#' go in double quotes.
std::string joinWords(const std::vector<std::string>& words);

// Gives objects the labels they go by in a person's session ("o1", "o2", ...).
class ObjectLabels {
 public:
  explicit ObjectLabels(Documents& documents) : documents_(documents) {}

  // The label of the object with that handle value in the current document. An object without
  // one gets a new label; then the "label" command that gives it is put in command (else it is
  // left empty), naming the object by its place: from the nearest labelled object that holds
  // it, or from its layer. PageRequestError for a value that names no object, or one that the
  // page cannot name (art outside the layers).
  std::string labelOf(uint64_t handleValue, std::string& command);

 private:
  // Where the art is, as a reference: "lc/edit/2", "@layer:0/3".
  std::string placeOf(const Art& art) const;
  std::string nextFreeLabel();

  Documents& documents_;
  uint64_t next_ = 1;
};

}  // namespace refhost::serve
