/*
 * Finds the plug-in's live copies by walking the document's art tree, tells where an object lies
 * by walking its parent links, and rewrites JSON dumps so that they can be compared. The live-copy
 * class is looked up by name on every call; a zero handle means it is not registered, and
 * liveCopiesIn then finds nothing. withoutRunNames and asContent rebuild the whole dump
 * recursively and return scalars as they are. findDumped searches depth first, so the first match
 * in document order wins.
 */
#include "session_art.h"

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"

namespace refhost::sessions {

using Json = nlohmann::ordered_json;

PluginClassHandle liveCopyClassOf(Host& host) {
  const PluginClass* found = host.pluginClasses().findByName(kLiveCopyClassName);
  return found != nullptr ? found->handle : 0;
}

bool isInsideEditArt(const Art& art) {
  // The walk starts at the object itself, so the edit art itself counts as inside.
  for (const Art* at = &art; at != nullptr; at = at->parent) {
    if (at->role == ArtRole::EditArt) return true;
  }
  return false;
}

bool liesInPlainGroups(const Art& art) {
  // Starts at the parent. It answers true at the first group whose layer is set and false at any
  // container that is not a plain child group, or when it runs past the root without finding a
  // layer.
  for (const Art* at = art.parent; at != nullptr; at = at->parent) {
    if (at->role != ArtRole::Child || at->type != ArtType::Group) return false;
    if (at->layer != nullptr) return true;
  }
  return false;
}

std::vector<Art*> liveCopiesIn(Host& host, Document& document, bool inResultArt) {
  std::vector<Art*> found;
  const PluginClassHandle liveCopyClass = liveCopyClassOf(host);
  if (liveCopyClass == 0) return found;
  // An explicit stack is used. Children are pushed last to first, so they pop front to back,
  // before the edit art and result art pushed earlier.
  std::vector<Art*> pending;
  for (const auto& layer : document.layers) pending.push_back(layer->group.get());
  while (!pending.empty()) {
    Art* art = pending.back();
    pending.pop_back();
    // Only plug-in art is descended through its edit art, and through its result art only when
    // inResultArt asks for it.
    if (art->type == ArtType::PluginArt) {
      if (art->pluginClass == liveCopyClass) found.push_back(art);
      if (art->editArt) pending.push_back(art->editArt.get());
      if (inResultArt && art->resultArt) pending.push_back(art->resultArt.get());
    }
    for (Art* child = art->lastChild; child != nullptr; child = child->previous) {
      pending.push_back(child);
    }
  }
  return found;
}

namespace {

bool isRunName(const std::string& text) {
  // A run name is "#" followed by one or more digits: "#12" matches, while "#" and "#1a" do not.
  if (text.size() < 2 || text[0] != '#') return false;
  for (size_t i = 1; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

}  // namespace

Json withoutRunNames(const Json& dump) {
  // A string "#12" becomes "#"; other strings are left unchanged.
  if (dump.is_string()) return isRunName(dump.get<std::string>()) ? Json("#") : dump;
  if (dump.is_array()) {
    Json out = Json::array();
    for (const Json& element : dump) out.push_back(withoutRunNames(element));
    return out;
  }
  if (dump.is_object()) {
    Json out = Json::object();
    for (const auto& [key, value] : dump.items()) out[key] = withoutRunNames(value);
    return out;
  }
  return dump;
}

Json asContent(const Json& art) {
  if (art.is_array()) {
    Json out = Json::array();
    for (const Json& element : art) out.push_back(asContent(element));
    return out;
  }
  if (!art.is_object()) return art;
  Json out = Json::object();
  for (const auto& [key, value] : art.items()) {
    // The object name and the selection attributes are dropped, and an attributes list left empty
    // is removed entirely, so a selected object and an unselected copy of it give equal content.
    if (key == "object") continue;
    if (key == "attributes") {
      Json kept = Json::array();
      for (const Json& attribute : value) {
        if (attribute != "selected" && attribute != "fully selected") kept.push_back(attribute);
      }
      if (!kept.empty()) out[key] = kept;
      continue;
    }
    out[key] = asContent(value);
  }
  return out;
}

const Json* findDumped(const Json& dump, const std::string& name) {
  if (dump.is_object()) {
    const auto object = dump.find("object");
    // An object is matched before its children are searched.
    if (object != dump.end() && *object == name) return &dump;
    for (const auto& [key, value] : dump.items()) {
      if (const Json* found = findDumped(value, name)) return found;
    }
  } else if (dump.is_array()) {
    for (const Json& element : dump) {
      if (const Json* found = findDumped(element, name)) return found;
    }
  }
  return nullptr;
}

}  // namespace refhost::sessions
