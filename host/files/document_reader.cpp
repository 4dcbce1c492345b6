/*
 * Turns a parsed document file into a PendingDocument and then commits it into a new document.
 * DocumentReader reads the top-level members in a fixed order. Classes and pattern ids come first,
 * so art anywhere can refer to them. Layers, dictionary, pattern art and swatches follow. The
 * insertion point and last-created art come last, because they look up art already read. While
 * reading, the ArtReader fills the shared reference tables (art by id, class and pattern uses,
 * symbol instances, labels), which the later checks and commit resolve. ReadContext keeps the
 * place in the file for messages.
 */
#include "host/files/document_reader.h"

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "host/document/art_tree.h"
#include "host/document/documents.h"
#include "host/document/paint.h"
#include "host/files/art_reader.h"
#include "host/files/bounded_input.h"
#include "host/files/document_file_error.h"
#include "host/files/document_file_limits.h"
#include "host/files/format_names.h"
#include "host/files/pending_document.h"
#include "host/plugins/plugin_classes.h"

namespace refhost {
namespace {

// A reader is used once: read moves pending_ out.
class DocumentReader {
 public:
  // art_ is declared after context_ and pending_, so both already exist when ArtReader is
  // constructed with them.
  explicit DocumentReader(ArtStore& store) : art_(store, context_, pending_.references) {}

  PendingDocument read(const ReadJson& file) {
    const Members members(file, context_, "a document file");
    // The format is checked first, so a file of another kind or of a newer version fails with that
    // message before any other member is judged.
    format(members);
    pending_.name = members.text("name");
    pending_.pageSize = members.point("pageSize");
    // isfinite is needed because the > 0 comparisons alone would let an infinite width or height
    // through.
    if (!(std::isfinite(pending_.pageSize.h) && std::isfinite(pending_.pageSize.v) &&
          pending_.pageSize.h > 0 && pending_.pageSize.v > 0)) {
      members.fail("'pageSize' is not a width and height above 0");
    }
    {
      const ReadJson& view = members.required("view");
      ReadContext::Scope scope(context_, "view");
      pending_.viewCenter = Members(view, context_, "'view'").point("center");
    }
    // "patterns" is read twice: ids and kinds here, before any art, and the definitions at 473,
    // once all the art that may refer to them is known.
    classes(members.array("classes"));
    patternIds(members.array("patterns"));
    layers(members);
    if (members.find("dictionary") != nullptr) {
      const ReadJson& list = members.array("dictionary");
      ReadContext::Scope scope(context_, "dictionary");
      art_.entries(list, pending_.dictionary, 0);
    }
    patterns(members.array("patterns"));
    // This runs after all art is read, so instanceSymbols holds instances from layers, the
    // dictionary and pattern art alike.
    symbolsHoldNoneOfThemselves();
    swatches(members.array("swatches"));
    // The insertion point and lastCreated come last because they resolve art ids, which are
    // complete only now.
    insertion(members);
    if (members.find("lastCreated") != nullptr) {
      pending_.lastCreated = artWithId(members, "lastCreated");
    }
    return std::move(pending_);
  }

 private:
  void format(const Members& members) {
    const ReadJson* format = members.find("format");
    // A missing "format", or one that is not this exact string, fails the same way.
    if (format == nullptr || *format != kDocumentFormatName) {
      members.fail("not a Morvellan document file");
    }
    // Versions below 1 fail inside integer(). Versions from 1 to kDocumentFormatVersion are
    // accepted.
    const int64_t version = members.integer("version", 1, INT64_MAX);
    if (version > kDocumentFormatVersion) {
      members.fail("the file is of format version " + std::to_string(version) +
                   "; this host opens versions up to " + std::to_string(kDocumentFormatVersion));
    }
  }

