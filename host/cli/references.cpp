/*
 * Resolves the text references the commands take into Art of the current document. A reference is
 * split on '/'. Its first part picks a starting object: a label, @top, @last, @sel or @sel:N,
 * @layer:N, or #handle. Each later part steps down: a number picks a child by position, and "edit"
 * or "result" picks a plug-in art's edit or result art. Every failure throws a CommandError naming
 * the word or whole reference.
 */
#include "host/cli/references.h"

#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// "box/2/edit" splits into "box", "2" and "edit"; a text with no slash, even an empty one, gives
// one part, so the result is never empty.
std::vector<std::string> parts(const std::string& reference) {
  std::vector<std::string> result;
  size_t begin = 0;
  while (true) {
    const size_t slash = reference.find('/', begin);
    // When no slash is left, slash - begin spans the rest of the text.
    result.push_back(reference.substr(begin, slash - begin));
    if (slash == std::string::npos) return result;
    begin = slash + 1;
  }
}

}  // namespace

Art& References::resolve(const std::string& reference) const {
  const std::vector<std::string> steps = parts(reference);
  Art* art = &start(steps.front());
  for (size_t i = 1; i < steps.size(); ++i) art = &step(*art, steps[i], reference);
  return *art;
}

std::vector<Art*> References::resolveAll(const std::vector<std::string>& words, size_t first,
                                         size_t last) const {
  std::vector<Art*> result;
  for (size_t i = first; i < last; ++i) result.push_back(&resolve(words[i]));
  // An empty range of words is refused, so callers always get at least one object.
  if (result.empty()) throw CommandError("no objects named");
  return result;
}

std::vector<Art*> References::selected() const {
  Documents& documents = host_.documents();
  return documents.selectedArt(documents.requireCurrent());
}

Art& References::start(const std::string& word) const {
  Documents& documents = host_.documents();
  // The open document is checked before the word, so with no document even an empty reference
  // reports that.
  if (documents.current() == nullptr) throw CommandError("no document is open (use 'new')");
  Document& document = *documents.current();
  if (word.empty()) throw CommandError("an empty reference");
  if (word == "@top") {
    Art* top = document.currentLayer->group->firstChild;
    if (top == nullptr) throw CommandError("@top: the current layer is empty");
    return *top;
  }
  if (word == "@last") {
    Art* last = documents.findArt(document.lastCreated);
    if (last == nullptr) throw CommandError("@last: no object made in this document is left");
    return *last;
  }
  if (word == "@sel" || word.rfind("@sel:", 0) == 0) {
    // @sel counts from 1: "@sel" is the first selected object, and with two selected "@sel:3"
    // fails with "2 objects are selected".
    const int32_t n = word == "@sel" ? 1 : parseInteger(word.substr(5));
    const std::vector<Art*> chosen = selected();
    if (n < 1 || static_cast<size_t>(n) > chosen.size()) {
      throw CommandError(word + ": " + std::to_string(chosen.size()) + " objects are selected");
    }
    return *chosen[static_cast<size_t>(n - 1)];
  }
  if (word.rfind("@layer:", 0) == 0) {
    // A layer's top-level group, by the layer's place in the list: a name for art that holds
    // no label and lies in no labelled object, the same in a replay of the same session.
    const int32_t n = parseInteger(word.substr(7));
    // Unlike @sel, @layer counts from 0.
    if (n < 0 || static_cast<size_t>(n) >= document.layers.size()) {
      throw CommandError(word + ": the document has " + std::to_string(document.layers.size()) +
                         " layers");
    }
    return *document.layers[static_cast<size_t>(n)]->group;
  }
  if (word[0] == '#') {
    // The handle's value, as the dump names objects.
    const ArtHandle value = parseHandleValue(word.substr(1));
    // A handle of 0 is never looked up and is reported as no such object.
    Art* art = value != 0 ? documents.findArt(value) : nullptr;
    if (art == nullptr) throw CommandError(word + ": no such object");
    return *art;
  }
  // Any other word starting with '@' is refused, so it is never taken for a label.
  if (word[0] == '@')
    throw CommandError("'" + word + "' is no reference (@top, @last, @sel, @layer:N)");
  Art* labelled = documents.findLabelled(word);
  if (labelled == nullptr) throw CommandError("no object is labelled '" + word + "'");
  return *labelled;
}

Art& References::step(Art& from, const std::string& word, const std::string& reference) const {
  // "edit" and "result" are accepted only on plug-in art.
  if (word == "edit" || word == "result") {
    if (from.type != ArtType::PluginArt) {
      throw CommandError(reference + ": '" + word + "' needs plug-in art");
    }
    return word == "edit" ? *from.editArt : *from.resultArt;
  }
  // Children count from 0 along the next links: "2" is the third child. For a negative number the
  // loop does not run, and the n < 0 test then refuses it.
  const int32_t n = parseInteger(word);
  Art* child = from.firstChild;
  for (int32_t i = 0; child != nullptr && i < n; ++i) child = child->next;
  if (n < 0 || child == nullptr) throw CommandError(reference + ": there is no child " + word);
  return *child;
}

}  // namespace refhost
