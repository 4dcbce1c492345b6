// Undo and redo of a document's steps, and the handles of objects that leave the document and
// come back.
#include "host/document/art_tree.h"
#include "host/document/documents.h"
#include "host/document/selection_tracking.h"

namespace refhost {

const UndoStep* Documents::undo(Document& document) {
  UndoHistory* history = journal_.history(document);
  UndoStep* step = history != nullptr ? history->toUndo() : nullptr;
  if (step == nullptr) return nullptr;
  // Held until return, so the journal stays suspended while the step's changes are applied.
  Journal::Suspension applying(journal_);
  // Changes are applied newest first, so each one meets the state the later changes left it in.
  for (auto change = step->changes.rbegin(); change != step->changes.rend(); ++change) {
    (*change)->apply(*this);
  }
  history->stepUndone();
  return step;
}

const UndoStep* Documents::redo(Document& document) {
  UndoHistory* history = journal_.history(document);
  UndoStep* step = history != nullptr ? history->toRedo() : nullptr;
  if (step == nullptr) return nullptr;
  Journal::Suspension applying(journal_);
  // Redo applies in recorded order, the reverse of undo.
  for (const auto& change : step->changes) change->apply(*this);
  history->stepRedone();
  return step;
}

void Documents::retire(Art& art) {
  // The selection version moves only when setLive returns true.
  if (store_.setLive(art, false)) ++selectionVersion_;
}

void Documents::revive(Art& art) {
  // Labels given to other objects meanwhile come back to the art that had them.
  std::vector<Art*> labelled;
  if (store_.setLive(art, true, &labelled)) ++selectionVersion_;
  // Each object whose label came back is relabelled once the art is live again.
  for (Art* named : labelled) relabel(*named);
}

void Documents::retire(Pattern& pattern) {
  // The handle is held rather than dropped, so revive can restore the same handle; the pattern's
  // art goes with it.
  patternHandles_.hold(pattern.handle);
  store_.setLive(*pattern.art, false);
}

void Documents::revive(Pattern& pattern) {
  patternHandles_.restore(pattern.handle, &pattern);
  store_.setLive(*pattern.art, true);
}

void Documents::retire(Swatch& swatch) {
  swatchHandles_.hold(swatch.handle);
}

void Documents::revive(Swatch& swatch) {
  swatchHandles_.restore(swatch.handle, &swatch);
}

void Documents::retire(Layer& layer) {
  layerHandles_.hold(layer.handle);
  // Retiring a layer also retires its top-level group through the art overload.
  retire(*layer.group);
}

void Documents::revive(Layer& layer) {
  layerHandles_.restore(layer.handle, &layer);
  revive(*layer.group);
}

void Documents::adopt(Document& document) {
  std::vector<Art*> roots;
  for (const auto& layer : document.layers) roots.push_back(layer->group.get());
  for (const auto& pattern : document.patterns) {
    // Each pattern's art gets its back link to the pattern and becomes a root to scan.
    pattern->art->patternOf = pattern.get();
    roots.push_back(pattern->art.get());
  }
  auto adoptEntries = [&](Dictionary& dictionary) {
    for (auto& [key, value] : dictionary.entries) {
      if (auto* held = std::get_if<ArtPtr>(&value); held != nullptr && *held) {
        (*held)->heldBy = &dictionary;
        roots.push_back(held->get());
      }
    }
  };
  adoptEntries(*document.dictionary);
  // Roots start as layer groups, pattern art and the document dictionary's art entries;
  // dictionaries found below each root push their own art entries as further roots, so nested
  // entry art is reached too.
  while (!roots.empty()) {
    Art* root = roots.back();
    roots.pop_back();
    forEachBelow(*root, [&](const Art& art) {
      if (art.dictionary) adoptEntries(*art.dictionary);
    });
  }
  // Plug-in art saved while it waited for an update gets it once the document is open.
  rebuildSelectionIndex(document);
  for (const auto& layer : document.layers) noteDirtyInside(*layer->group);
}

}  // namespace refhost
