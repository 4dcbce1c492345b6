/*
 * Searches a document's art for paint that uses one pattern. It starts from every layer group,
 * every pattern or symbol definition and the art of the document dictionary's entries, and adds
 * the entry art of each visited object's dictionary as it goes.
 */
#include "host/document/paint_usage.h"

#include <variant>
#include <vector>

#include "host/document/art_tree.h"
#include "host/document/dictionary.h"
#include "host/document/document.h"
#include "host/document/paint.h"
#include "host/document/pattern.h"

namespace refhost {
namespace {

// Only entries holding non-null art are taken; other value kinds are skipped.
void addEntryArt(const Dictionary* dictionary, std::vector<const Art*>& roots) {
  if (dictionary == nullptr) return;
  for (const auto& [key, value] : dictionary->entries) {
    const ArtPtr* art = std::get_if<ArtPtr>(&value);
    if (art != nullptr && *art) roots.push_back(art->get());
  }
}

}  // namespace

bool isPaintedWith(const Document& document, PatternHandle pattern) {
  std::vector<const Art*> roots;
  for (const auto& layer : document.layers) roots.push_back(layer->group.get());
  for (const auto& definition : document.patterns) roots.push_back(definition->art.get());
  addEntryArt(document.dictionary.get(), roots);
  bool painted = false;
  // Roots are taken from a stack, and no further root is taken once a match is found. Entry art
  // met under one root is searched later as a root of its own.
  while (!painted && !roots.empty()) {
    const Art& root = *roots.back();
    roots.pop_back();
    forEachBelow(root, [&](const Art& art) {
      painted = painted || paintsPattern(art, pattern);
      addEntryArt(art.dictionary.get(), roots);
    });
  }
  return painted;
}

}  // namespace refhost
