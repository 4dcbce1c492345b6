/*
 * Compares the selection bookkeeping with what a full walk finds. run collects roots (layer
 * groups, pattern art and art held in the document dictionary) and recounts each tree. Any art met
 * in an entry's dictionary is pushed as a further root. checkIndex then matches the document's
 * selection index against a walk of the layers. Each problem is a sentence naming the document and
 * the object. run moves the list out, so it is meant to be called once per SelectionCheck.
 */
#include "host/report/selection_check.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include "host/document/art_tree.h"
#include "host/document/document.h"
#include "host/document/selection_tracking.h"
#include "host/report/document_dump.h"

namespace refhost {
namespace {

class SelectionCheck {
 public:
  explicit SelectionCheck(const Document& document) : document_(document) {}

  std::vector<std::string> run() {
    std::vector<const Art*> roots;
    for (const auto& layer : document_.layers) {
      if (layer->group) roots.push_back(layer->group.get());
    }
    for (const auto& pattern : document_.patterns) {
      if (pattern->art) roots.push_back(pattern->art.get());
    }
    if (document_.dictionary) addEntryArt(*document_.dictionary, roots);
    // Roots are taken off the back, so art found in dictionaries during a recount is checked after
    // the trees already queued.
    while (!roots.empty()) {
      const Art* root = roots.back();
      roots.pop_back();
      recount(*root, roots);
    }
    checkIndex();
    return std::move(problems_);
  }

 private:
  void problem(const Art& art, const std::string& what) {
    problems_.push_back("document \"" + document_.name + "\", " + objectName(art) + ": " + what);
  }

  static void addEntryArt(const Dictionary& dictionary, std::vector<const Art*>& roots) {
    for (const auto& [key, value] : dictionary.entries) {
      if (const auto* held = std::get_if<ArtPtr>(&value); held != nullptr && *held) {
        roots.push_back(held->get());
      }
    }
  }

  // Counts the selected objects below each object of root's tree anew, from the back of a walk
  // that lists every object before what it holds, and compares them with those kept; checks the
  // siblings' order numbers on the way. Art of dictionary entries met is checked in its turn.
  void recount(const Art& root, std::vector<const Art*>& roots) {
    std::vector<const Art*> listed;
    forEachBelow(root, [&](const Art& art) {
      listed.push_back(&art);
      if (art.dictionary) addEntryArt(*art.dictionary, roots);
    });
    std::unordered_map<const Art*, uint32_t> counted;
    // Reading the walk backwards puts each object after everything it holds, so a child's count is
    // ready when its parent is summed.
    for (auto it = listed.rbegin(); it != listed.rend(); ++it) {
      const Art& art = **it;
      uint32_t below = 0;
      auto add = [&](const Art& inside) {
        // An object adds its own count plus one if it carries the selection itself. For example, a
        // group holding a selected path and an unselected subgroup that counts 1 counts 2.
        below += counted[&inside] + (carriesSelection(inside) ? 1 : 0);
      };
      // Edit art counts toward its plug-in object; result art is not added here.
      if (art.editArt) add(*art.editArt);
      for (const Art* child = art.firstChild; child != nullptr; child = child->next) {
        add(*child);
        // Order numbers must rise strictly along the next links.
        if (child->next != nullptr && child->next->siblingOrder <= child->siblingOrder) {
          problem(*child, "its order number is not below that of the sibling behind it");
        }
      }
      counted[&art] = below;
      if (art.selectedBelow != below) {
        problem(art, "counts " + std::to_string(art.selectedBelow) +
                         " selected objects below it, but " + std::to_string(below) + " are");
      }
    }
  }

  // The index holds exactly the selected objects of the layers (outside result art).
  void checkIndex() {
    std::unordered_set<const Art*> found;
    for (const auto& layer : document_.layers) {
      if (!layer->group) continue;
      forEachInTree(
          *layer->group,
          [&](Art& art) {
            if (!carriesSelection(art)) return;
            found.insert(&art);
            // The check runs both ways: each selected object found must be in the index, and
            // below, each indexed object must have been found.
            if (!document_.selection.contains(art)) problem(art, "is selected but not indexed");
          },
          true);
    }
    for (const Art* art : document_.selection.members()) {
      if (found.count(art) == 0) problem(*art, "is indexed as selected in the document but is not");
    }
    const auto& members = document_.selection.members();
    for (size_t slot = 0; slot < members.size(); ++slot) {
      // Each member must hold its own position in the index as its selection slot.
      if (members[slot]->selectionSlot != static_cast<int32_t>(slot)) {
        problem(*members[slot], "does not know its place in the selection index");
      }
    }
  }

  const Document& document_;
  std::vector<std::string> problems_;
};

}  // namespace

std::vector<std::string> checkSelectionBookkeeping(const Document& document) {
  return SelectionCheck(document).run();
}

}  // namespace refhost
