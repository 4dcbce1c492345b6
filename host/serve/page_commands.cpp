/*
 * Guards and helpers for commands sent by the page. checkAllowed throws PageRequestError for
 * empty, oversized, line-breaking or unknown commands, and for a page size, export format or
 * export resolution out of range. joinWords turns words back into one command line, quoting where
 * needed. ObjectLabels finds or makes a label for an object of the current document. When the
 * label is new, it returns a label command that names the object by its path, for the caller to
 * run.
 */
#include "host/serve/page_commands.h"

#include <algorithm>
#include <set>

#include "host/cli/shell_words.h"
#include "host/document/documents.h"

namespace refhost::serve {
namespace {

// The commands of a person's actions, and the files, sizes and resolutions they may use.
const std::set<std::string, std::less<>>& allowedCommands() {
  // std::less<> lets a lookup compare without first building a std::string key.
  static const std::set<std::string, std::less<>> commands = {
      "new",     "close",   "layer",     "view",    "rect",    "ellipse",      "path",
      "group",   "ungroup", "clip",      "paint",   "move",    "rotate",       "scale",
      "delete",  "arrange", "duplicate", "name",    "reshape", "label",        "sibling",
      "pattern", "symbol",  "instance",  "swatch",  "select",  "select+",      "direct",
      "isolate", "menu",    "menus",     "palette", "click",   "double-click", "palette-menu",
      "undo",    "redo",    "save",      "open",    "export",  "about"};
  return commands;
}

double numberIn(const std::vector<std::string>& words, size_t index) {
  // A missing or unreadable number counts as 0, which passes the limits and leaves the command's
  // own parsing to report it.
  if (index >= words.size()) return 0;
  try {
    return parseReal(words[index]);
  } catch (const std::exception&) {
    return 0;  // the command itself says what is wrong with it
  }
}

}  // namespace

void checkAllowed(const std::vector<std::string>& words) {
  if (words.empty()) throw PageRequestError("an empty command");
  if (words.size() > kMaxWords) throw PageRequestError("a command of too many words");
  for (const std::string& word : words) {
    if (word.size() > kMaxWordBytes) throw PageRequestError("a word of a command is too long");
    // CR, LF and NUL are refused, so that a word cannot split or end the line once the words are
    // joined.
    if (word.find_first_of("\n\r") != std::string::npos || word.find('\0') != std::string::npos) {
      throw PageRequestError("a word of a command holds a line break");
    }
  }
  const std::string& name = words.front();
  if (allowedCommands().count(name) == 0) {
    throw PageRequestError("'" + name + "' is not a command of the page");
  }
  // The size is checked only when both width and height are given.
  if (name == "new" && words.size() >= 3) {
    const double width = numberIn(words, 1);
    const double height = numberIn(words, 2);
    if (width > kMaxPageSize || height > kMaxPageSize) {
      throw PageRequestError("a page is at most 16383 points across and up");
    }
  }
  // A format, when given, must be svg or png.
  if (name == "export" && words.size() >= 2 && words[1] != "svg" && words[1] != "png") {
    throw PageRequestError("the page exports SVG and PNG");
  }
  // For PNG the resolution is the fourth word.
  if (name == "export" && words.size() >= 4 && words[1] == "png" &&
      numberIn(words, 3) > kMaxExportDpi) {
    throw PageRequestError("a PNG export is at most 600 dpi");
  }
}

std::string joinWords(const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) {
    if (!line.empty()) line += ' ';
    // A word is written bare only when it is non-empty, does not start with '#', and holds no
    // space, tab, quote, backslash or semicolon.
    const bool plain =
        !word.empty() && word.front() != '#' && word.find_first_of(" \t\"\\;") == std::string::npos;
    if (plain) {
      line += word;
      continue;
    }
    line += '"';
    for (const char c : word) {
      // Inside quotes, a quote or backslash gets a backslash before it: a"b becomes "a\"b", and an
      // empty word becomes "".
      if (c == '"' || c == '\\') line += '\\';
      line += c;
    }
    line += '"';
  }
  return line;
}

std::string ObjectLabels::labelOf(uint64_t handleValue, std::string& command) {
  command.clear();
  // A value past UINT32_MAX cannot be an ArtHandle, so it is treated as a missing object.
  Art* art =
      handleValue <= UINT32_MAX ? documents_.findArt(static_cast<ArtHandle>(handleValue)) : nullptr;
  Document* document = documents_.current();
  // The object must belong to the current document.
  if (art == nullptr || document == nullptr || documents_.documentOf(*art) != document) {
    throw PageRequestError("that object is gone");
  }
  // An existing label comes back with an empty command.
  if (!art->label.empty()) return art->label;
  const std::string place = placeOf(*art);
  const std::string label = nextFreeLabel();
  // A new label is not set here; the returned command sets it when run.
  command = joinWords({"label", label, place});
  return label;
}

// Builds a path from the nearest labelled ancestor, or from the layer, down to the art. Each step
// is a child index or "edit" or "result". For example, child 1 of child 0 of layer 0's group gives
// "@layer:0/0/1", and child 1 of art labelled box gives "box/1".
std::string ObjectLabels::placeOf(const Art& art) const {
  std::vector<std::string> steps;
  const Art* at = &art;
  while (at->label.empty()) {
    const Art* parent = at->parent;
    if (parent == nullptr) {
      // A root with no layer, such as pattern or dictionary art, cannot be addressed from a layer.
      if (at->layer == nullptr) throw PageRequestError("that object lies outside the layers");
      const auto& layers = at->layer->document->layers;
      const auto found = std::find_if(layers.begin(), layers.end(),
                                      [&](const auto& layer) { return layer.get() == at->layer; });
      steps.push_back("@layer:" + std::to_string(found - layers.begin()));
      break;
    }
    if (at->role == ArtRole::EditArt) {
      steps.push_back("edit");
    } else if (at->role == ArtRole::ResultArt) {
      steps.push_back("result");
    } else {
      size_t index = 0;
      // Children are counted from the front along the next links.
      for (const Art* sibling = parent->firstChild; sibling != at; sibling = sibling->next) {
        ++index;
      }
      steps.push_back(std::to_string(index));
    }
    at = parent;
  }
  // The labelled ancestor's name starts the path.
  if (!at->label.empty()) steps.push_back(at->label);
  std::string place;
  for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
    if (!place.empty()) place += '/';
    place += *step;
  }
  return place;
}

std::string ObjectLabels::nextFreeLabel() {
  while (true) {
    // next_ keeps counting between calls, and labels already in use are skipped: if o1 is taken,
    // o2 is tried next.
    std::string label = "o" + std::to_string(next_++);
    if (documents_.findLabelled(label) == nullptr) return label;
  }
}

}  // namespace refhost::serve
