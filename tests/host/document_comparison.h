// Compares two documents as the model holds them, object by object, so that a document opened
// from a file can be checked against the one saved. Handles differ between the two; what they
// refer to must not: patterns by their place in the list, art by its place in the trees,
// classes by name.
#pragma once

#include <cmath>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"

namespace refhost::testing {

// Walks the saved and the opened document side by side and collects one message for each mismatch.
// Art is paired in walk order, and these pairs let references to art, such as the insertion point,
// be compared across documents whose handles differ.
class DocumentComparison {
 public:
  // Only a reference is kept, so the class list must outlive the comparison; it turns class
  // handles into names.
  explicit DocumentComparison(const PluginClasses& classes) : classes_(classes) {}

  // Opening a document takes the labels of its art from the document saved, since a label
  // names one object at a time; the comparison expects the labels remembered here instead.
  void rememberLabels(const Document& a) {
    // The same places are walked as in differences (layer trees, pattern art and the document
    // dictionary), so each label is stored under the saved handle that art() later looks up.
    for (const auto& layer : a.layers) rememberLabels(*layer->group);
    for (const auto& pattern : a.patterns) rememberLabels(*pattern->art);
    rememberLabels(a.dictionary.get());
  }

  // Every difference found, each with the place it was found; none when the two are alike.
  std::vector<std::string> differences(const Document& a, const Document& b) {
    // Kept for samePattern, which turns a pattern handle into its place in its own document.
    a_ = &a;
    b_ = &b;
    differences_.clear();
    // Both are reset so that a second call starts fresh; labels_ is kept, since it belongs to the
    // saved document.
    artPairs_.clear();
    check(a.name == b.name, "document", "name");
    check(same(a.width, b.width) && same(a.height, b.height), "document", "page size");
    check(same(a.viewCenter, b.viewCenter), "document", "view centre");
    // On a count mismatch the layers are not compared one by one, because equal indices would no
    // longer pair matching layers; check hands back its verdict to allow this.
    if (check(a.layers.size() == b.layers.size(), "document", "layer count")) {
      for (size_t i = 0; i < a.layers.size(); ++i) {
        const Layer& la = *a.layers[i];
        const Layer& lb = *b.layers[i];
        const std::string where = "layer " + std::to_string(i);
        check(la.name == lb.name && la.visible == lb.visible && la.locked == lb.locked, where,
              "name or state");
        // Current layers are compared by index: the layer at the same place must be current in
        // both documents or in neither.
        check((a.currentLayer == &la) == (b.currentLayer == &lb), where, "being current");
        art(*la.group, *lb.group, where);
      }
    }
    // Art held in dictionary entries is walked here too, so its handles join artPairs_ before the
    // checks at the end.
    dictionary(a.dictionary.get(), b.dictionary.get(), "document dictionary");
    if (check(a.patterns.size() == b.patterns.size(), "document", "pattern count")) {
      for (size_t i = 0; i < a.patterns.size(); ++i) {
        const Pattern& pa = *a.patterns[i];
        const Pattern& pb = *b.patterns[i];
        const std::string where = "pattern " + std::to_string(i);
        check(pa.name == pb.name && pa.symbol == pb.symbol && pa.listed == pb.listed, where,
              "name or kind");
        art(*pa.art, *pb.art, where);
      }
    }
    if (check(a.swatches.size() == b.swatches.size(), "document", "swatch count")) {
      for (size_t i = 0; i < a.swatches.size(); ++i) {
        const std::string where = "swatch " + std::to_string(i);
        check(a.swatches[i]->name == b.swatches[i]->name, where, "name");
        color(a.swatches[i]->color, b.swatches[i]->color, where);
      }
    }
    // This runs after every tree and dictionary has been walked, since mapped only knows art
    // already paired. Art never reached maps to 0, so a saved reference to it expects 0 in the
    // opened document.
    check(mapped(a.insertion.art) == b.insertion.art &&
              a.insertion.placement == b.insertion.placement,
          "document", "insertion point");
    check(mapped(a.lastCreated) == b.lastCreated, "document", "newest object");
    return differences_;
  }

 private:
  // Records one message of the form "where: what differs" and hands back the verdict, so callers
  // can skip checks that would only repeat the fault.
  bool check(bool alike, const std::string& where, const std::string& what) {
    if (!alike) differences_.push_back(where + ": " + what + " differs");
    return alike;
  }

