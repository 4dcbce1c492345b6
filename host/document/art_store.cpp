/*
 * Allocates art nodes and dictionaries, registers each in a handle table so it can be found by
 * handle, and frees them again. create gives plug-in art its edit and result groups; duplicate
 * copies a subtree without recursing over children, including dictionaries and the art in their
 * entries, all with new handles. destroy frees children before parents, and setLive takes the
 * handles of a tree and its entry art out of use or brings them back. Dictionary references are
 * counted per holder and dictionary pair.
 */
#include "host/document/art_store.h"

#include <vector>

#include "host/document/art_tree.h"
#include "host/document/paint.h"
#include "host/document/selection_tracking.h"

namespace refhost {

ArtPtr ArtStore::newNode(ArtType type) {
  ArtPtr art(new Art);
  art->type = type;
  art->store = this;
  // Every node gets its handle here, so create and duplicate both register what they make.
  art->handle = art_.add(art.get());
  return art;
}

ArtPtr ArtStore::create(ArtType type) {
  ArtPtr art = newNode(type);
  // Paths and compound paths start with the default path style; other types keep the zeroed style.
  if (type == ArtType::Path || type == ArtType::CompoundPath) art->style = defaultPathStyle();
  if (type == ArtType::PluginArt) {
    art->editArt = create(ArtType::Group);
    art->resultArt = create(ArtType::Group);
    art->dirty = true;  // its result art has never been built
    // Links both groups to their owner and reports them as linked once both exist.
    attachGroups(*art);
  }
  return art;
}

void ArtStore::attachGroups(Art& pluginArt) {
  pluginArt.editArt->parent = &pluginArt;
  pluginArt.editArt->role = ArtRole::EditArt;
  pluginArt.resultArt->parent = &pluginArt;
  pluginArt.resultArt->role = ArtRole::ResultArt;
  noteLinked(*pluginArt.editArt);
  noteLinked(*pluginArt.resultArt);
}

ArtPtr ArtStore::duplicate(const Art& source) {
  auto copyNode = [this](const Art& from) {
    ArtPtr to = newNode(from.type);
    // Every content field below is copied except the label; role and the selection counters start
    // at their defaults.
    writeAttributes(*to, from.attributes);
    to->name = from.name;
    to->segments = from.segments;
    to->closed = from.closed;
    to->style = from.style;
    to->styleAttributes = from.styleAttributes;
    to->clipped = from.clipped;
    if (from.dictionary) copyDictionary(*from.dictionary, dictionaryOf(*to));
    if (from.type == ArtType::PluginArt) {
      to->editArt = duplicate(*from.editArt);
      to->resultArt = duplicate(*from.resultArt);
      to->pluginClass = from.pluginClass;
      to->pluginData = from.pluginData;
      to->dirty = from.dirty;
      attachGroups(*to);
    }
    to->symbol = from.symbol;
    to->matrix = from.matrix;
    return to;
  };
  ArtPtr root = copyNode(source);
  // Pairs of (original, copy) whose children are still to be copied.
  std::vector<std::pair<const Art*, Art*>> pending{{&source, root.get()}};
  while (!pending.empty()) {
    auto [from, to] = pending.back();
    pending.pop_back();
    for (const Art* child = from->firstChild; child != nullptr; child = child->next) {
      ArtPtr copy = copyNode(*child);
      Art* placed = copy.get();
      appendChild(*to, std::move(copy));
      pending.emplace_back(child, placed);
    }
  }
  return root;
}

void ArtStore::destroy(Art* root) {
  // Children first, without recursion: a tree may be deeper than the stack.
  std::vector<Art*> pending{root};
  while (!pending.empty()) {
    Art* art = pending.back();
    if (art->firstChild != nullptr) {
      Art* child = art->firstChild;
      art->firstChild = child->next;
      if (art->firstChild == nullptr) art->lastChild = nullptr;
      pending.push_back(child);
      continue;
    }
    pending.pop_back();
    // The dictionary's handle is released and its entries are freed here; the dictionary object
    // itself goes with the node.
    if (art->dictionary) destroyDictionary(*art->dictionary);
    art_.remove(art->handle);
    delete art;
  }
}

Dictionary& ArtStore::dictionaryOf(Art& art) {
  // Made on first use, so objects without dictionaries cost nothing.
  if (!art.dictionary) art.dictionary = createDictionary(&art);
  return *art.dictionary;
}

std::unique_ptr<Dictionary> ArtStore::createDictionary(Art* owner) {
  auto dictionary = std::make_unique<Dictionary>();
  dictionary->owner = owner;
  dictionary->handle = dictionaries_.add(dictionary.get());
  return dictionary;
}

void ArtStore::destroyDictionary(Dictionary& dictionary) {
  dictionaries_.remove(dictionary.handle);
  dictionary.entries.clear();  // frees the art of art entries
}

void ArtStore::copyDictionary(const Dictionary& from, Dictionary& to) {
  // Not a structured binding: the lambda below captures the key, which clang 14 refuses.
  for (const auto& entry : from.entries) {
    const auto& key = entry.first;
    const auto& value = entry.second;
    if (const auto* art = std::get_if<ArtPtr>(&value)) {
      // An empty art entry stays empty; copied entry art records the new dictionary as its holder.
      ArtPtr copy = *art ? duplicate(**art) : ArtPtr();
      if (copy) copy->heldBy = &to;
      to.entries[key] = std::move(copy);
    } else {
      std::visit(
          [&](const auto& plain) {
            using T = std::decay_t<decltype(plain)>;
            // ArtPtr cannot be copied, so that alternative must be excluded at compile time even
            // though the branch above handles it.
            if constexpr (!std::is_same_v<T, ArtPtr>) to.entries[key] = plain;
          },
          value);
    }
  }
}

bool ArtStore::setLive(Art& root, bool live, std::vector<Art*>* labelled) {
  bool selected = false;
  std::vector<const Art*> roots{&root};
  while (!roots.empty()) {
    const Art* next = roots.back();
    roots.pop_back();
    // Art held by dictionary entries is pushed as a further root, so its subtree and dictionaries
    // change state too.
    forEachBelow(*next, [&](const Art& art) {
      // forEachBelow hands out const art, but restoring a handle needs the writable object.
      Art* node = const_cast<Art*>(&art);
      // Only the selected bit counts, not the fully selected one.
      selected |= (art.attributes & kArtSelected) != 0;
      if (labelled != nullptr && !art.label.empty()) labelled->push_back(node);
      if (live) {
        art_.restore(art.handle, node);
      } else {
        art_.hold(art.handle);
      }
      if (!art.dictionary) return;
      if (live) {
        dictionaries_.restore(art.dictionary->handle, art.dictionary.get());
      } else {
        dictionaries_.hold(art.dictionary->handle);
      }
      for (const auto& [key, value] : art.dictionary->entries) {
        if (const auto* held = std::get_if<ArtPtr>(&value); held != nullptr && *held) {
          roots.push_back(held->get());
        }
      }
    });
  }
  return selected;
}

bool ArtStore::releaseReference(DictionaryRef ref, PluginRef holder) {
  auto it = references_.find({holder, ref});
  if (it == references_.end()) return false;
  // The entry is erased at zero, so a holder never keeps a zero count.
  if (--it->second == 0) references_.erase(it);
  return true;
}

int ArtStore::referencesHeld(PluginRef holder) const {
  int total = 0;
  // Keys sort by holder first, so one holder's references lie together from the lower bound of
  // (holder, 0). Example: (5, 10) counted 2 and (5, 12) counted 1 give 3 for holder 5.
  for (auto it = references_.lower_bound({holder, 0});
       it != references_.end() && it->first.first == holder; ++it) {
    total += it->second;
  }
  return total;
}

}  // namespace refhost
