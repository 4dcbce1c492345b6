/*
 * Builds detached art trees from a document file's parsed JSON, one object at a time through art
 * and artOfType. These read the common fields, then the fields of the object's own type, then its
 * dictionary and children, each recursion adding one to depth. Every refusal goes through
 * Members::fail or ReadContext::fail, and ReadContext::Scope pushes names so that the message
 * shows where the value lies. Ids, labels, class links and pattern references are recorded in the
 * shared FileReferences. A pattern reference is kept as the address of the field to fill together
 * with the pattern's position in the file's list.
 */
#include "host/files/art_reader.h"

#include <cstdint>
#include <cstdio>

#include "host/document/art_store.h"
#include "host/document/art_tree.h"
#include "host/document/selection_tracking.h"
#include "host/files/base64.h"
#include "host/files/document_file_limits.h"
#include "host/files/format_names.h"

namespace refhost {
namespace {

// Formats the unknown attribute bits for the error message; for example, 64 becomes "0x40".
std::string hex(int64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(value));
  return text;
}

}  // namespace

ArtPtr ArtReader::art(const ReadJson& value, int depth) {
  const Members members(value, context_, "art");
  // Unlike the optional 'symbol' and 'pattern' lookups, which test their result, this call passes
  // false and dereferences at once, so the id is read as present.
  const int64_t id = *members.id("id", false);
  // Art is named by its own id alone: "art 12: segment 3", however deep it lies.
  ReadContext::Scope scope(context_, "art " + std::to_string(id), ReadContext::Scope::Alone);
  // Each level of recursion adds one to depth: a child, an art value of a dictionary entry, and
  // the edit or result group. The limit is therefore checked here before anything below this
  // object is read.
  if (depth > DocumentFileLimits::kArtDepth) {
    members.fail("art nests deeper than " + std::to_string(DocumentFileLimits::kArtDepth) +
                 " levels");
  }
  // references_.art maps each id to one object, so ids must be unique across the whole file, not
  // only among siblings.
  if (references_.art.count(id) != 0) members.fail("the id is used twice");
  return artOfType(members, id, depth);
}

ArtPtr ArtReader::artOfType(const Members& members, int64_t id, int depth) {
  const std::string& typeWord = members.word("type");
  const auto type = artTypeFromWord(typeWord);
  if (!type) members.fail("unknown type '" + typeWord + "'");

  // The id is registered as soon as the art exists and before its children are read, so a
  // descendant that reuses it is caught by the duplicate test in art.
  ArtPtr art = store_.create(*type);
  references_.art.emplace(id, art.get());
  art->name = members.text("name", "");
  label(members, *art);
  // The value is read as 0 to UINT32_MAX and then compared with kArtUserAttributes, so only bits
  // in that set reach writeAttributes.
  const int64_t attributes = members.integer("attributes", 0, UINT32_MAX, 0);
  if ((attributes & ~int64_t{kArtUserAttributes}) != 0) {
    members.fail("'attributes' has bits the host does not know: " +
                 hex(attributes & ~int64_t{kArtUserAttributes}));
  }
  writeAttributes(*art, static_cast<uint32_t>(attributes));
  art->styleAttributes = static_cast<uint32_t>(
      members.integer("styleAttributes", 0, DocumentFileLimits::kStyleAttributeBits, 0));

  // Only these types read extra members. Every other type carries just the common fields, its
  // dictionary and its children.
  switch (*type) {
    case ArtType::Group:
      art->clipped = members.boolean("clipped", false);
      break;
    case ArtType::Path:
      path(members, *art);
      break;
    case ArtType::CompoundPath: {
      const ReadJson& value = members.required("style");
      ReadContext::Scope scope(context_, "style");
      style(value, art->style);
      break;
    }
    case ArtType::PluginArt: {
      const ReadJson& value = members.required("plugin");
      ReadContext::Scope scope(context_, "plugin");
      pluginArt(value, *art, depth);
      break;
    }
    case ArtType::SymbolInstance:
      instance(members, *art);
      break;
    default:
      break;
  }
  // The dictionary is optional. Its entries get the owning art's depth, so art held in an entry
  // lies one level deeper.
  if (members.find("dictionary") != nullptr) {
    const ReadJson& list = members.array("dictionary");
    ReadContext::Scope scope(context_, "dictionary");
    entries(list, store_.dictionaryOf(*art).entries, depth);
  }
  children(members, *art, depth);
  return art;
}

