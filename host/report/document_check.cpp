/*
 * Checks a host's documents for broken bookkeeping and returns each problem as a readable line
 * instead of stopping at the first. DocumentCheck walks one document in a fixed order: its handle,
 * its layers and their art trees, its patterns and symbols, its swatches, its dictionary, its
 * insertion point, and then the selection checks. Art trees are walked iteratively, and a Place
 * travels with each node, so that location rules such as no selection in result art or definitions
 * can be checked node by node. checkDocuments runs this for every open document and checks that
 * the current one is among them.
 */
#include "host/report/document_check.h"

#include <vector>

#include "ai_paint_style.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/report/document_dump.h"
#include "host/report/selection_check.h"

namespace refhost {
namespace {

// Where an object lies, which decides what may be true of it.
enum class Place { Layer, Result, Definition, Entry };

// run moves problems_ out, so one object serves a single run.
class DocumentCheck {
 public:
  DocumentCheck(Host& host, const Document& document, Updates updates)
      : host_(host), documents_(host.documents()), document_(document), updates_(updates) {}

  std::vector<std::string> run() {
    // A handle that the registry resolves to another object, or to none, is stale.
    if (documents_.findDocument(document_.handle) != &document_) problem("its handle is stale");
    checkLayers();
    for (const auto& pattern : document_.patterns) checkPattern(*pattern);
    for (const auto& swatch : document_.swatches) checkSwatch(*swatch);
    if (document_.dictionary) checkDictionary(*document_.dictionary, nullptr, Place::Entry);
    checkInsertionPoint();
    // Selection problems arrive already formatted and are appended after this class's own.
    for (std::string& found : checkSelectionBookkeeping(document_)) {
      problems_.push_back(std::move(found));
    }
    return std::move(problems_);
  }

 private:
  // Each line is prefixed with the document's name, and for art with objectName's description, so
  // that lines from several documents can be told apart.
  void problem(const std::string& what) {
    problems_.push_back("document \"" + document_.name + "\": " + what);
  }
  void problem(const Art& art, const std::string& what) {
    problems_.push_back("document \"" + document_.name + "\", " + objectName(art) + ": " + what);
  }

  void checkLayers() {
    bool currentFound = false;
    for (const auto& layer : document_.layers) {
      // currentFound stays false for an empty layer list, so that case is reported too.
      currentFound = currentFound || layer.get() == document_.currentLayer;
      if (documents_.findLayer(layer->handle) != layer.get()) {
        problems_.push_back("layer \"" + layer->name + "\": its handle is stale");
      }
      if (layer->document != &document_) {
        problems_.push_back("layer \"" + layer->name + "\" names another document");
      }
      // The top group must point back to this layer, be a Group and have no parent; otherwise the
      // layer's tree is skipped and only this problem is reported for it.
      if (!layer->group || layer->group->layer != layer.get() ||
          layer->group->type != ArtType::Group || layer->group->parent != nullptr) {
        problems_.push_back("layer \"" + layer->name + "\" has no proper top-level group");
        continue;
      }
      checkTree(*layer->group, Place::Layer);
    }
    if (!currentFound) problems_.push_back("the current layer is not one of the document's");
  }

  void checkPattern(const Pattern& pattern) {
    // Symbols and patterns share one type and one list; the symbol flag tells them apart here and
    // in checkColor and checkNode.
    const std::string what = (pattern.symbol ? "symbol \"" : "pattern \"") + pattern.name + "\"";
    if (documents_.findPattern(pattern.handle) != &pattern) {
      problems_.push_back(what + ": its handle is stale");
    }
    if (pattern.document != &document_) problems_.push_back(what + " names another document");
    // Without art of its own that has no parent, nothing more is checked for the pattern.
    if (!pattern.art || pattern.art->patternOf != &pattern || pattern.art->parent != nullptr) {
      problems_.push_back(what + " has no art of its own");
      return;
    }
    checkTree(*pattern.art, Place::Definition);
  }

  void checkSwatch(const Swatch& swatch) {
    if (documents_.findSwatch(swatch.handle) != &swatch || swatch.document != &document_) {
      problems_.push_back("swatch \"" + swatch.name + "\": stale handle or another document");
    }
    checkColor(swatch.color, "swatch \"" + swatch.name + "\"");
  }

  // A pattern that is gone shows nothing, and may stay named; one of another document may not.
  void checkColor(const HostColor& color, const std::string& what) {
    if (color.kind != HOST_COLOR_PATTERN) return;
    const Pattern* pattern = documents_.findPattern(color.pattern);
    // A found pattern must belong to this document and must not be a symbol.
    if (pattern != nullptr && (pattern->document != &document_ || pattern->symbol)) {
      problem(what + " names a symbol, or a pattern of another document");
    }
  }

  void checkInsertionPoint() {
    Art* art = documents_.findArt(document_.insertion.art);
    if (document_.insertion.art == 0 || art == nullptr) return;  // falls back to the layer
    // Insertion art of another document is not reported here; art of this document must be a
    // container.
    if (documents_.documentOf(*art) == &document_ && !isContainer(art->type)) {
      problem(*art, "is the insertion point but holds no art");
    }
  }

