// Creates, copies and frees art objects and dictionaries, and gives them their handles. One
// store serves every document of the host, so handles are unique across documents.
#pragma once

#include <map>
#include <utility>

#include "host/core/handle_table.h"
#include "host/document/art.h"
#include "host/document/dictionary.h"

namespace refhost {

class ArtStore {
 public:
  explicit ArtStore(HandleSpace& handles) : handleSpace_(handles) {}
  ArtStore(const ArtStore&) = delete;
  ArtStore& operator=(const ArtStore&) = delete;

  // A new detached object with a handle; plug-in art comes with its empty edit and result
  // groups.
  ArtPtr create(ArtType type);
  // A detached copy of the object and its subtree, dictionaries included, with new handles.
  ArtPtr duplicate(const Art& art);
  // Frees the object and its subtree. Called through ArtDeleter only.
  void destroy(Art* art);

  Art* find(ArtHandle handle) const { return art_.find(handle); }

  // Takes the handles of art and of everything it holds (its subtree, edit and result art,
  // dictionaries and the art in their entries) out of use, or brings them back. Answers whether
  // any of that art was selected; labelled, when given, receives the art that has a label.
  bool setLive(Art& root, bool live, std::vector<Art*>* labelled = nullptr);

  // The dictionary of an object, made when it has none yet.
  Dictionary& dictionaryOf(Art& art);
  std::unique_ptr<Dictionary> createDictionary(Art* owner);
  void destroyDictionary(Dictionary& dictionary);
  Dictionary* findDictionary(DictionaryRef ref) const { return dictionaries_.find(ref); }

  // Counted references to dictionaries, by holder (a plug-in, or 0 for the host).
  void addReference(DictionaryRef ref, PluginRef holder) { ++references_[{holder, ref}]; }
  // Hands a holder one counted reference to the dictionary.
  DictionaryRef refer(const Dictionary& dictionary, PluginRef holder) {
    addReference(dictionary.handle, holder);
    return dictionary.handle;
  }
  // False when the holder holds no reference to it (the dictionary may be gone by now).
  bool releaseReference(DictionaryRef ref, PluginRef holder);
  int referencesHeld(PluginRef holder) const;

 private:
  // A bare object with a handle, without the groups plug-in art comes with.
  ArtPtr newNode(ArtType type);
  void copyDictionary(const Dictionary& from, Dictionary& to);
  void attachGroups(Art& pluginArt);

  HandleSpace& handleSpace_;
  HandleTable<Art> art_{handleSpace_, HandleKind::Art};
  HandleTable<Dictionary> dictionaries_{handleSpace_, HandleKind::Dictionary};
  std::map<std::pair<PluginRef, DictionaryRef>, int> references_;
};

}  // namespace refhost