// An empty label counts as none, so any number of objects may lack one, but a non-empty label may
// name only one object in the file.
void ArtReader::label(const Members& members, Art& art) {
  std::string label = members.text("label", "");
  if (label.empty()) return;
  const auto [it, added] = references_.labels.emplace(std::move(label), &art);
  if (!added) members.fail("the label '" + it->first + "' names other art of the file too");
}

void ArtReader::path(const Members& members, Art& art) {
  art.closed = members.boolean("closed");
  const ReadJson& segments = members.array("segments");
  // The count is checked before reserve, so reserve never asks for more than kSegments entries.
  if (segments.size() > DocumentFileLimits::kSegments) {
    members.fail(std::to_string(segments.size()) + " segments; a path has at most " +
                 std::to_string(DocumentFileLimits::kSegments));
  }
  art.segments.reserve(segments.size());
  for (size_t i = 0; i < segments.size(); ++i) {
    ReadContext::Scope scope(context_, "segment " + std::to_string(i));
    const Members segment(segments[i], context_, "a segment");
    art.segments.push_back(HostPathSegment{segment.point("p"), segment.point("in"),
                                           segment.point("out"), segment.boolean("corner")});
  }
  const ReadJson& value = members.required("style");
  ReadContext::Scope scope(context_, "style");
  style(value, art.style);
}

// Fill and stroke are both required, each with paint and overprint flags and a colour. The inner
// block closes the fill's scopes before the stroke's are pushed.
void ArtReader::style(const ReadJson& value, HostPathStyle& into) {
  const Members style(value, context_, "a style");
  {
    const ReadJson& fillValue = style.required("fill");
    ReadContext::Scope scope(context_, "fill");
    const Members fill(fillValue, context_, "a fill");
    into.fillPaint = fill.boolean("paint");
    into.fill.overprint = fill.boolean("overprint");
    const ReadJson& paint = fill.required("color");
    ReadContext::Scope colorScope(context_, "color");
    color(paint, into.fill.color);
  }
  const ReadJson& strokeValue = style.required("stroke");
  ReadContext::Scope scope(context_, "stroke");
  const Members stroke(strokeValue, context_, "a stroke");
  into.strokePaint = stroke.boolean("paint");
  into.stroke.overprint = stroke.boolean("overprint");
  into.stroke.width = stroke.real("width");
  // The negated test also refuses a NaN width; a width of zero is accepted.
  if (!(into.stroke.width >= 0)) stroke.fail("'width' is negative");
  const ReadJson& paint = stroke.required("color");
  ReadContext::Scope colorScope(context_, "color");
  color(paint, into.stroke.color);
}

void ArtReader::color(const ReadJson& value, HostColor& into) {
  const Members color(value, context_, "a colour");
  const std::string& kindWord = color.word("kind");
  const auto kind = colorKindFromWord(kindWord);
  if (!kind) color.fail("unknown colour kind '" + kindWord + "'");
  // The colour is reset first, so fields absent from the file take HostColor's defaults rather
  // than whatever the target held before.
  into = HostColor{};
  into.kind = *kind;
  // The pattern id is optional and is read for a pattern colour or for any other kind that carries
  // one. Because the field's address is recorded, into must not move while the references are
  // pending.
  if (*kind == HOST_COLOR_PATTERN || color.find("pattern") != nullptr) {
    if (const auto id = color.id("pattern", true)) {
      references_.patternFields.emplace_back(&into.pattern, pattern(*id, "pattern", false));
    }
  }
  into.shiftDistance = color.real("shiftDistance", 0);
  into.shiftAngle = color.real("shiftAngle", 0);
  if (color.find("scale") != nullptr) into.scale = color.point("scale");
  into.rotate = color.real("rotate", 0);
  into.reflect = color.boolean("reflect", false);
  into.reflectAngle = color.real("reflectAngle", 0);
  into.shearAngle = color.real("shearAngle", 0);
  into.shearAxis = color.real("shearAxis", 0);
  if (color.find("transform") != nullptr) into.transform = color.matrix("transform");
  // The three components are read for every kind, defaulting to 0, but only an RGB colour is held
  // to the range 0 to 1. For example, red 1.2 is refused for an RGB colour but kept for a pattern
  // colour.
  const std::pair<const char*, HostReal*> components[] = {
      {"red", &into.red}, {"green", &into.green}, {"blue", &into.blue}};
  for (const auto& [key, component] : components) {
    *component = color.real(key, 0);
    if (*kind == HOST_COLOR_RGB && !(*component >= 0 && *component <= 1)) {
      color.fail("'" + std::string(key) + "' is outside 0 to 1");
    }
  }
}