  // Walks a tree without recursion: documents may be deep.
  void checkTree(const Art& root, Place rootPlace) {
    // Depth-first with an explicit stack; each entry pairs an art with the Place its subtree
    // inherits.
    std::vector<std::pair<const Art*, Place>> pending{{&root, rootPlace}};
    while (!pending.empty()) {
      const auto [art, place] = pending.back();
      pending.pop_back();
      checkNode(*art, place);
      const Art* previous = nullptr;
      // Each child must name this art as its parent and its predecessor as previous, and must have
      // the Child role. At the first bad child this list's walk stops, so its later siblings and
      // their subtrees are not visited.
      for (const Art* child = art->firstChild; child != nullptr; child = child->next) {
        if (child->parent != art || child->previous != previous || child->role != ArtRole::Child) {
          problem(*child, "is badly linked to its parent or siblings");
          break;
        }
        previous = child;
        pending.emplace_back(child, place);
      }
      // After a break, previous is the child before the bad one, so a last-child problem is
      // usually reported as well.
      if (art->lastChild != previous) problem(*art, "its last child is not the last of its list");
      if (art->firstChild != nullptr && !isContainer(art->type)) problem(*art, "holds children");
      // Plug-in art keeps its edit and result groups outside the child list, so they are pushed
      // separately.
      if (art->type == ArtType::PluginArt) {
        if (!art->editArt || !art->resultArt || art->editArt->parent != art ||
            art->resultArt->parent != art || art->editArt->role != ArtRole::EditArt ||
            art->resultArt->role != ArtRole::ResultArt) {
          problem(*art, "has no proper edit and result groups");
        } else {
          pending.emplace_back(art->editArt.get(), place);
          // Result art under a layer becomes Place::Result; in a definition or entry the place is
          // kept, so result art inside a symbol is still checked as Definition.
          pending.emplace_back(art->resultArt.get(), place == Place::Layer ? Place::Result : place);
        }
      } else if (art->editArt || art->resultArt) {
        problem(*art, "has edit or result art but is no plug-in art");
      }
      // Art dictionaries are checked as Entry wherever the art lies; checkDictionary calls
      // checkTree again, so recursion follows only dictionary nesting.
      if (art->dictionary) checkDictionary(*art->dictionary, art, Place::Entry);
    }
  }

  void checkNode(const Art& art, Place place) {
    if (documents_.findArt(art.handle) != &art) problem(art, "its handle does not find it");
    // Fully selected implies selected: attributes with only the fully-selected bit set are
    // reported.
    if (art.attributes & kArtFullySelected && !(art.attributes & kArtSelected)) {
      problem(art, "is fully selected but not selected");
    }
    if (art.attributes & (kArtSelected | kArtFullySelected) &&
        (place == Place::Result || place == Place::Definition)) {
      problem(art,
              place == Place::Result ? "is selected in result art" : "is selected in a definition");
    }
    if (art.type == ArtType::Path || art.type == ArtType::CompoundPath) {
      checkColor(art.style.fill.color, objectName(art) + "'s fill");
      checkColor(art.style.stroke.color, objectName(art) + "'s stroke");
    }
    if (art.type == ArtType::SymbolInstance) {
      // As with pattern colours, a missing symbol is accepted; a found one must be a symbol of
      // this document.
      const Pattern* symbol = documents_.findPattern(art.symbol);
      if (symbol != nullptr && (symbol->document != &document_ || !symbol->symbol)) {
        problem(art, "is an instance of a pattern, or of a symbol of another document");
      }
    }
    if (art.type == ArtType::PluginArt) {
      // Class 0 is not looked up; any other class must be known to the host.
      if (art.pluginClass != 0 && host_.pluginClasses().find(art.pluginClass) == nullptr) {
        problem(art, "names a plug-in class the host does not have");
      }
      // Applies only with Updates::Settled and only to plug-in art on a layer; art whose last
      // update failed may stay dirty.
      if (updates_ == Updates::Settled && place == Place::Layer && art.dirty && !art.updateFailed) {
        problem(art, "is dirty, though its last update did not leave it so");
      }
    }
  }

  void checkDictionary(const Dictionary& dictionary, const Art* owner, Place place) {
    // The document's dictionary must have no owner, and an art's dictionary must name that art.
    if (dictionary.owner != owner) problem("a dictionary names the wrong owner");
    for (const auto& [key, value] : dictionary.entries) {
      const ArtPtr* art = std::get_if<ArtPtr>(&value);
      if (art == nullptr || !*art) continue;
      // Entry art must point back to this dictionary and have no parent; otherwise its tree is
      // skipped.
      if ((*art)->heldBy != &dictionary || (*art)->parent != nullptr) {
        problem(**art, "is the art of entry \"" + key + "\" but not held by its dictionary");
        continue;
      }
      checkTree(**art, place);
    }
  }

  Host& host_;
  Documents& documents_;
  const Document& document_;
  const Updates updates_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkDocument(Host& host, const Document& document, Updates updates) {
  return DocumentCheck(host, document, updates).run();
}

std::vector<std::string> checkDocuments(Host& host, Updates updates) {
  std::vector<std::string> problems;
  const Document* current = host.documents().current();
  // With no current document there is nothing to find, so it counts as open.
  bool currentOpen = current == nullptr;
  for (const auto& document : host.documents().all()) {
    currentOpen = currentOpen || document.get() == current;
    // Problems are gathered across all documents in their order, and none of them stops the rest.
    for (std::string& problem : checkDocument(host, *document, updates)) {
      problems.push_back(std::move(problem));
    }
  }
  if (!currentOpen) problems.emplace_back("the current document is not open");
  return problems;
}

}  // namespace refhost
