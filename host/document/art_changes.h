// Changes of art objects: linking one into a tree or taking it out (with its subtree), moving one
// within its document, its own content, the edit and result groups of plug-in art, and art that
// moves between a tree and a dictionary entry.
#pragma once

#include <string>

#include "host/document/art.h"
#include "host/document/change.h"
#include "host/document/footprint.h"

namespace refhost {

struct Dictionary;

// Where an object sits: in parent's children, just in front of next (at the back when next is
// null).
struct ArtPosition {
  Art* parent = nullptr;
  Art* next = nullptr;
};

// The position art placed relative to a reference takes; moving is the object that moves (null
// for a new one), so that it never serves as its own neighbour.
ArtPosition positionFor(const Art* moving, Art& reference, Placement placement);

// Art linked into a tree, or taken out of it. While it is out the change holds it, its handles
// retired, so that it comes back as the very object it was.
class ArtLink : public Change {
 public:
  // Links detached art at the position. Fresh art (just made or copied) has its handles in use
  // already: only a later redo brings them back.
  ArtLink(ArtPtr art, ArtPosition position, bool fresh = false);
  // Takes the art out of its tree.
  explicit ArtLink(Art& art);
  void apply(Documents& documents) override;
  size_t bytes() const override;
  const Art* freshArt() const override { return new_ ? art_ : nullptr; }
  Reach reach(const Art& root) const override;

 private:
  Art* art_;
  ArtPosition position_;
  ArtPtr held_;
  bool fresh_ = false;  // until first applied
  bool new_ = false;    // for good
  HeldBytes measured_;
};

// An object moved to another place in its document.
class ArtMove : public Change {
 public:
  ArtMove(Art& art, ArtPosition position) : art_(&art), position_(position) {}
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  size_t bytes() const override;
  Reach reach(const Art& root) const override;

 private:
  Art* art_;
  ArtPosition position_;
};

// What an object holds of its own, beyond its place and its children: taken before its first
// change in a step.
class ArtContent : public Change {
 public:
  explicit ArtContent(Art& art);
  void apply(Documents& documents) override;
  bool changesNothing() const override;
  bool keptBeforeChanging() const override { return true; }
  void shareUnchanged() override;
  size_t bytes() const override;
  Reach reach(const Art& root) const override;

 private:
  struct Fields {
    ArtType type;
    uint32_t attributes;
    std::string name;
    std::vector<HostPathSegment> segments;
    bool closed;
    HostPathStyle style;
    uint32_t styleAttributes;
    bool clipped;
    PluginClassHandle pluginClass;
    std::vector<uint8_t> pluginData;
    bool dirty;
    bool updateFailed;
    PatternHandle symbol;
    HostMatrix matrix;
  };
  static Fields fieldsOf(const Art& art);
  static bool same(const Fields& a, const Fields& b);

  Art* art_;
  Fields other_;
  // The parts that may be large are kept only while the step changed them.
  bool keepsName_ = true;
  bool keepsSegments_ = true;
  bool keepsPluginData_ = true;
};

// The edit or result group of plug-in art replaced (by nothing, when plug-in art is expanded).
class PluginGroupSlot : public Change {
 public:
  PluginGroupSlot(Art& owner, ArtRole which, ArtPtr group)
      : owner_(&owner), which_(which), held_(std::move(group)) {}
  void apply(Documents& documents) override;
  size_t bytes() const override;
  Reach reach(const Art& root) const override;

 private:
  Art* owner_;
  ArtRole which_;
  ArtPtr held_;
  HeldBytes measured_;
};

// Art that moves out of its tree into a dictionary entry, or from the entry into the tree. The
// entry is empty when the art is in the tree.
class EntryArtMove : public Change {
 public:
  EntryArtMove(Art& art, ArtPosition position, Dictionary& dictionary, std::string key)
      : art_(&art), position_(position), dictionary_(&dictionary), key_(std::move(key)) {}
  void apply(Documents& documents) override;
  size_t bytes() const override;
  Reach reach(const Art& root) const override;

 private:
  Art* art_;
  ArtPosition position_;
  Dictionary* dictionary_;
  std::string key_;
};

}  // namespace refhost