  void classes(const ReadJson& list) {
    if (list.size() > DocumentFileLimits::kClasses) {
      context_.fail(std::to_string(list.size()) + " plug-in classes; a file names at most " +
                    std::to_string(DocumentFileLimits::kClasses));
    }
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope scope(context_, "class " + std::to_string(i));
      const Members members(list[i], context_, "a class");
      const int64_t id = *members.id("id", false);
      PendingClass read;
      read.name = members.text("name");
      if (read.name.empty() || read.name.size() > DocumentFileLimits::kClassNameBytes) {
        members.fail("a class name has 1 to " +
                     std::to_string(DocumentFileLimits::kClassNameBytes) + " bytes");
      }
      const ReadJson& version = members.required("version");
      // The range is checked before get<int32_t>, so a number such as 4294967296 is refused with a
      // message instead of being narrowed.
      const auto isVersionNumber = [](const ReadJson& number) {
        return number.is_number_integer() && number.get<int64_t>() >= INT32_MIN &&
               number.get<int64_t>() <= INT32_MAX;
      };
      if (!version.is_array() || version.size() != 2 || !isVersionNumber(version[0]) ||
          !isVersionNumber(version[1])) {
        members.fail("'version' is not a pair of 32-bit integers");
      }
      read.majorVersion = version[0].get<int32_t>();
      read.minorVersion = version[1].get<int32_t>();
      // Names and ids must each be unique. The two checks catch a duplicate name and a duplicate
      // id separately.
      if (!classNames_.insert(read.name).second) {
        members.fail("the class '" + read.name + "' is listed twice");
      }
      // size() before push_back is this class's position, which classIndex maps the file's id onto
      // for art that names the class.
      if (!pending_.references.classIndex.emplace(id, pending_.classes.size()).second) {
        members.fail("the id is used twice");
      }
      pending_.classes.push_back(std::move(read));
    }
  }

  // Art anywhere may refer to any pattern, so the patterns' ids are known before any art.
  void patternIds(const ReadJson& list) {
    if (list.size() > DocumentFileLimits::kPatterns) {
      context_.fail(std::to_string(list.size()) + " patterns; a document has at most " +
                    std::to_string(DocumentFileLimits::kPatterns));
    }
    auto& references = pending_.references;
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope scope(context_, "pattern " + std::to_string(i));
      const Members members(list[i], context_, "a pattern");
      const int64_t id = *members.id("id", false);
      // patternIndex maps the file's id to the pattern's position in the list, which is also its
      // position in pending_.patterns and in commit's handles.
      if (!references.patternIndex.emplace(id, i).second) members.fail("the id is used twice");
      // Kept per index so that art can be told whether a pattern it refers to is a symbol before
      // any definition is read.
      references.patternIsSymbol.push_back(members.boolean("symbol"));
    }
  }

