// Writes the art of one document as SVG elements in document coordinates (vertical axis up; the
// caller flips the page once), and gathers what those elements refer to: one definition per
// pattern and per symbol, placements of patterns, and clip paths.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/document/art.h"

namespace refhost {

class Documents;
struct Document;
struct Pattern;

namespace svg {

class SvgWriter {
 public:
  SvgWriter(const Documents& documents, const Document& document);
  SvgWriter(const SvgWriter&) = delete;
  SvgWriter& operator=(const SvgWriter&) = delete;

  // Appends the elements that draw the art as it shows: back to front, hidden art left out,
  // plug-in art through its result art.
  void writeArt(const Art& art, std::string& out);
  // Opens a group's element (into open; its end is "</g>\n") and gives the children it draws,
  // back to front, for the caller to write one by one; false when the group is hidden.
  bool openContainer(const Art& group, std::string& open, std::vector<const Art*>& children);
  // Marks each element drawn for an object of the page (not of a definition) with the value of
  // its handle, data-h="N", and wraps the result art of plug-in art in a group marked with the
  // plug-in art's handle and data-plugin="1" (the objects of the result art carry no marks of
  // their own): a person's session finds which object a click meant. Off by default.
  void markObjects(bool on) { markObjects_ = on; }
  // The content of <defs> for everything written so far: clip paths in the order met, then
  // patterns and symbols in the document's order.
  std::string definitions() const;
  // The same, one (id, element) pair per definition.
  std::vector<std::pair<std::string, std::string>> definitionList() const;

 private:
  // A pattern or symbol of the document, by its place in the document's list; a symbol that
  // paints as a pattern has both definitions.
  enum class Use { AsPattern, AsSymbol };
  using Key = std::pair<size_t, Use>;
  struct Definition {
    bool finished = false;  // false while its own art is being written
    std::string id;         // empty: it shows nothing
    std::string text;
    std::vector<std::pair<std::string, std::string>> placements;  // matrix text, id
  };

  // The tree.
  void writePath(const Art& path, std::string& out);
  void writeCompoundPath(const Art& compoundPath, std::string& out);
  void writeInstance(const Art& instance, std::string& out);
  // Opens a group's element and queues its closing and its children, back to front.
  void openGroup(const Art& group, std::string& out, std::vector<const Art*>& pending);

  // Paint: fill and stroke attributes of path art as its style shows.
  void appendPaint(std::string& out, const Art& art);
  // The value of a fill or stroke; "none" for paint that shows nothing.
  void appendColor(std::string& out, bool painted, const HostColor& color);

  // The id of a clip path made of the group's masks, written on first use; empty when the group
  // does not clip.
  std::string clipPathId(const Art& group);

  // Ids of definitions, written on first use; empty when the reference shows nothing (a
  // pattern of another document or one that is gone, an empty tile, a reference back into a
  // definition being written, definitions nested too deep).
  std::string patternId(PatternHandle handle, const HostMatrix& placement);
  std::string symbolId(PatternHandle handle);
  // The document's pattern or symbol and its place in the list, or null.
  const Pattern* ownPattern(PatternHandle handle, size_t& index) const;
  // Looks the definition up, writing it first when it is new; null when it shows nothing.
  const Definition* define(const Pattern& pattern, Key key);
  void writePatternDefinition(const Pattern& pattern, Definition& definition);
  void writeSymbolDefinition(const Pattern& pattern, Definition& definition);

  const Documents& documents_;
  const Document& document_;
  std::unordered_map<const Pattern*, size_t> patternIndex_;
  std::map<Key, Definition> definitions_;
  std::vector<std::pair<std::string, std::string>> clipPaths_;  // id, element
  size_t clipCount_ = 0;
  int nesting_ = 0;  // definitions being written, one inside the other
  bool markObjects_ = false;
  int insideResult_ = 0;  // result arts being written, one inside the other
  // Appends the mark of the art when marking is on and no definition is being written.
  void appendMark(const Art& art, std::string& out) const;
};

}  // namespace svg
}  // namespace refhost
