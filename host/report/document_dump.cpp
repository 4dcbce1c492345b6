/*
 * Turns a document into an ordered JSON tree for people and for comparing dumps. dumpDocument
 * writes, in a fixed order, the document's layers, patterns and symbols, swatches, selection,
 * insertion point, view centre and dictionary. It hands each art tree to Dumper, which recurses
 * through children, plug-in edit and result art, and dictionary entries. Handles of patterns and
 * plug-in classes are turned into names through Documents and PluginClasses. Ordered JSON keeps
 * keys in the order they are set, and optional fields are left out when they hold their defaults,
 * so equal documents give equal text.
 */
#include "host/report/document_dump.h"

#include <charconv>
#include <string>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"

namespace refhost {
namespace {

using Json = nlohmann::ordered_json;

// A float as the shortest decimal that reads back as the same float.
Json real(HostReal value) {
  // 32 bytes holds the shortest round-trip form of any float or double that to_chars can write.
  char text[32];
  // With no format given, to_chars writes the shortest digits that read back as the same value.
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  // The digits are read back as a double, so the JSON writer, which prints a double's shortest
  // form, prints those same digits: a float 0.1 shows as 0.1, not as the longer digits of its
  // widened double.
  return std::stod(std::string(text, end));
}

Json point(HostPoint p) {
  // A point as [h, v].
  return Json::array({real(p.h), real(p.v)});
}

Json rect(const HostRect& r) {
  return Json{{"left", real(r.left)},
              {"top", real(r.top)},
              {"right", real(r.right)},
              {"bottom", real(r.bottom)}};
}

Json matrix(const HostMatrix& m) {
  // The six entries go in the order a, b, c, d, tx, ty.
  return Json::array({real(m.a), real(m.b), real(m.c), real(m.d), real(m.tx), real(m.ty)});
}

const char* typeName(ArtType type) {
  switch (type) {
    case ArtType::Group:
      return "group";
    case ArtType::Path:
      return "path";
    case ArtType::CompoundPath:
      return "compound path";
    case ArtType::Placed:
      return "placed";
    case ArtType::Raster:
      return "raster";
    case ArtType::PluginArt:
      return "plug-in art";
    case ArtType::Mesh:
      return "mesh";
    case ArtType::TextFrame:
      return "text frame";
    case ArtType::SymbolInstance:
      return "symbol instance";
  }
  // Reached only for a value outside the listed enumerators, such as an integer cast to ArtType.
  return "unknown";
}

}  // namespace

nlohmann::ordered_json colorJson(const Documents& documents_, const HostColor& shown) {
  // The colour is first put in the form it shows as, and only that form is written.
  const HostColor c = documents_.colorAsShown(shown);
  switch (c.kind) {
    case HOST_COLOR_RGB:
      return Json{{"rgb", Json::array({real(c.red), real(c.green), real(c.blue)})}};
    case HOST_COLOR_PATTERN: {
      // The pattern is found from its handle, and the dump shows the pattern's name.
      Json pattern{{"pattern", documents_.pattern(c.pattern).name},
                   {"matrix", matrix(c.transform)}};
      // Each placement field is written only when it differs from no change, so a plain pattern
      // fill dumps as just its name and matrix.
      if (c.shiftDistance != 0 || c.shiftAngle != 0) {
        pattern["shift"] = Json::array({real(c.shiftDistance), real(c.shiftAngle)});
      }
      // Scale counts as unchanged only when both axes are 100.
      if (c.scale.h != 100 || c.scale.v != 100) pattern["scale"] = point(c.scale);
      if (c.rotate != 0) pattern["rotate"] = real(c.rotate);
      // Reflect is tested on its flag, but the value written is the reflection angle: a set flag
      // with angle 0 dumps as "reflect": 0.
      if (c.reflect != 0) pattern["reflect"] = real(c.reflectAngle);
      if (c.shearAngle != 0 || c.shearAxis != 0) {
        pattern["shear"] = Json::array({real(c.shearAngle), real(c.shearAxis)});
      }
      return pattern;
    }
    default:
      // Every kind besides RGB and pattern dumps as "none".
      return "none";
  }
}

namespace {

// Renders art and dictionaries for one document set. It holds references to the document list and
// the plug-in classes, and must not outlive either.
class Dumper {
 public:
  Dumper(const Documents& documents, const PluginClasses& classes)
      : documents_(documents), classes_(classes) {}

