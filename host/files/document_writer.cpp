/*
 * Serialises one document into the JSON text of a document file, refusing with DocumentFileError
 * whatever the file limits or the JSON encoder cannot hold. DocumentWriter::write numbers patterns
 * first. It then walks layers, the document dictionary and pattern art depth-first, giving each
 * art an id in the order it is reached, and each plug-in class an id in the order its art is met.
 * Pattern references, the last created art, the insertion point and the class list are all
 * resolved against those id maps. They must therefore be written only after the art passes that
 * fill the maps. writeDocumentFile dumps the result and checks its size.
 */
#include "host/files/document_writer.h"

#include <cmath>
#include <map>

#include "host/document/documents.h"
#include "host/files/base64.h"
#include "host/files/document_file_error.h"
#include "host/files/document_file_limits.h"
#include "host/files/format_names.h"
#include "host/files/json_values.h"
#include "host/plugins/plugin_classes.h"

namespace refhost {
namespace {

// Every refusal leaves through this throw, so a write that refuses part-way unwinds completely and
// yields no file text.
[[noreturn]] void refuse(const std::string& why) {
  throw DocumentFileError(why);
}

// Zero to the bit: -0 is kept.
bool isZero(HostReal value) {
  // Used to leave zero-valued colour members out of the file. Since -0 == 0 is true, the sign bit
  // decides: a shiftAngle of +0 is omitted, while -0 is written.
  return value == 0 && !std::signbit(value);
}

// True only when both coordinates are +0, so a scale of (0, -0) or (1, 1) is written.
bool isZero(HostPoint point) {
  return isZero(point.h) && isZero(point.v);
}

// All six entries must be +0, so an identity matrix (a = d = 1) is still written in full.
bool isZero(const HostMatrix& m) {
  return isZero(m.a) && isZero(m.b) && isZero(m.c) && isZero(m.d) && isZero(m.tx) && isZero(m.ty);
}

// Refers to the registries and the document without owning them, so they must outlive the writer.
// Its four maps start empty, fill as write proceeds, and are read back by the later steps of the
// same write.
class DocumentWriter {
 public:
  DocumentWriter(const Documents& documents, const PluginClasses& classes, const Document& document)
      : documents_(documents), classes_(classes), document_(document) {}

  WrittenJson write() {
    // The counts are checked before anything is numbered or written.
    if (document_.layers.size() > DocumentFileLimits::kLayers) {
      refuse("the document has more than " + std::to_string(DocumentFileLimits::kLayers) +
             " layers");
    }
    if (document_.patterns.size() > DocumentFileLimits::kPatterns) {
      refuse("the document has more than " + std::to_string(DocumentFileLimits::kPatterns) +
             " patterns and symbols");
    }
    // Colours and instances refer to patterns anywhere in the art, so patterns are numbered
    // before any art is written.
    for (const auto& pattern : document_.patterns) {
      // Ids run 1, 2, 3 in list order, so the third pattern gets 3 whatever its handle.
      patternIds_.emplace(pattern->handle, static_cast<int64_t>(patternIds_.size()) + 1);
    }

    WrittenJson layers = WrittenJson::array();
    // Stays 0 when currentLayer is none of the listed layers, so the file then names the first
    // layer.
    size_t currentLayer = 0;
    for (size_t i = 0; i < document_.layers.size(); ++i) {
      const Layer& layer = *document_.layers[i];
      if (&layer == document_.currentLayer) currentLayer = i;
      // Each layer's group is written at depth 1, so it counts as the first level against the
      // depth limit.
      layers.push_back({{"name", textJson(layer.name)},
                        {"visible", layer.visible},
                        {"locked", layer.locked},
                        {"art", art(*layer.group, 1)}});
    }
    // Depth 0 here means art held in the document dictionary is written at depth 1, like a layer
    // group. It is numbered after all layer art and before any pattern art.
    WrittenJson dictionary = entries(*document_.dictionary, 0);
    WrittenJson patterns = WrittenJson::array();
    for (const auto& pattern : document_.patterns) {
      WrittenJson written{{"id", patternIds_.at(pattern->handle)},
                          {"name", textJson(pattern->name)},
                          {"symbol", pattern->symbol}};
      // listed is written only for symbols; a plain pattern has no such member.
      if (pattern->symbol) written["listed"] = pattern->listed;
      written["art"] = art(*pattern->art, 1);
      patterns.push_back(std::move(written));
    }
    WrittenJson swatches = WrittenJson::array();
    for (const auto& swatch : document_.swatches) {
      WrittenJson written = WrittenJson::object();
      // An unnamed swatch gets no name member rather than an empty one.
      if (!swatch->name.empty()) written["name"] = textJson(swatch->name);
      written["color"] = color(swatch->color);
      swatches.push_back(std::move(written));
    }

    // insertion() runs inside this initializer, after every art pass, so artIds_ already holds the
    // ids it looks up.
    WrittenJson file{{"format", kDocumentFormatName},
                     {"version", kDocumentFormatVersion},
                     {"name", textJson(document_.name)},
                     {"pageSize", pointJson(HostPoint{document_.width, document_.height})},
                     {"view", {{"center", pointJson(document_.viewCenter)}}},
                     {"currentLayer", currentLayer},
                     {"insertion", insertion()}};
    // lastCreated is left out when no art written above has that handle.
    if (const auto last = artIds_.find(document_.lastCreated); last != artIds_.end()) {
      file["lastCreated"] = last->second;
    }
    file["layers"] = std::move(layers);
    // An empty document dictionary is omitted rather than written as [].
    if (!dictionary.empty()) file["dictionary"] = std::move(dictionary);
    file["patterns"] = std::move(patterns);
    file["swatches"] = std::move(swatches);
    // Classes are registered only as plug-in art is met, so their count is known only after all
    // art has been walked. This check cannot move up with the others.
    if (classOrder_.size() > DocumentFileLimits::kClasses) {
      refuse("its art has more than " + std::to_string(DocumentFileLimits::kClasses) +
             " plug-in classes");
    }
    file["classes"] = classList();
    return file;
  }

