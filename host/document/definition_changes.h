// Changes of a document's patterns, symbols and swatches: one added or removed at its place in
// the list, a pattern's art replaced, names, listing and colours.
#pragma once

#include <memory>
#include <string>

#include "host/document/change.h"
#include "host/document/document.h"
#include "host/document/footprint.h"

namespace refhost {

// A pattern (or symbol) put into the document's list at a place, or taken out of it. While it
// is out the change holds it with its art, their handles retired.
class PatternSlot : public Change {
 public:
  // Adds the pattern at the place.
  PatternSlot(Document& document, size_t index, std::unique_ptr<Pattern> pattern)
      : document_(&document), index_(index), held_(std::move(pattern)) {}
  // Takes out the pattern at the place.
  PatternSlot(Document& document, size_t index) : document_(&document), index_(index) {}
  void apply(Documents& documents) override;
  size_t bytes() const override;

 private:
  Document* document_;
  size_t index_;
  std::unique_ptr<Pattern> held_;
  HeldBytes measured_;
};

// A pattern's art replaced by other art; the change holds the art that is not the pattern's.
class PatternArt : public Change {
 public:
  PatternArt(Pattern& pattern, ArtPtr art) : pattern_(&pattern), held_(std::move(art)) {}
  void apply(Documents& documents) override;
  size_t bytes() const override;

 private:
  Pattern* pattern_;
  ArtPtr held_;
  HeldBytes measured_;
};

class PatternFields : public Change {
 public:
  PatternFields(Pattern& pattern, std::string name, bool listed)
      : pattern_(&pattern), name_(std::move(name)), listed_(listed) {}
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;

 private:
  Pattern* pattern_;
  std::string name_;
  bool listed_;
};

class SwatchSlot : public Change {
 public:
  SwatchSlot(Document& document, size_t index, std::unique_ptr<Swatch> swatch)
      : document_(&document), index_(index), held_(std::move(swatch)) {}
  SwatchSlot(Document& document, size_t index) : document_(&document), index_(index) {}
  void apply(Documents& documents) override;
  size_t bytes() const override;

 private:
  Document* document_;
  size_t index_;
  std::unique_ptr<Swatch> held_;
  HeldBytes measured_;
};

class SwatchFields : public Change {
 public:
  SwatchFields(Swatch& swatch, std::string name, const HostColor& color)
      : swatch_(&swatch), name_(std::move(name)), color_(color) {}
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;

 private:
  Swatch* swatch_;
  std::string name_;
  HostColor color_;
};

}  // namespace refhost
