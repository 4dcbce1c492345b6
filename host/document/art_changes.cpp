/*
 * Implements the undoable art changes. Each apply() exchanges document state with what the change
 * holds, so a second apply reverses the first. ArtLink moves a subtree between its tree and its
 * own pointer and retires or revives handles through Documents. ArtMove and EntryArtMove trade the
 * current position for the stored one, ArtContent swaps fields with a snapshot, and
 * PluginGroupSlot swaps an edit or result group. bytes() reports the memory the change holds, and
 * reach() passes the objects it points at to ReachCount.
 */
#include "host/document/art_changes.h"

#include <cstring>

#include "host/document/art_tree.h"
#include "host/document/dictionary.h"
#include "host/document/documents.h"
#include "host/document/reach.h"
#include "host/document/selection_tracking.h"

namespace refhost {
namespace {

// Flipping either selection bit counts as a selection change in ArtContent::apply.
constexpr uint32_t kSelection = kArtSelected | kArtFullySelected;

// Compares the whole object representation byte for byte; used below for the style and the matrix.
template <typename T>
bool sameBytes(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

// Example: Below reference A gives {A.parent, A.next}, so the art lands just behind A;
// InsideOnBottom gives a null next, which means the back of A's children.
ArtPosition positionFor(const Art* moving, Art& reference, Placement placement) {
  ArtPosition position;
  switch (placement) {
    case Placement::Above:
      position = {reference.parent, &reference};
      break;
    case Placement::Below:
      position = {reference.parent, reference.next};
      break;
    case Placement::InsideOnTop:
      position = {&reference, reference.firstChild};
      break;
    case Placement::InsideOnBottom:
      position = {&reference, nullptr};
      break;
  }
  // Example: moving B Below A when A.next is already B would ask to insert B before itself; taking
  // B's own next instead leaves B where it stands.
  if (moving != nullptr && position.next == moving) position.next = moving->next;
  return position;
}

// Starts with the art held, so the first apply links it; fresh_ skips the revive on that first
// link only, while new_ keeps reporting the art as fresh.
ArtLink::ArtLink(ArtPtr art, ArtPosition position, bool fresh)
    : art_(art.get()), position_(position), held_(std::move(art)), fresh_(fresh), new_(fresh) {}

// Starts with nothing held and records the current place, so the first apply unlinks and the next
// one puts the art back before the same sibling.
ArtLink::ArtLink(Art& art) : art_(&art), position_{art.parent, art.next} {}

void ArtLink::apply(Documents& documents) {
  if (held_) {
    insertBefore(*position_.parent, std::move(held_), position_.next);
    // Handles of fresh art were never retired, so only a link that follows an unlink revives them.
    if (!fresh_) documents.revive(*art_);
    fresh_ = false;
  } else {
    // Handles are retired while the art is still in its tree, before unlink detaches it.
    documents.retire(*art_);
    held_ = unlink(*art_);
  }
  // What is held has just changed hands, so the cached size must be told to flip.
  measured_.swapped();
}

size_t ArtLink::bytes() const {
  // Only held art adds its size; while the art is linked the change holds nothing beyond itself.
  return heapBlockBytes(sizeof(ArtLink)) +
         measured_.get([this] { return held_ ? artBytes(*held_) : 0; });
}

Reach ArtLink::reach(const Art& root) const {
  // Art held here is in no tree: it lies where it would go back to.
  return ReachCount(root)
      .name(position_.parent)
      .name(position_.next)
      .name(held_ ? nullptr : art_)
      .reach();
}

void ArtMove::apply(Documents&) {
  // The current place is read before unlink clears parent and next, then stored, so the next apply
  // moves the art back there.
  const ArtPosition old{art_->parent, art_->next};
  ArtPtr taken = unlink(*art_);
  insertBefore(*position_.parent, std::move(taken), position_.next);
  position_ = old;
}

// True when the stored position is where the art already sits, such as a move to its own place.
bool ArtMove::changesNothing() const {
  return position_.parent == art_->parent && position_.next == art_->next;
}

size_t ArtMove::bytes() const {
  return heapBlockBytes(sizeof(ArtMove));
}

Reach ArtMove::reach(const Art& root) const {
  return ReachCount(root).name(art_).name(position_.parent).name(position_.next).reach();
}

ArtContent::ArtContent(Art& art) : art_(&art), other_(fieldsOf(art)) {}

ArtContent::Fields ArtContent::fieldsOf(const Art& art) {
  return Fields{art.type,  art.attributes,      art.name,    art.segments,    art.closed,
                art.style, art.styleAttributes, art.clipped, art.pluginClass, art.pluginData,
                art.dirty, art.updateFailed,    art.symbol,  art.matrix};
}

// Segments are compared by bytes only when the counts match, and memcmp is skipped for empty
// vectors, whose data() may be null.
bool ArtContent::same(const Fields& a, const Fields& b) {
  return a.type == b.type && a.attributes == b.attributes && a.name == b.name &&
         a.segments.size() == b.segments.size() &&
         (a.segments.empty() || std::memcmp(a.segments.data(), b.segments.data(),
                                            a.segments.size() * sizeof(HostPathSegment)) == 0) &&
         a.closed == b.closed && sameBytes(a.style, b.style) &&
         a.styleAttributes == b.styleAttributes && a.clipped == b.clipped &&
         a.pluginClass == b.pluginClass && a.pluginData == b.pluginData && a.dirty == b.dirty &&
         a.updateFailed == b.updateFailed && a.symbol == b.symbol && sameBytes(a.matrix, b.matrix);
}

void ArtContent::apply(Documents& documents) {
  Art& art = *art_;
  // The selection test is taken from the attributes before they are exchanged.
  const bool selectionChanged = ((art.attributes ^ other_.attributes) & kSelection) != 0;
  std::swap(art.type, other_.type);
  const uint32_t attributes = art.attributes;
  // Attributes go through writeAttributes instead of a plain swap; the replaced value then becomes
  // the snapshot.
  writeAttributes(art, other_.attributes);
  other_.attributes = attributes;
  // Name, segments and plug-in data swap only while kept; once shareUnchanged dropped one, the
  // art's current value is already the right one in both directions.
  if (keepsName_) std::swap(art.name, other_.name);
  if (keepsSegments_) std::swap(art.segments, other_.segments);
  std::swap(art.closed, other_.closed);
  std::swap(art.style, other_.style);
  std::swap(art.styleAttributes, other_.styleAttributes);
  std::swap(art.clipped, other_.clipped);
  std::swap(art.pluginClass, other_.pluginClass);
  if (keepsPluginData_) std::swap(art.pluginData, other_.pluginData);
  std::swap(art.dirty, other_.dirty);
  std::swap(art.updateFailed, other_.updateFailed);
  std::swap(art.symbol, other_.symbol);
  std::swap(art.matrix, other_.matrix);
  // Documents hear of it only when a selected or fully selected bit actually flipped.
  if (selectionChanged) documents.noteSelectionChanged();
}

bool ArtContent::changesNothing() const {
  // Compares the snapshot with the art as it is now, field by field.
  return same(other_, fieldsOf(*art_));
}

void ArtContent::shareUnchanged() {
  // What the step left as it was is the art's own again whenever this change is applied: the
  // steps after it are undone first.
  const Art& art = *art_;
  if (keepsName_ && art.name == other_.name) {
    keepsName_ = false;
    std::string().swap(other_.name);  // frees it, as assigning would not
  }
  // The same count-then-bytes test as same(), so empty segment lists never reach memcmp.
  if (keepsSegments_ && art.segments.size() == other_.segments.size() &&
      (art.segments.empty() || std::memcmp(art.segments.data(), other_.segments.data(),
                                           art.segments.size() * sizeof(HostPathSegment)) == 0)) {
    keepsSegments_ = false;
    std::vector<HostPathSegment>().swap(other_.segments);
  }
  if (keepsPluginData_ && art.pluginData == other_.pluginData) {
    keepsPluginData_ = false;
    std::vector<uint8_t>().swap(other_.pluginData);
  }
}

size_t ArtContent::bytes() const {
  // After shareUnchanged drops a part, its emptied string or vector adds no heap bytes.
  return heapBlockBytes(sizeof(ArtContent)) + stringBytes(other_.name) +
         vectorBytes(other_.segments) + vectorBytes(other_.pluginData);
}

Reach ArtContent::reach(const Art& root) const {
  return ReachCount(root).name(art_).reach();
}

// The group in the slot is reported as unlinked while still attached; after the swap the group
// taken out is retired, and the group put in, if any, is reattached with its role and revived. A
// null held group empties the slot.
void PluginGroupSlot::apply(Documents& documents) {
  ArtPtr& slot = which_ == ArtRole::EditArt ? owner_->editArt : owner_->resultArt;
  if (slot) noteUnlinking(*slot);
  std::swap(slot, held_);
  if (held_) documents.retire(*held_);
  if (slot) {
    slot->parent = owner_;
    slot->role = which_;
    noteLinked(*slot);
    documents.revive(*slot);
  }
  measured_.swapped();
}

size_t PluginGroupSlot::bytes() const {
  return heapBlockBytes(sizeof(PluginGroupSlot)) +
         measured_.get([this] { return held_ ? artBytes(*held_) : 0; });
}

Reach PluginGroupSlot::reach(const Art& root) const {
  // The group held here goes with its owner.
  return ReachCount(root).name(owner_).reach();
}

// In a tree: records the place, then moves the art into the entry, replacing whatever the key
// held. Otherwise: takes it out of the entry, erases the key and inserts the art back at the
// recorded place.
void EntryArtMove::apply(Documents&) {
  if (art_->parent != nullptr) {
    position_ = {art_->parent, art_->next};
    ArtPtr taken = unlink(*art_);
    taken->heldBy = dictionary_;
    dictionary_->entries.insert_or_assign(key_, std::move(taken));
    return;
  }
  auto entry = dictionary_->entries.find(key_);
  ArtPtr taken = std::move(std::get<ArtPtr>(entry->second));
  dictionary_->entries.erase(entry);
  // Back in a tree the art is reached through its parent, so the dictionary link is cleared.
  taken->heldBy = nullptr;
  insertBefore(*position_.parent, std::move(taken), position_.next);
}

size_t EntryArtMove::bytes() const {
  return heapBlockBytes(sizeof(EntryArtMove)) + stringBytes(key_);
}

Reach EntryArtMove::reach(const Art& root) const {
  return ReachCount(root)
      .name(art_)
      .name(position_.parent)
      .name(position_.next)
      .nameOwnerOf(*dictionary_)
      .reach();
}

}  // namespace refhost