  void layers(const Members& document) {
    const ReadJson& list = document.array("layers");
    // At least one layer is needed. With none, currentLayer's maximum at 567 would be -1.
    if (list.empty()) document.fail("the document has no layers");
    if (list.size() > DocumentFileLimits::kLayers) {
      document.fail(std::to_string(list.size()) + " layers; a document has at most " +
                    std::to_string(DocumentFileLimits::kLayers));
    }
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope scope(context_, "layer " + std::to_string(i));
      const Members members(list[i], context_, "a layer");
      PendingLayer layer;
      layer.name = members.text("name");
      layer.visible = members.boolean("visible");
      layer.locked = members.boolean("locked");
      layer.group = art_.art(members.required("art"), 1);
      if (layer.group->type != ArtType::Group) members.fail("the layer's art is not a group");
      pending_.layers.push_back(std::move(layer));
    }
    // The range is 0 to count - 1: three layers allow 0, 1 or 2.
    pending_.currentLayer = static_cast<size_t>(
        document.integer("currentLayer", 0, static_cast<int64_t>(list.size()) - 1));
  }

  void patterns(const ReadJson& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      const Members members(list[i], context_, "a pattern");
      PendingPattern pattern;
      pattern.id = *members.id("id", false);
      // Messages here name the pattern by its id ("pattern 7"), while patternIds names it by its
      // position.
      ReadContext::Scope scope(context_, "pattern " + std::to_string(pattern.id));
      pattern.symbol = members.boolean("symbol");
      pattern.name = members.text("name");
      if (!Documents::isValidPatternName(pattern.name)) {
        members.fail("'" + pattern.name + "' is not a name a pattern can have");
      }
      // The key includes the kind, so a pattern and a symbol may share a name, but two patterns,
      // or two symbols, may not.
      const auto [named, added] =
          patternNames_.emplace(std::make_pair(pattern.symbol, pattern.name), pattern.id);
      if (!added) {
        members.fail("the name '" + pattern.name + "' is also pattern " +
                     std::to_string(named->second) + "'s");
      }
      // Only symbols have "listed". A plain pattern keeps the default.
      if (pattern.symbol) pattern.listed = members.boolean("listed");
      pattern.art = art_.art(members.required("art"), 1);
      if (pattern.art->type != ArtType::Group) members.fail("the pattern's art is not a group");
      // Tiles that paint with patterns would repeat without end.
      if (!pattern.symbol) {
        // Only plain patterns are checked. A symbol's art may paint with patterns.
        forEachBelow(*pattern.art, [&](const Art& art) {
          if (paintsPattern(art)) members.fail("the pattern's art is painted with a pattern");
        });
      }
      pending_.patterns.push_back(std::move(pattern));
    }
  }

  // A symbol showing itself, directly or through other symbols, would be drawn without end.
  void symbolsHoldNoneOfThemselves() {
    const size_t count = pending_.patterns.size();
    // shows[i] lists the pattern indices whose instances appear in symbol i's art. Plain patterns
    // keep an empty list.
    std::vector<std::vector<size_t>> shows(count);
    for (size_t i = 0; i < count; ++i) {
      if (!pending_.patterns[i].symbol) continue;
      forEachBelow(*pending_.patterns[i].art, [&](const Art& art) {
        const auto found = pending_.references.instanceSymbols.find(&art);
        if (found != pending_.references.instanceSymbols.end()) shows[i].push_back(found->second);
      });
    }
    // Depth first without recursion; a symbol met again while still open closes a cycle.
    enum class State { New, Open, Done };
    std::vector<State> state(count, State::New);
    for (size_t start = 0; start < count; ++start) {
      if (state[start] != State::New) continue;
      std::vector<std::pair<size_t, size_t>> stack{{start, 0}};  // symbol, next edge
      state[start] = State::Open;
      while (!stack.empty()) {
        // These references into the stack are used only before emplace_back at 632, which may
        // reallocate it. edge is advanced at 625 first for that reason.
        auto& [symbol, edge] = stack.back();
        if (edge == shows[symbol].size()) {
          state[symbol] = State::Done;
          stack.pop_back();
          continue;
        }
        const size_t next = shows[symbol][edge++];
        // Example: symbol 0 shows 1 and symbol 1 shows 0. From 0, symbol 1 is opened, and its edge
        // back to 0 meets an Open symbol, so reading fails. A Done symbol reached again by another
        // path is not a cycle and is skipped.
        if (state[next] == State::Open) {
          context_.fail("pattern " + std::to_string(pending_.patterns[next].id) +
                        ": the symbol's definition holds an instance of itself");
        }
        if (state[next] == State::New) {
          state[next] = State::Open;
          stack.emplace_back(next, 0);
        }
      }
    }
  }

  void swatches(const ReadJson& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      ReadContext::Scope scope(context_, "swatch " + std::to_string(i));
      const Members members(list[i], context_, "a swatch");
      PendingSwatch& swatch = pending_.swatches.emplace_back();
      // A swatch without a name gets an empty one.
      swatch.name = members.text("name", "");
      const ReadJson& color = members.required("color");
      ReadContext::Scope colorScope(context_, "color");
      art_.color(color, swatch.color);
    }
  }

  // The insertion point must be usable as it stands: art of a layer, and a container when new
  // art goes inside it.
  void insertion(const Members& document) {
    const ReadJson& value = document.required("insertion");
    ReadContext::Scope scope(context_, "insertion");
    const Members members(value, context_, "'insertion'");
    // artWithId fails when the id names no art that was read.
    Art* art = artWithId(members, "art");
    const std::string& word = members.word("placement");
    const auto placement = placementFromWord(word);
    if (!placement) members.fail("unknown placement '" + word + "'");
    const Art* root = art;
    while (root->parent != nullptr) root = root->parent;
    bool inLayer = false;
    for (const auto& layer : pending_.layers) inLayer = inLayer || layer.group.get() == root;
    if (!inLayer) members.fail("the art is in no layer");
    const bool inside =
        *placement == Placement::InsideOnTop || *placement == Placement::InsideOnBottom;
    if (inside && !isContainer(art->type)) {
      members.fail("art of type '" + std::string(artTypeWord(art->type)) + "' holds no other art");
    }
    // A layer's group has no parent, so art may go inside it but never beside it.
    if (!inside && art->parent == nullptr) members.fail("nothing can go beside a layer's group");
    pending_.insertionArt = art;
    pending_.insertionPlacement = *placement;
  }

  Art* artWithId(const Members& members, const char* key) {
    const int64_t id = *members.id(key, false);
    const auto found = pending_.references.art.find(id);
    if (found == pending_.references.art.end()) {
      members.fail("'" + std::string(key) + "' refers to no art " + std::to_string(id));
    }
    return found->second;
  }

  ReadContext context_;
  PendingDocument pending_;
  ArtReader art_;
  std::set<std::string> classNames_;
  std::map<std::pair<bool, std::string>, int64_t> patternNames_;  // (symbol, name) to id
};

