// The open documents of the host and every change a plug-in or a user can make to them. Each
// change checks its arguments first and throws HostError (with the code the suite call answers)
// before touching anything, so a refused change leaves the document as it was. Every change
// goes through the journal, which keeps what undo needs to bring the document back.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "host/core/handle_table.h"
#include "host/document/art_geometry.h"
#include "host/document/art_store.h"
#include "host/document/art_styles.h"
#include "host/document/art_tree.h"
#include "host/document/document.h"
#include "host/document/entry_store.h"
#include "host/document/journal.h"

namespace refhost {

class Change;
struct ArtPosition;
struct DocumentState;

class Documents {
 public:
  explicit Documents(HandleSpace& handles) : handleSpace_(handles) {}
  Documents(const Documents&) = delete;
  Documents& operator=(const Documents&) = delete;
  ~Documents();

  // A new document with one layer, "Layer 1", which becomes current; the document becomes the
  // current document.
  Document& create(const std::string& name);
  // Closing a document ends its history.
  void close(Document& document);
  Document* current() const { return current_; }
  // Another current document is another selection for the plug-ins to hear of.
  void makeCurrent(Document& document) {
    if (current_ != &document) ++selectionVersion_;
    current_ = &document;
  }
  // The current document; 'PARM' when none is open.
  Document& requireCurrent() const;
  const std::vector<std::unique_ptr<Document>>& all() const { return documents_; }

  // A new layer in front of the others, with its empty top-level group.
  Layer& addLayer(Document& document, const std::string& name);
  void setCurrentLayer(Layer& layer);
  void setLayerLocked(Layer& layer, bool locked);
  void setLayerVisible(Layer& layer, bool visible);

  // Lookups that answer 'PARM' for stale and wrong-kind handles (a misuse).
  Document& document(DocumentHandle handle) const;
  Layer& layer(LayerHandle handle) const;
  Art& art(ArtHandle handle) const;
  Dictionary& dictionary(DictionaryRef ref) const;
  Pattern& pattern(PatternHandle handle) const;
  // A pattern that is a symbol; another pattern is refused with 'PARM'.
  Pattern& symbol(PatternHandle handle) const;
  Art* findArt(ArtHandle handle) const { return store_.find(handle); }
  Pattern* findPattern(PatternHandle handle) const { return patternHandles_.find(handle); }
  Document* findDocument(DocumentHandle handle) const { return documentHandles_.find(handle); }
  Layer* findLayer(LayerHandle handle) const { return layerHandles_.find(handle); }
  Swatch* findSwatch(SwatchHandle handle) const { return swatchHandles_.find(handle); }

  // The document and layer an object lies in, or null for art outside every document tree (in a
  // dictionary, for instance).
  Layer* layerOf(Art& art) const;
  Document* documentOf(Art& art) const;
  // The document that holds art anywhere: in a layer's tree, in a pattern or symbol, or in a
  // dictionary entry of either; null for art that is in no document.
  Document* owningDocument(const Art& art) const;
  Document* owningDocument(const Dictionary& dictionary) const;

