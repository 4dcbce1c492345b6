// Changes of a document's patterns, symbols and swatches: a pattern's art replaced, names,
// listing and colours (one added to or taken out of its list is a ListSlot).
#pragma once

#include <memory>
#include <string>

#include "host/document/change.h"
#include "host/document/document.h"
#include "host/document/footprint.h"

namespace refhost {

// A pattern's art replaced by other art; the change holds the art that is not the pattern's.
class PatternArt : public Change {
 public:
  PatternArt(Pattern& pattern, ArtPtr art) : pattern_(&pattern), held_(std::move(art)) {}
  void apply(Documents& documents) override;
  size_t bytes() const override;
  // Names no art of a tree: values, definitions, lists.
  Reach reach(const Art&) const override { return Reach::Outside; }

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
  // Names no art of a tree: values, definitions, lists.
  Reach reach(const Art&) const override { return Reach::Outside; }

 private:
  Pattern* pattern_;
  std::string name_;
  bool listed_;
};

class SwatchFields : public Change {
 public:
  SwatchFields(Swatch& swatch, std::string name, const HostColor& color)
      : swatch_(&swatch), name_(std::move(name)), color_(color) {}
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;
  // Names no art of a tree: values, definitions, lists.
  Reach reach(const Art&) const override { return Reach::Outside; }

 private:
  Swatch* swatch_;
  std::string name_;
  HostColor color_;
};

}  // namespace refhost