  // Reals alike to the bit, NaN included.
  static bool same(HostReal a, HostReal b) { return std::memcmp(&a, &b, sizeof a) == 0; }
  // Points and matrices are alike only when every coordinate is alike to the bit, so 0 and -0
  // count as different because their sign bits differ.
  static bool same(HostPoint a, HostPoint b) { return same(a.h, b.h) && same(a.v, b.v); }
  static bool same(const HostMatrix& a, const HostMatrix& b) {
    return same(a.a, b.a) && same(a.b, b.b) && same(a.c, b.c) && same(a.d, b.d) &&
           same(a.tx, b.tx) && same(a.ty, b.ty);
  }

  // The place of a pattern in its document's list, or -1 for one that is gone.
  static long patternIndex(const Document& document, PatternHandle handle) {
    // A linear scan; a handle that no pattern in the list holds yields -1.
    for (size_t i = 0; i < document.patterns.size(); ++i) {
      if (document.patterns[i]->handle == handle) return static_cast<long>(i);
    }
    return -1;
  }
  // Two references to patterns that are gone both give -1 and so count as alike; a gone reference
  // never matches a present one.
  bool samePattern(PatternHandle a, PatternHandle b) const {
    return patternIndex(*a_, a) == patternIndex(*b_, b);
  }

  // Gives the opened handle paired with a saved one; a handle never walked gives 0.
  ArtHandle mapped(ArtHandle a) const {
    const auto found = artPairs_.find(a);
    return found == artPairs_.end() ? 0 : found->second;
  }

  // Classes compare by name and version, e.g. "Live Copy 2.1", because handles need not match
  // after opening. A handle that no class holds gives an empty string, so two unknown classes
  // compare alike.
  std::string className(PluginClassHandle handle) const {
    const PluginClass* found = classes_.find(handle);
    if (found == nullptr) return {};
    return found->name + " " + std::to_string(found->majorVersion) + "." +
           std::to_string(found->minorVersion);
  }

  // Every field is compared whatever the kind, so fields a kind does not use must also come back
  // unchanged; reflect counts only as set or not set.
  void color(const HostColor& a, const HostColor& b, const std::string& where) {
    check(a.kind == b.kind && samePattern(a.pattern, b.pattern) &&
              same(a.shiftDistance, b.shiftDistance) && same(a.shiftAngle, b.shiftAngle) &&
              same(a.scale, b.scale) && same(a.rotate, b.rotate) &&
              (a.reflect != 0) == (b.reflect != 0) && same(a.reflectAngle, b.reflectAngle) &&
              same(a.shearAngle, b.shearAngle) && same(a.shearAxis, b.shearAxis) &&
              same(a.transform, b.transform) && same(a.red, b.red) && same(a.green, b.green) &&
              same(a.blue, b.blue),
          where, "colour");
  }

  void style(const HostPathStyle& a, const HostPathStyle& b, const std::string& where) {
    // Paint and overprint flags count only as set or not set; of the stroke's own settings, only
    // the width is compared here.
    check((a.fillPaint != 0) == (b.fillPaint != 0) &&
              (a.fill.overprint != 0) == (b.fill.overprint != 0) &&
              (a.strokePaint != 0) == (b.strokePaint != 0) &&
              (a.stroke.overprint != 0) == (b.stroke.overprint != 0) &&
              same(a.stroke.width, b.stroke.width),
          where, "paint");
    color(a.fill.color, b.fill.color, where + " fill");
    color(a.stroke.color, b.stroke.color, where + " stroke");
  }

  void art(const Art& a, const Art& b, const std::string& outer) {
    // The number is how many distinct art handles have been paired so far, so art is numbered in
    // walk order across the whole document; the first art of the first layer reads "layer 0/art
    // 0".
    const std::string where = outer + "/art " + std::to_string(artPairs_.size());
    // The pair is recorded before the type check, so art of the wrong type still maps for the
    // reference checks at the end.
    artPairs_[a.handle] = b.handle;
    // Past this point the fields depend on the type, so a type mismatch ends the comparison of
    // this art and everything below it.
    if (!check(a.type == b.type, where, "type")) return;
    const auto remembered = labels_.find(a.handle);
    // A label remembered before opening wins over the saved art's current label.
    const std::string& label = remembered != labels_.end() ? remembered->second : a.label;
    check(a.name == b.name && label == b.label, where, "name or label");
    check(a.attributes == b.attributes && a.styleAttributes == b.styleAttributes, where,
          "attributes");
    check(a.role == b.role, where, "role");
    // Types without a case here, such as raster or mesh art, are compared only on the shared
    // fields above, their dictionary and their children.
    switch (a.type) {
      case ArtType::Group:
        check(a.clipped == b.clipped, where, "clipping");
        break;
      case ArtType::Path:
        check(a.closed == b.closed, where, "closing");
        if (check(a.segments.size() == b.segments.size(), where, "segment count")) {
          for (size_t i = 0; i < a.segments.size(); ++i) {
            const auto& sa = a.segments[i];
            const auto& sb = b.segments[i];
            check(same(sa.p, sb.p) && same(sa.in, sb.in) && same(sa.out, sb.out) &&
                      (sa.corner != 0) == (sb.corner != 0),
                  where, "segment " + std::to_string(i));
          }
        }
        style(a.style, b.style, where);
        break;
      case ArtType::CompoundPath:
        style(a.style, b.style, where);
        break;
      case ArtType::PluginArt:
        check(className(a.pluginClass) == className(b.pluginClass), where, "class");
        check(a.pluginData == b.pluginData && a.dirty == b.dirty, where, "data or state");
        // Edit and result art are walked as trees of their own, so the art inside them is paired
        // and numbered as well.
        art(*a.editArt, *b.editArt, where + " edit");
        art(*a.resultArt, *b.resultArt, where + " result");
        break;
      case ArtType::SymbolInstance:
        check(samePattern(a.symbol, b.symbol) && same(a.matrix, b.matrix), where, "instance");
        break;
      default:
        break;
    }
    dictionary(a.dictionary.get(), b.dictionary.get(), where + " dictionary");
    const Art* ca = a.firstChild;
    const Art* cb = b.firstChild;
    // Children are walked in lockstep until either list runs out; any children left over on one
    // side show up as a single child-count difference below.
    for (; ca != nullptr && cb != nullptr; ca = ca->next, cb = cb->next) art(*ca, *cb, where);
    check(ca == nullptr && cb == nullptr, where, "child count");
  }