  // Art changes. 'PARM' for a placement that does not suit the reference (or would put art into
  // itself, or into another document), 'NESS' when the layer that receives the art is locked or
  // hidden.
  Art& newArt(ArtType type, Placement placement, Art& reference);
  void deleteArt(Art& art);
  Art& duplicateArt(const Art& art, Placement placement, Art& reference);
  // Art built outside every document first, so that plug-ins can be told of it before it goes
  // in: a new object, a copy, an instance of a symbol with its definition centred on a point.
  ArtPtr detachedArt(ArtType type);
  ArtPtr detachedCopy(const Art& art);
  ArtPtr detachedInstance(Pattern& symbol, HostPoint center);
  // Refuses, as newArt does, a placement that art of the type cannot take.
  void checkInsertion(ArtType type, const Art& reference, Placement placement) const;
  // Places detached art (checked like newArt) and records it as the newest object.
  Art& insertDetached(ArtPtr art, Placement placement, Art& reference);
  void reorderArt(Art& art, Placement placement, Art& reference);
  void setAttributes(Art& art, uint32_t mask, uint32_t value);
  void setName(Art& art, const std::string& name);
  // Path geometry: new segments are corners at the origin; first + segments.size() must not pass
  // the path's end (the caller checked).
  void setSegmentCount(Art& path, size_t count);
  void setSegments(Art& path, size_t first, const std::vector<HostPathSegment>& segments);
  void setClosed(Art& path, bool closed);
  // The style as it shows: a pattern that is gone reads as no colour.
  HostPathStyle styleOf(const Art& art) const;
  void setStyle(Art& art, const HostPathStyle& style);
  // A clipped group shows its contents only inside its children marked as clipping masks.
  void setClipped(Art& group, bool clipped);
  // Plug-in art: its class, whether its result art waits for an update, its private data.
  void setPluginClass(Art& art, PluginClassHandle pluginClass);
  void setDirty(Art& art, bool dirty);
  void setUpdateFailed(Art& art, bool failed);
  void setPluginData(Art& art, std::vector<uint8_t> data);

  // Plug-in art becomes dirty when anything in its edit art changes (art added, deleted, moved,
  // reshaped, repainted, transformed, its attributes other than the selection, its dictionary)
  // and when it is created. Changes in its result art, and those made while its owner rebuilds
  // it, leave it as it is; art that holds it still hears of them. Every change above calls
  // this for the art it changed; it costs the art's depth.
  void noteEdited(const Art& art);
  // Dirty plug-in art inside art (art itself included, result art excluded), as a new object
  // or a copy brings it in.
  void noteDirtyInside(Art& art);
  // Plug-in art made dirty since the last call, in that order, each once. Some may have gone
  // or been cleaned since: the caller checks.
  std::vector<ArtHandle> takePendingUpdates();
  // Puts plug-in art on the list, once: new art, art changed, or art whose update has to wait for
  // the next operation.
  void enqueueUpdate(ArtHandle art);
  // While its owner rebuilds plug-in art, what the owner changes in it leaves it clean.
  void beginRebuilding(Art& art) { rebuilding_.push_back(&art); }
  void endRebuilding() { rebuilding_.pop_back(); }
  bool isRebuilding(const Art& art) const;

  // Patterns. A new pattern has empty art and a form of "New Pattern" as its name.
  Pattern& newPattern(Document& document);
  // Deletes the pattern or symbol; art that refers to it stays and shows nothing of it.
  void deletePattern(Pattern& pattern);
  // Replaces the art of a pattern (or a symbol's definition) by a copy of art. Refused: pattern
  // art painted with a pattern (107), art with nothing to tile ('!Til'), and a definition holding
  // an instance of its own symbol ('@in@').
  void setPatternArt(Pattern& pattern, const Art& art);
  // A copy of the pattern's art at the document's insertion point, flipped back from tile space
  // (a symbol's definition as it stands).
  Art& insertPatternArt(Pattern& pattern, Document& document);
  // The rectangle the pattern repeats, in tile space.
  HostRect tileOf(const Pattern& pattern) const;
  // Whether the art, or any definition it shows, holds an instance of the symbol.
  bool holdsInstanceOf(const Art& art, PatternHandle symbol) const;

  // Symbols. A new symbol's definition is a copy of art (an empty group without art); its name
  // is a form of "New Symbol" that no symbol of the document has.
  Pattern& newSymbol(Document& document, const Art* art, bool listed);
  // An instance of the symbol placed relative to the reference, showing the definition moved
  // so that its origin lies at center.
  Art& newInstance(Pattern& symbol, HostPoint center, Placement placement, Art& reference);
  // Plug-in art of the class (one of the host's own) named "Symbol Set", whose result art holds
  // one instance of each symbol given.
  Art& newSymbolSet(PluginClassHandle setClass, const std::vector<Pattern*>& symbols,
                    Placement placement, Art& reference);
  // Pattern and symbol names: 1 to 63 characters, no control characters. Patterns and symbols
  // are named apart: a pattern may share a symbol's name.
  static constexpr size_t kPatternNameMax = 63;
  static bool isValidPatternName(std::string_view name);
  Pattern* findPatternNamed(const Document& document, std::string_view name, bool symbols) const;
  // A name no pattern (or symbol) of the document has, of at most maxLength characters: the
  // base itself, else the base shortened as need be and followed by " 2", " 3", ...
  std::string uniquePatternName(const Document& document, const std::string& base, size_t maxLength,
                                bool symbols) const;
  // Refused: an invalid name ('PARM'), one another pattern has ('NAM?'), or for a symbol one
  // another symbol has ('NAM2').
  void renamePattern(Pattern& pattern, const std::string& name);
  // Names the pattern as given, without checks: the caller made the name unique.
  void setPatternName(Pattern& pattern, const std::string& name);