void ArtReader::pluginArt(const ReadJson& value, Art& art, int depth) {
  const Members plugin(value, context_, "'plugin'");
  // The class is optional. When it is present it must name an entry already in classIndex, and the
  // pairing is queued in artClasses.
  if (plugin.find("class") != nullptr) {
    const int64_t id = *plugin.id("class", false);
    const auto found = references_.classIndex.find(id);
    if (found == references_.classIndex.end()) {
      plugin.fail("'class' refers to no class " + std::to_string(id));
    }
    references_.artClasses.emplace_back(&art, found->second);
  }
  if (plugin.find("data") != nullptr) {
    const std::string& encoded = plugin.word("data");
    // The decoded size is checked from the encoded text before decoding, so oversized data is
    // refused without being decoded.
    if (decodedBase64Size(encoded) > DocumentFileLimits::kPluginDataBytes) {
      plugin.fail("'data' holds more than " + std::to_string(DocumentFileLimits::kPluginDataBytes) +
                  " bytes");
    }
    auto data = decodeBase64(encoded);
    if (!data) plugin.fail("'data' is not base64");
    art.pluginData = std::move(*data);
  }
  art.dirty = plugin.boolean("dirty");
  // Both groups are required and are read one level below the plug-in art. They are tied to their
  // owner through role and parent rather than appended as children.
  art.editArt = ownedGroup(plugin.required("edit"), depth, "edit");
  art.editArt->role = ArtRole::EditArt;
  art.editArt->parent = &art;
  noteLinked(*art.editArt);
  art.resultArt = ownedGroup(plugin.required("result"), depth, "result");
  art.resultArt->role = ArtRole::ResultArt;
  art.resultArt->parent = &art;
  noteLinked(*art.resultArt);
}

// The scope is closed before the type test, so a group of the wrong type is reported at the
// plug-in level rather than inside the group's own context.
ArtPtr ArtReader::ownedGroup(const ReadJson& value, int depth, const char* what) {
  ArtPtr group;
  {
    ReadContext::Scope scope(context_, std::string("'") + what + "'");
    group = art(value, depth + 1);
  }
  if (group->type != ArtType::Group) {
    context_.fail("the " + std::string(what) + " art is not a group");
  }
  return group;
}

void ArtReader::instance(const Members& members, Art& art) {
  // The symbol is optional, but when given it must name a pattern that is a symbol. It is recorded
  // both as a field to fill and in instanceSymbols; the matrix, by contrast, is always required.
  if (const auto id = members.id("symbol", true)) {
    const size_t index = pattern(*id, "symbol", true);
    references_.patternFields.emplace_back(&art.symbol, index);
    references_.instanceSymbols.emplace(&art, index);
  }
  art.matrix = members.matrix("matrix");
}

void ArtReader::children(const Members& members, Art& art, int depth) {
  const ReadJson& children = members.array("children", true);
  // An empty list is accepted for every type; only a non-empty one requires a container.
  if (children.empty()) return;
  if (!isContainer(art.type)) {
    members.fail("art of type '" + std::string(artTypeWord(art.type)) + "' has no children");
  }
  for (size_t i = 0; i < children.size(); ++i) {
    ArtPtr child;
    {
      ReadContext::Scope scope(context_, "child " + std::to_string(i));
      child = this->art(children[i], depth + 1);
    }
    // The child is read completely before its type is tested, so its own errors are reported
    // first. A compound path accepts only path children.
    if (art.type == ArtType::CompoundPath && child->type != ArtType::Path) {
      members.fail("child " + std::to_string(i) + " is not a path; a compound path holds paths");
    }
    appendChild(art, std::move(child));
  }
}