// Puts what was read into a new document. Only the host's own failures (memory) can happen
// here; the document is then closed again.
Document& commit(Documents& documents, PluginClasses& classes, PendingDocument& pending) {
  // Remembered so that a failed commit can make it current again.
  Document* wasCurrent = documents.current();
  Document& document = documents.create(pending.name);
  try {
    // A new document has one layer; the others go in front of it.
    for (size_t i = 1; i < pending.layers.size(); ++i) documents.addLayer(document, "");
    for (size_t i = 0; i < pending.layers.size(); ++i) {
      Layer& layer = *document.layers[i];
      layer.name = std::move(pending.layers[i].name);
      layer.visible = pending.layers[i].visible;
      layer.locked = pending.layers[i].locked;
      layer.group = std::move(pending.layers[i].group);
      // The group's back-pointer to its layer is set as the group moves in.
      layer.group->layer = &layer;
    }
    // currentLayer was checked against the layer count while reading.
    document.currentLayer = document.layers[pending.currentLayer].get();
    document.width = pending.pageSize.h;
    document.height = pending.pageSize.v;
    document.viewCenter = pending.viewCenter;

    // Each pattern is made unnamed, so the host's search for a free name to give the next one
    // meets no name of the file and costs nothing much.
    std::vector<PatternHandle> handles;
    // Patterns are made in file order, so handles[i] and document.patterns[i] line up with
    // pending.patterns[i] and with the indices in patternFields.
    for (const auto& read : pending.patterns) {
      Pattern& made = read.symbol ? documents.newSymbol(document, nullptr, read.listed)
                                  : documents.newPattern(document);
      made.name.clear();
      handles.push_back(made.handle);
    }
    for (size_t i = 0; i < pending.patterns.size(); ++i) {
      Pattern& made = *document.patterns[i];
      made.name = std::move(pending.patterns[i].name);
      made.art = std::move(pending.patterns[i].art);
    }
    // Each field in art that refers to a pattern by its index gets that pattern's handle, now that
    // all the handles exist.
    for (const auto& [field, index] : pending.references.patternFields) *field = handles[index];

    for (auto& read : pending.swatches) {
      Swatch& swatch = documents.insertSwatch(document, -1);
      swatch.name = std::move(read.name);
      swatch.color = read.color;
    }
    document.dictionary->entries = std::move(pending.dictionary);

    // Only classes that art of the file uses: a list naming others registers nothing.
    std::vector<PluginClassHandle> classHandles(pending.classes.size(), 0);
    for (const auto& [art, index] : pending.references.artClasses) {
      if (classHandles[index] == 0) {
        const PendingClass& read = pending.classes[index];
        classHandles[index] =
            classes.reserve(read.name, read.majorVersion, read.minorVersion).handle;
      }
      art->pluginClass = classHandles[index];
    }

    document.insertion = InsertionPoint{pending.insertionArt->handle, pending.insertionPlacement};
    // 0 stands for no last-created art.
    document.lastCreated = pending.lastCreated != nullptr ? pending.lastCreated->handle : 0;
    for (const auto& [label, art] : pending.references.labels) documents.setLabel(*art, label);
  } catch (...) {
    // Closing the half-built document and making the previous one current again leaves the
    // documents as they were before.
    documents.close(document);
    if (wasCurrent != nullptr) documents.makeCurrent(*wasCurrent);
    throw;
  }
  return document;
}

}  // namespace

Document& readDocumentFile(Documents& documents, PluginClasses& classes, std::string_view bytes) {
  // Parsing stays outside the try because it already throws DocumentFileError with its own
  // message.
  const ReadJson file = parseJsonBounded(bytes, DocumentFileLimits::kJsonDepth);
  PendingDocument pending;
  try {
    // A DocumentFileError from the reader passes through unchanged. Only nlohmann's exceptions are
    // caught and reworded.
    pending = DocumentReader(documents.store()).read(file);
  } catch (const ReadJson::exception& error) {
    // Every value's type is checked before it is taken; this is the net below those checks.
    throw DocumentFileError(std::string("the file holds a value of an unexpected kind: ") +
                            error.what());
  }
  // commit stays outside the try, so a failure of the host is not reported as a value of an
  // unexpected kind.
  return commit(documents, classes, pending);
}

}  // namespace refhost