 private:
  // The id is taken before the children are written, so a parent is numbered before its children,
  // and plug-in edit art before result art.
  WrittenJson art(const Art& art, int depth) {
    // With layer groups at depth 1, kArtDepth levels are accepted. Art at level kArtDepth + 1
    // refuses the whole write.
    if (depth > DocumentFileLimits::kArtDepth) {
      refuse("its art nests deeper than " + std::to_string(DocumentFileLimits::kArtDepth) +
             " levels");
    }
    const int64_t id = static_cast<int64_t>(artIds_.size()) + 1;
    artIds_.emplace(art.handle, id);
    WrittenJson written{{"id", id}, {"type", artTypeWord(art.type)}};
    if (!art.name.empty()) written["name"] = textJson(art.name);
    if (!art.label.empty()) written["label"] = textJson(art.label);
    // Any bit outside kArtUserAttributes refuses the write, so only those bits can reach the file.
    // A value of zero is left out below.
    if ((art.attributes & ~kArtUserAttributes) != 0) {
      refuse("art has attribute bits the host does not know");
    }
    if ((art.styleAttributes & ~DocumentFileLimits::kStyleAttributeBits) != 0) {
      refuse("art has style attribute bits the host does not know");
    }
    if (art.attributes != 0) written["attributes"] = art.attributes;
    if (art.styleAttributes != 0) written["styleAttributes"] = art.styleAttributes;
    // Only these five types add members of their own; any other type carries just the common
    // members, its dictionary and its children.
    switch (art.type) {
      case ArtType::Group:
        if (art.clipped) written["clipped"] = true;
        break;
      case ArtType::Path: {
        written["closed"] = art.closed;
        WrittenJson segments = WrittenJson::array();
        for (const auto& segment : art.segments) {
          // corner is stored as a bool, so any non-zero value becomes true and its exact value is
          // not kept.
          segments.push_back({{"p", pointJson(segment.p)},
                              {"in", pointJson(segment.in)},
                              {"out", pointJson(segment.out)},
                              {"corner", segment.corner != 0}});
        }
        written["segments"] = std::move(segments);
        written["style"] = style(art.style);
        break;
      }
      case ArtType::CompoundPath:
        written["style"] = style(art.style);
        break;
      case ArtType::PluginArt:
        // This art's depth is passed so that its edit and result art count one level deeper.
        written["plugin"] = pluginArt(art, depth);
        break;
      case ArtType::SymbolInstance:
        written["symbol"] = patternReference(art.symbol);
        written["matrix"] = matrixJson(art.matrix);
        break;
      default:
        break;
    }
    // The art's own depth is passed, so art held in its dictionary is written one level deeper,
    // like a child. An empty dictionary is omitted.
    if (art.dictionary) {
      WrittenJson dictionary = entries(*art.dictionary, depth);
      if (!dictionary.empty()) written["dictionary"] = std::move(dictionary);
    }
    if (art.firstChild != nullptr) {
      WrittenJson children = WrittenJson::array();
      // Children form a singly linked list from firstChild through next, and are written in that
      // order.
      for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
        children.push_back(this->art(*child, depth + 1));
      }
      written["children"] = std::move(children);
    }
    return written;
  }

