#include "host/document/symbol_usage.h"

#include <algorithm>

#include "ai_pattern.h"
#include "host/document/art_geometry.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

struct Pending {
  const Art* art;
  int depth;  // definitions entered to reach it
};

}  // namespace

std::vector<PatternHandle> symbolsUsedBy(const Documents& documents, const Art& root,
                                         uint32_t scope) {
  std::vector<PatternHandle> used;
  std::vector<Pending> pending{{&root, 0}};
  while (!pending.empty()) {
    const Pending current = pending.back();
    pending.pop_back();
    const Art& art = *current.art;
    // Children go on the stack back to front, so the front-most is met first.
    auto pushChildren = [&](const Art& container, int depth) {
      std::vector<const Art*> children;
      for (const Art* child = container.firstChild; child != nullptr; child = child->next) {
        children.push_back(child);
      }
      for (auto it = children.rbegin(); it != children.rend(); ++it)
        pending.push_back({*it, depth});
    };
    // An instance below the root was reached through a scope that allowed it; the root itself
    // counts only with SYMBOL_SCOPE_ART.
    const bool isRoot = &art == &root;
    if (art.type == ArtType::SymbolInstance && (!isRoot || (scope & SYMBOL_SCOPE_ART) != 0)) {
      const Pattern* symbol = documents.findPattern(art.symbol);
      if (symbol != nullptr) {
        const bool seen = std::find(used.begin(), used.end(), symbol->handle) != used.end();
        if (!seen) used.push_back(symbol->handle);
        if (!seen && (scope & SYMBOL_SCOPE_DEFINITIONS) != 0 && current.depth < kMaxSymbolNesting) {
          pushChildren(*symbol->art, current.depth + 1);
        }
      }
    }
    if (isContainer(art.type) && (scope & SYMBOL_SCOPE_CONTAINERS) != 0) {
      pushChildren(art, current.depth);
    }
    if (art.type == ArtType::PluginArt) {
      // Pushed edit art first, so that the result art, which is what shows, is met first.
      if ((scope & SYMBOL_SCOPE_EDIT_ART) != 0) pushChildren(*art.editArt, current.depth);
      if ((scope & SYMBOL_SCOPE_RESULT_ART) != 0) pushChildren(*art.resultArt, current.depth);
    }
  }
  return used;
}

}  // namespace refhost
