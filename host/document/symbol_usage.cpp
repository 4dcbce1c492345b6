#include "host/document/symbol_usage.h"

#include <algorithm>

#include "ai_pattern.h"
#include "host/document/art_geometry.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

struct Pending {
  const Art* art;
  int depth;           // definitions entered to reach it
  bool whole = false;  // inside a definition: looked through whatever the scope says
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
    // Children go on the stack back to front, so the front-most is met first. Inside a
    // definition everything is looked through.
    auto pushChildren = [&](const Art& container) {
      std::vector<const Art*> children;
      for (const Art* child = container.firstChild; child != nullptr; child = child->next) {
        children.push_back(child);
      }
      for (auto it = children.rbegin(); it != children.rend(); ++it) {
        pending.push_back({*it, current.depth, current.whole});
      }
    };
    // An instance below the root was reached through a scope that allowed it; the root itself
    // counts only with SYMBOL_SCOPE_ART.
    const bool isRoot = &art == &root;
    if (art.type == ArtType::SymbolInstance && (!isRoot || (scope & SYMBOL_SCOPE_ART) != 0)) {
      const Pattern* symbol = documents.findPattern(art.symbol);
      if (symbol != nullptr) {
        const bool seen = std::find(used.begin(), used.end(), symbol->handle) != used.end();
        if (!seen) used.push_back(symbol->handle);
        // The definition's own art counts too: it may itself be an instance.
        if (!seen && (scope & SYMBOL_SCOPE_DEFINITIONS) != 0 && current.depth < kMaxSymbolNesting) {
          pending.push_back({symbol->art.get(), current.depth + 1, true});
        }
      }
    }
    if (isContainer(art.type) && (current.whole || (scope & SYMBOL_SCOPE_CONTAINERS) != 0)) {
      pushChildren(art);
    }
    if (art.type == ArtType::PluginArt) {
      // Pushed edit art first, so that the result art, which is what shows, is met first.
      if (current.whole || (scope & SYMBOL_SCOPE_EDIT_ART) != 0) pushChildren(*art.editArt);
      if (current.whole || (scope & SYMBOL_SCOPE_RESULT_ART) != 0) pushChildren(*art.resultArt);
    }
  }
  return used;
}

}  // namespace refhost
