#include "host/document/stacking_order.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "host/document/art.h"
#include "host/document/document.h"

namespace refhost {
namespace {

// Where an object stands: its tree, then its place at each level below the tree's root.
using Position = std::vector<int64_t>;

// Edit and result art are not among the children of their plug-in art; they come first.
constexpr int64_t kEditArtPlace = std::numeric_limits<int64_t>::min();
constexpr int64_t kResultArtPlace = kEditArtPlace + 1;
constexpr int64_t kOutsideLayers = std::numeric_limits<int64_t>::max();

class Positions {
 public:
  Position of(const Art& art) {
    Position levels;
    const Art* node = &art;
    for (; node->parent != nullptr; node = node->parent) levels.push_back(placeOf(*node));
    Position position = treeOf(*node);
    position.insert(position.end(), levels.rbegin(), levels.rend());
    return position;
  }

 private:
  static int64_t placeOf(const Art& art) {
    if (art.role == ArtRole::EditArt) return kEditArtPlace;
    if (art.role == ArtRole::ResultArt) return kResultArtPlace;
    return art.siblingOrder;
  }

  // A layer's tree: its document, then the layer, front first. Any other tree: after them all.
  Position treeOf(const Art& root) {
    if (root.layer == nullptr) return {kOutsideLayers, firstSeen(&root)};
    const Document& document = *root.layer->document;
    const auto& layers = document.layers;
    const auto layer = std::find_if(layers.begin(), layers.end(),
                                    [&](const auto& each) { return each.get() == root.layer; });
    return {firstSeen(&document), layer - layers.begin()};
  }

  int64_t firstSeen(const void* tree) {
    return seen_.emplace(tree, static_cast<int64_t>(seen_.size())).first->second;
  }

  std::unordered_map<const void*, int64_t> seen_;
};

}  // namespace

std::vector<Art*> inStackingOrder(const std::vector<Art*>& objects) {
  Positions positions;
  std::vector<std::pair<Position, Art*>> placed;
  placed.reserve(objects.size());
  for (Art* object : objects) placed.emplace_back(positions.of(*object), object);
  std::stable_sort(placed.begin(), placed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Art*> ordered;
  ordered.reserve(placed.size());
  for (const auto& [position, object] : placed) {
    if (ordered.empty() || ordered.back() != object) ordered.push_back(object);
  }
  return ordered;
}

}  // namespace refhost