void ArtReader::entries(const ReadJson& list, DictionaryEntries& into, int depth) {
  for (size_t i = 0; i < list.size(); ++i) {
    ReadContext::Scope scope(context_, "entry " + std::to_string(i));
    entry(list[i], into, depth);
  }
}

void ArtReader::entry(const ReadJson& value, DictionaryEntries& into, int depth) {
  const Members entry(value, context_, "an entry");
  std::string key = entry.text("key");
  // Keys must be 1 to kKeyBytes bytes long and unique within one dictionary.
  if (key.empty() || key.size() > DocumentFileLimits::kKeyBytes) {
    entry.fail("the key has " + std::to_string(key.size()) + " bytes, not 1 to " +
               std::to_string(DocumentFileLimits::kKeyBytes));
  }
  if (into.count(key) != 0) entry.fail("the key '" + key + "' is used twice");
  const std::string& typeWord = entry.word("type");
  const auto type = entryTypeFromWord(typeWord);
  if (!type) entry.fail("unknown entry type '" + typeWord + "'");

  DictionaryValue held;
  switch (*type) {
    case EntryType::Boolean:
      held = entry.boolean("value");
      break;
    case EntryType::Integer:
      // The integer range is read as int32, so the cast never narrows an accepted value.
      held = static_cast<int32_t>(entry.integer("value", INT32_MIN, INT32_MAX));
      break;
    case EntryType::Real:
      held = entry.real("value");
      break;
    case EntryType::String: {
      std::string text = entry.text("value");
      if (text.size() > DocumentFileLimits::kEntryBytes) {
        entry.fail("the string has more than " + std::to_string(DocumentFileLimits::kEntryBytes) +
                   " bytes");
      }
      held = std::move(text);
      break;
    }
    case EntryType::Binary: {
      const std::string& encoded = entry.word("value");
      if (decodedBase64Size(encoded) > DocumentFileLimits::kEntryBytes) {
        entry.fail("the binary value has more than " +
                   std::to_string(DocumentFileLimits::kEntryBytes) + " bytes");
      }
      auto bytes = decodeBase64(encoded);
      if (!bytes) entry.fail("'value' is not base64");
      held = std::move(*bytes);
      break;
    }
    case EntryType::Art:
      // A null value is kept as an empty ArtPtr rather than refused.
      if (entry.required("value").is_null()) {
        held = ArtPtr();
      } else {
        held = art(entry.required("value"), depth + 1);
      }
      break;
    case EntryType::Pattern:
    case EntryType::Symbol:
      // Only a placeholder index of 0 is stored here; the reference's pattern field is registered
      // after the entry is placed.
      held = PatternReference{0, *type == EntryType::Symbol};
      break;
  }
  // Registration waits until the entry sits in the map, because the recorded address must point
  // into the stored value, not into the local variable held.
  auto& placed = into.emplace(std::move(key), std::move(held)).first->second;
  if (auto* reference = std::get_if<PatternReference>(&placed)) {
    if (const auto id = entry.id("value", true)) {
      references_.patternFields.emplace_back(&reference->pattern,
                                             pattern(*id, "value", reference->symbol));
    }
  }
}

// Returns the position in the file's pattern list rather than a pointer. It fails when the id is
// unknown, or when a symbol is required and the pattern is not one.
size_t ArtReader::pattern(int64_t id, const char* key, bool symbolOnly) const {
  const auto found = references_.patternIndex.find(id);
  if (found == references_.patternIndex.end()) {
    context_.fail("'" + std::string(key) + "' refers to no pattern " + std::to_string(id));
  }
  if (symbolOnly && !references_.patternIsSymbol[found->second]) {
    context_.fail("'" + std::string(key) + "' refers to pattern " + std::to_string(id) +
                  ", which is not a symbol");
  }
  return found->second;
}

}  // namespace refhost