  WrittenJson pluginArt(const Art& art, int depth) {
    WrittenJson written = WrittenJson::object();
    // A class is registered on first use, so only classes used by some written plug-in art reach
    // the class list. Art whose class is not found gets no class member.
    if (const PluginClass* owning = classes_.find(art.pluginClass)) {
      written["class"] = classId(*owning);
    }
    if (!art.pluginData.empty()) written["data"] = encodeBase64(art.pluginData);
    written["dirty"] = art.dirty;
    // Both halves are required; missing either refuses the whole document.
    if (!art.editArt || !art.resultArt) refuse("plug-in art has lost its edit or result art");
    written["edit"] = this->art(*art.editArt, depth + 1);
    written["result"] = this->art(*art.resultArt, depth + 1);
    return written;
  }

  // Entries in key order, as the dictionary keeps them.
  WrittenJson entries(const Dictionary& dictionary, int depth) {
    WrittenJson written = WrittenJson::array();
    for (const auto& [key, value] : dictionary.entries) {
      // The type word is derived from the alternative the variant holds, so a key's type and value
      // cannot disagree.
      const EntryType type = Dictionary::typeOf(value);
      written.push_back({{"key", textJson(key)},
                         {"type", entryTypeWord(type)},
                         {"value", entryValue(value, depth)}});
    }
    return written;
  }

  WrittenJson entryValue(const DictionaryValue& value, int depth) {
    return std::visit(
        [&](const auto& held) -> WrittenJson {
          using T = std::decay_t<decltype(held)>;
          if constexpr (std::is_same_v<T, HostReal>) {
            return realJson(held);
          } else if constexpr (std::is_same_v<T, std::string>) {
            return textJson(held);
          } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
            return encodeBase64(held);
          } else if constexpr (std::is_same_v<T, ArtPtr>) {
            // A null art pointer is written as JSON null rather than refused.
            return held ? art(*held, depth + 1) : WrittenJson(nullptr);
          } else if constexpr (std::is_same_v<T, PatternReference>) {
            return patternReference(held.pattern);
          } else {
            return held;  // booleans and integers
          }
        },
        value);
  }

  // Paint and overprint flags become bools. Fill and stroke colours are written even when
  // unpainted, and only the stroke has a width.
  WrittenJson style(const HostPathStyle& style) {
    return {{"fill",
             {{"paint", style.fillPaint != 0},
              {"color", color(style.fill.color)},
              {"overprint", style.fill.overprint != 0}}},
            {"stroke",
             {{"paint", style.strokePaint != 0},
              {"color", color(style.stroke.color)},
              {"overprint", style.stroke.overprint != 0},
              {"width", realJson(style.stroke.width)}}}};
  }