  // The swatch list. A new swatch has no colour and no name; position -1 (or the list's length)
  // puts it at the end, another position outside the list is refused.
  Swatch& swatch(SwatchHandle handle) const;
  Swatch& insertSwatch(Document& document, int32_t position);
  void removeSwatch(Document& document, Swatch& swatch);
  void setSwatchColor(Swatch& swatch, const HostColor& color);
  void setSwatchName(Swatch& swatch, const std::string& name);
  // The name the swatch goes by: its own, else its pattern's, else empty.
  std::string swatchName(const Swatch& swatch) const;
  Swatch* findSwatch(const Document& document, std::string_view name) const;
  // The first swatch of the list that shows the pattern, or null.
  Swatch* swatchShowing(const Document& document, PatternHandle pattern) const;
  // A colour as it shows: a pattern that is gone reads as no colour.
  HostColor colorAsShown(const HostColor& color) const;
  // Whether a style or swatch may hold the colour: a known kind, in range, and a pattern that
  // exists.
  bool isAcceptableColor(const HostColor& color) const;

  // The bounds of art on the page (see artBounds).
  HostRect bounds(const Art& art) const;

  // Art entries of dictionaries. Moving art into an entry takes it out of its document tree;
  // moving it out places it like new art. Handles stay valid both ways.
  Art& newArtEntry(Dictionary& dictionary, const std::string& key, ArtType type);
  void moveArtToEntry(Dictionary& dictionary, const std::string& key, Art& art);
  Art& moveEntryToArt(Dictionary& dictionary, const std::string& key, Placement placement,
                      Art& reference);
  // Entries of any other type: set (a new value replaces the old) and removed.
  void setEntry(Dictionary& dictionary, const std::string& key, DictionaryValue value);
  void removeEntry(Dictionary& dictionary, const std::string& key);

  // Labels: the names scripts give objects. A label names one object at a time; giving it to
  // another object takes it from the first.
  void setLabel(Art& art, const std::string& label);
  // The object a label names, or null when there is none or it is gone.
  Art* findLabelled(const std::string& label) const;
  // Records art as the document's newest object.
  void noteCreated(Art& art);

  // Selection, as the tools make it. Selecting an object whole selects it and everything inside
  // it (the edit art of plug-in art, not its result art); a single object is selected alone.
  // Every change of a selected attribute counts in selectionVersion.
  void deselectLayer(Layer& layer);
  void selectWhole(Art& art);
  void selectSingle(Art& art);
  void deselectAll(Document& document);
  // Every object of the document's visible, unlocked layers, whole.
  void selectAll(Document& document);
  // The user attributes as plug-ins read them: a group, compound path or plug-in art reads as
  // selected while anything inside it (the edit art's contents for plug-in art) is selected, as
  // a partly selected container does; only what the tools selected carries the attribute itself.
  uint32_t userAttributes(const Art& art) const;
  // The containers that read as selected for what they hold, found in one pass over the
  // document's selected art.
  std::unordered_set<const Art*> partlySelected(Document& document);
  // The objects carrying the selected attribute, in document order.
  std::vector<Art*> selectedArt(Document& document);
  // Those and the containers that read as selected for what they hold, in document order: the
  // selection as plug-ins read it.
  std::vector<Art*> selectionAsRead(Document& document);
  uint64_t selectionVersion() const { return selectionVersion_; }