  Json color(const HostColor& shown) const { return colorJson(documents_, shown); }

  Json art(const Art& a) const {
    // Keys are set in the order they should appear; the object name and the type come first.
    Json out{{"object", objectName(a)}, {"type", typeName(a.type)}};
    if (!a.name.empty()) out["name"] = a.name;
    // Attribute flags are listed in a fixed order, and the list is left out when no flag is set.
    Json attributes = Json::array();
    if (a.attributes & kArtSelected) attributes.push_back("selected");
    if (a.attributes & kArtFullySelected) attributes.push_back("fully selected");
    if (a.attributes & kArtLocked) attributes.push_back("locked");
    if (a.attributes & kArtHidden) attributes.push_back("hidden");
    if (a.attributes & kArtClipMask) attributes.push_back("clip mask");
    if (!attributes.empty()) out["attributes"] = attributes;
    if (a.clipped) out["clipped"] = true;
    if (a.type == ArtType::Path) {
      Json segments = Json::array();
      for (const auto& s : a.segments) {
        Json segment{{"p", point(s.p)}};
        // A handle is written only when it lies off its anchor point, so a straight segment dumps
        // as just its point.
        if (s.in.h != s.p.h || s.in.v != s.p.v) segment["in"] = point(s.in);
        if (s.out.h != s.p.h || s.out.v != s.p.v) segment["out"] = point(s.out);
        // A corner value of 0 counts as a smooth point.
        if (s.corner == 0) segment["smooth"] = true;
        segments.push_back(segment);
      }
      out["segments"] = segments;
      out["closed"] = a.closed;
    }
    if (a.type == ArtType::Path || a.type == ArtType::CompoundPath) {
      const HostPathStyle style = documents_.styleOf(a);
      // An unpainted fill or stroke shows as "none", and the stroke width appears only for a
      // painted stroke.
      out["fill"] = style.fillPaint ? color(style.fill.color) : Json("none");
      out["stroke"] = style.strokePaint ? color(style.stroke.color) : Json("none");
      if (style.strokePaint) out["stroke width"] = real(style.stroke.width);
    }
    if (a.styleAttributes != 0) out["style attributes"] = a.styleAttributes;
    if (a.type == ArtType::SymbolInstance) {
      const Pattern* symbol = documents_.findPattern(a.symbol);
      // A symbol handle that no longer finds a pattern dumps as null rather than failing.
      out["symbol"] = symbol != nullptr ? Json(symbol->name) : Json(nullptr);
      out["matrix"] = matrix(a.matrix);
    }
    if (a.type == ArtType::PluginArt) {
      out["class"] = className(a.pluginClass);
      if (!a.pluginData.empty()) out["data bytes"] = a.pluginData.size();
      if (a.dirty) out["dirty"] = true;
      // Plug-in art is dereferenced here for both its edit and its result art, so both must be
      // present.
      out["edit art"] = children(*a.editArt);
      out["result art"] = children(*a.resultArt);
    }
    // Only art with at least one child gets a "children" key.
    if (a.firstChild != nullptr) out["children"] = children(a);
    if (a.dictionary && !a.dictionary->entries.empty())
      out["dictionary"] = dictionary(*a.dictionary);
    return out;
  }

  Json children(const Art& container) const {
    Json list = Json::array();
    // Children are listed front to back along the next links.
    for (const Art* child = container.firstChild; child != nullptr; child = child->next) {
      list.push_back(art(*child));
    }
    return list;
  }