  // A dictionary that was never given an entry is alike to none at all.
  void dictionary(const Dictionary* a, const Dictionary* b, const std::string& where) {
    // A null dictionary is read as this empty one, so null and empty compare alike.
    static const Dictionary kEmpty;
    const auto& ea = (a != nullptr ? a : &kEmpty)->entries;
    const auto& eb = (b != nullptr ? b : &kEmpty)->entries;
    // Entries are walked in pairs in iteration order, which needs equal sizes and the same key
    // order on both sides.
    if (!check(ea.size() == eb.size(), where, "entry count")) return;
    for (auto ia = ea.begin(), ib = eb.begin(); ia != ea.end(); ++ia, ++ib) {
      const std::string entry = where + " '" + ia->first + "'";
      // On a key or type mismatch the entry is skipped, because the std::get calls below require
      // both sides to hold the same alternative.
      if (!check(ia->first == ib->first && ia->second.index() == ib->second.index(), entry,
                 "key or type")) {
        continue;
      }
      if (const auto* art = std::get_if<ArtPtr>(&ia->second)) {
        const auto& other = std::get<ArtPtr>(ib->second);
        // Two null art entries are alike. this->art is needed because the local name art hides the
        // member function.
        if (check(!*art == !other, entry, "art") && *art) this->art(**art, *other, entry);
      } else if (const auto* reference = std::get_if<PatternReference>(&ia->second)) {
        const auto& other = std::get<PatternReference>(ib->second);
        // The symbol flag is compared directly, and the pattern by its place in its list.
        check(reference->symbol == other.symbol && samePattern(reference->pattern, other.pattern),
              entry, "reference");
      } else if (const auto* real = std::get_if<HostReal>(&ia->second)) {
        // Compared by bits so that a NaN entry is alike to itself, which == would deny.
        check(same(*real, std::get<HostReal>(ib->second)), entry, "value");
      } else {
        check(ia->second == ib->second, entry, "value");
      }
    }
  }

  void rememberLabels(const Art& art) {
    // Only non-empty labels are stored; art without one falls back to its own label in art().
    if (!art.label.empty()) labels_[art.handle] = art.label;
    // Recurses into edit art, result art, dictionary art and children, the same places art()
    // visits.
    if (art.editArt) rememberLabels(*art.editArt);
    if (art.resultArt) rememberLabels(*art.resultArt);
    rememberLabels(art.dictionary.get());
    for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
      rememberLabels(*child);
    }
  }
  void rememberLabels(const Dictionary* dictionary) {
    if (dictionary == nullptr) return;
    for (const auto& [key, value] : dictionary->entries) {
      if (const auto* art = std::get_if<ArtPtr>(&value); art != nullptr && *art) {
        rememberLabels(**art);
      }
    }
  }

  const PluginClasses& classes_;
  // Maps a saved art handle to the label it had when rememberLabels ran.
  std::map<ArtHandle, std::string> labels_;
  const Document* a_ = nullptr;
  const Document* b_ = nullptr;
  // Maps a saved art handle to the opened handle walked beside it; each differences call rebuilds
  // it.
  std::map<ArtHandle, ArtHandle> artPairs_;
  std::vector<std::string> differences_;
};

}  // namespace refhost::testing