  // Calls visit on every object of the document in document order: layers front to back, each
  // tree depth first and front to back (the layer's group first), into the edit art of plug-in
  // art (the edit group itself is the host's, not an object) but never into result art or
  // symbol definitions.
  template <typename Visit>
  void forEachInDocument(Document& document, Visit&& visit) {
    for (const auto& layer : document.layers) {
      forEachInTree(
          *layer->group,
          [&](Art& art) {
            if (art.role != ArtRole::EditArt) visit(art);
          },
          true);
    }
  }

  // Transforms art in a document or in a dictionary; art on a locked or hidden layer: 'NESS'.
  void transform(Art& art, const HostMatrix& matrix, const TransformOptions& options);
  // Plug-in art becomes, in place, a group holding the contents of its result art; it keeps its
  // handle, attributes and dictionary, and loses its edit art, class and private data.
  void expandPluginArt(Art& art);
  void setInstanceMatrix(Art& instance, const HostMatrix& matrix);
  // Plain art showing what the instance shows: a copy of its definition through its matrix.
  Art& expandInstance(const Art& instance, Placement placement, Art& reference);

  // The insertion point of the current document; it falls back to the current layer's top group
  // when its art has gone.
  InsertionPoint insertionPoint(Document& document) const;
  void setInsertionPoint(Document& document, Art& art, Placement placement);

  Dictionary& documentDictionary(Document& document);

  // Undo and redo of the document's newest step done, or oldest step undone. Answers the step,
  // or null when there is none. The journal records nothing meanwhile.
  const UndoStep* undo(Document& document);
  const UndoStep* redo(Document& document);
  Journal& journal() { return journal_; }

  // Gives the roots of a document that was put together outside the journal (read from a file)
  // their holders, so that the changes made to it later find it.
  void adopt(Document& document);

  // For the journal's changes: objects leave the document (their handles, and those of
  // everything they hold, out of use) and come back with the handles they had.
  void retire(Art& art);
  void revive(Art& art);
  void retire(Pattern& pattern);
  void revive(Pattern& pattern);
  void retire(Swatch& swatch);
  void revive(Swatch& swatch);
  void retire(Layer& layer);
  void revive(Layer& layer);
  // The art's label names it again, taken from any other object.
  void relabel(Art& art);
  void noteSelectionChanged() { ++selectionVersion_; }

  ArtStore& store() { return store_; }
  EntryStore& entries() { return entries_; }
  ArtStyles& styles() { return styles_; }

 private:
  // moving is the object being moved, or null for a new object or a copy of type.
  void checkPlacement(const Art* moving, ArtType type, const Art& reference,
                      Placement placement) const;
  // Applies a change and hands it to the journal.
  void perform(Document* document, std::unique_ptr<Change> change);
  // Keeps the object's content for undo before its first change in a step.
  void touch(Art& art);
  // Links detached art relative to the reference (checked by the caller).
  void insertArt(ArtPtr art, Art& reference, Placement placement);
  template <typename Edit>
  void changeState(Document& document, Edit&& edit);

  void markEditedPluginArt(Art& art);

  HandleSpace& handleSpace_;
  ArtStore store_{handleSpace_};
  EntryStore entries_{handleSpace_};
  ArtStyles styles_{handleSpace_};
  std::vector<ArtHandle> pendingUpdates_;
  std::unordered_set<ArtHandle> pending_;
  std::vector<const Art*> rebuilding_;
  HandleTable<Document> documentHandles_{handleSpace_, HandleKind::Document};
  HandleTable<Layer> layerHandles_{handleSpace_, HandleKind::Layer};
  HandleTable<Pattern> patternHandles_{handleSpace_, HandleKind::Pattern};
  HandleTable<Swatch> swatchHandles_{handleSpace_, HandleKind::Swatch};
  uint64_t selectionVersion_ = 0;
  std::map<std::string, ArtHandle, std::less<>> labels_;
  std::vector<std::unique_ptr<Document>> documents_;
  Document* current_ = nullptr;
  Journal journal_;  // last: its steps hold objects of the stores above
};

}  // namespace refhost