  Json dictionary(const Dictionary& d) const {
    Json entries = Json::array();
    for (const auto& [key, value] : d.entries) {
      Json entry{{"key", key}};
      // Each kind of value gets its own key, so a reader can tell a real 1 from an integer 1.
      std::visit(
          [&](const auto& held) {
            using T = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<T, bool>) {
              entry["boolean"] = held;
            } else if constexpr (std::is_same_v<T, int32_t>) {
              entry["integer"] = held;
            } else if constexpr (std::is_same_v<T, HostReal>) {
              entry["real"] = real(held);
            } else if constexpr (std::is_same_v<T, std::string>) {
              entry["string"] = held;
            } else if constexpr (std::is_same_v<T, std::vector<uint8_t>>) {
              // Binary data is shown only by its byte count.
              entry["binary bytes"] = held.size();
            } else if constexpr (std::is_same_v<T, ArtPtr>) {
              // Held art is dumped in full through art, and an empty pointer gives null.
              entry["art"] = held ? art(*held) : Json(nullptr);
            } else {
              // The remaining kind holds a pattern handle and a symbol flag. The flag picks the
              // key, and an unknown handle gives null.
              const Pattern* pattern = documents_.findPattern(held.pattern);
              entry[held.symbol ? "symbol" : "pattern"] =
                  pattern != nullptr ? Json(pattern->name) : Json(nullptr);
            }
          },
          value);
      entries.push_back(entry);
    }
    return entries;
  }

 private:
  Json className(PluginClassHandle handle) const {
    const PluginClass* found = classes_.find(handle);
    // A handle that finds no plug-in class dumps as null.
    return found != nullptr ? Json(found->name) : Json(nullptr);
  }

  const Documents& documents_;
  const PluginClasses& classes_;
};

}  // namespace

std::string objectName(const Art& art) {
  // A label wins over the handle, so handle 42 with no label names itself "#42".
  if (!art.label.empty()) return art.label;
  return "#" + std::to_string(art.handle);
}

nlohmann::ordered_json dumpDocument(Host& host, Document& document) {
  Documents& documents = host.documents();
  Dumper dumper(documents, host.pluginClasses());
  Json out{{"document", document.name},
           {"size", Json::array({real(document.width), real(document.height)})}};
  Json layers = Json::array();
  for (const auto& layer : document.layers) {
    // "hidden" is the inverse of the layer's visible flag.
    Json entry{{"layer", layer->name}, {"locked", layer->locked}, {"hidden", !layer->visible}};
    // Only the layer that is the document's current layer gets a "current" key.
    if (layer.get() == document.currentLayer) entry["current"] = true;
    entry["art"] = dumper.children(*layer->group);
    layers.push_back(entry);
  }
  out["layers"] = layers;
  Json patterns = Json::array();
  Json symbols = Json::array();
  // The single pattern list is split by the symbol flag. Symbols carry their listed flag and
  // definition art; patterns carry their tile and art.
  for (const auto& pattern : document.patterns) {
    Json entry{{"name", pattern->name}};
    if (pattern->symbol) {
      entry["listed"] = pattern->listed;
      entry["definition"] = dumper.art(*pattern->art);
      symbols.push_back(entry);
    } else {
      const HostRect tile = documents.tileOf(*pattern);
      entry["tile"] = rect(tile);
      entry["art"] = dumper.art(*pattern->art);
      patterns.push_back(entry);
    }
  }
  out["patterns"] = patterns;
  out["symbols"] = symbols;
  Json swatches = Json::array();
  for (const auto& swatch : document.swatches) {
    swatches.push_back(
        Json{{"name", documents.swatchName(*swatch)}, {"color", dumper.color(swatch->color)}});
  }
  out["swatches"] = swatches;
  Json selection = Json::array();
  // Every art of the document with the selected bit is listed, in the order forEachInDocument
  // visits it.
  documents.forEachInDocument(document, [&](Art& a) {
    if (a.attributes & kArtSelected) selection.push_back(objectName(a));
  });
  out["selection"] = selection;
  const InsertionPoint insertion = documents.insertionPoint(document);
  // Indexed by the placement's numeric value, so value 2 gives "below"; value 0 prints as an empty
  // string.
  static const char* kPlacements[] = {"", "above", "below", "inside on top",
                                      "inside at the bottom"};
  // The insertion point's art is looked up from its handle, and it is named as everywhere else.
  out["insertion point"] = Json{{"object", objectName(documents.art(insertion.art))},
                                {"placement", kPlacements[static_cast<int>(insertion.placement)]}};
  out["view centre"] = point(document.viewCenter);
  if (document.dictionary && !document.dictionary->entries.empty()) {
    out["dictionary"] = dumper.dictionary(*document.dictionary);
  }
  return out;
}

}  // namespace refhost