  // The kind, then every value that is not zero: a plain colour shows only its components, a
  // pattern colour its pattern and placement.
  WrittenJson color(const HostColor& color) {
    const auto kind = colorKindWord(color.kind);
    if (!kind) refuse("a colour is of unknown kind " + std::to_string(color.kind));
    WrittenJson written{{"kind", *kind}};
    // A pattern colour always gets a pattern member, null if its pattern is not numbered in this
    // document. Other kinds get one only when their pattern handle is non-zero.
    if (color.kind == HOST_COLOR_PATTERN || color.pattern != 0) {
      written["pattern"] = patternReference(color.pattern);
    }
    const auto real = [&](const char* key, HostReal value) {
      if (!isZero(value)) written[key] = realJson(value);
    };
    real("shiftDistance", color.shiftDistance);
    real("shiftAngle", color.shiftAngle);
    // Written when either coordinate is not +0: a scale of (1, 1) is written, (0, 0) is omitted.
    if (!isZero(color.scale)) written["scale"] = pointJson(color.scale);
    real("rotate", color.rotate);
    // Any non-zero reflect value is written as true.
    if (color.reflect != 0) written["reflect"] = true;
    real("reflectAngle", color.reflectAngle);
    real("shearAngle", color.shearAngle);
    real("shearAxis", color.shearAxis);
    if (!isZero(color.transform)) written["transform"] = matrixJson(color.transform);
    real("red", color.red);
    real("green", color.green);
    real("blue", color.blue);
    return written;
  }

  // A pattern of another document, or one deleted since, is written as gone: null.
  WrittenJson patternReference(PatternHandle pattern) const {
    const auto found = patternIds_.find(pattern);
    return found != patternIds_.end() ? WrittenJson(found->second) : WrittenJson(nullptr);
  }

  int64_t classId(const PluginClass& owning) {
    // Ids go 1, 2, … in first-use order. A class met again keeps its id and is not added to
    // classOrder_ a second time.
    const auto [it, added] =
        classIds_.emplace(owning.handle, static_cast<int64_t>(classOrder_.size()) + 1);
    if (added) classOrder_.push_back(&owning);
    return it->second;
  }

  // Walks classOrder_ rather than classIds_, so classes appear in first-use order, not handle
  // order. The version is written as [major, minor].
  WrittenJson classList() const {
    WrittenJson written = WrittenJson::array();
    for (const PluginClass* owning : classOrder_) {
      written.push_back({{"id", classIds_.at(owning->handle)},
                         {"name", textJson(owning->name)},
                         {"version", {owning->majorVersion, owning->minorVersion}}});
    }
    return written;
  }

  // The insertion point as the host would use it: the current layer's group when its art is
  // gone or has left the document.
  WrittenJson insertion() const {
    InsertionPoint point = document_.insertion;
    if (!liesInDocument(point.art)) {
      // The fallback dereferences currentLayer, so the document must have a current layer.
      point = InsertionPoint{document_.currentLayer->group->handle, Placement::InsideOnTop};
    }
    return {{"art", artIds_.at(point.art)}, {"placement", placementWord(point.placement)}};
  }

  // Climbs parent links to the root. The art belongs here only if that root has a layer and the
  // layer's document is this one; a handle the registry cannot find gives false.
  bool liesInDocument(ArtHandle handle) const {
    const Art* art = documents_.findArt(handle);
    if (art == nullptr) return false;
    while (art->parent != nullptr) art = art->parent;
    return art->layer != nullptr && art->layer->document == &document_;
  }

  const Documents& documents_;
  const PluginClasses& classes_;
  const Document& document_;
  // Pattern handle to file id, filled before any art is written.
  std::map<PatternHandle, int64_t> patternIds_;
  // Art handle to file id, filled as art is walked.
  std::map<ArtHandle, int64_t> artIds_;
  std::map<PluginClassHandle, int64_t> classIds_;
  // Classes in first-use order; classIds_ gives each one's id, and this vector gives the order of
  // the list.
  std::vector<const PluginClass*> classOrder_;
};

}  // namespace

std::string writeDocumentFile(const Documents& documents, const PluginClasses& classes,
                              const Document& document) {
  std::string bytes;
  try {
    // The file text is the compact JSON dump followed by one newline.
    bytes = DocumentWriter(documents, classes, document).write().dump() + "\n";
  } catch (const WrittenJson::exception& error) {
    // Text is checked to be UTF-8 before it is written; this is the net below that check.
    refuse(std::string("the document holds what JSON cannot: ") + error.what());
  }
  // The limit is checked on the finished text, so an oversized document is refused only after it
  // has been fully serialised.
  if (bytes.size() > DocumentFileLimits::kFileBytes) {
    refuse("the document needs " + std::to_string(bytes.size()) +
           " bytes; a document file holds at most " +
           std::to_string(DocumentFileLimits::kFileBytes));
  }
  return bytes;
}

}  // namespace refhost
