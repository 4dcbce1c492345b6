// The one recursive walk over art trees. A policy decides what happens to each object that
// passes a predicate and how far the walk goes into plug-in art and symbol definitions; the
// signals of walk_signals.h carry failures and stop requests out of the recursion.
#pragma once

#include <cstdint>

#include "art/walk_signals.h"
#include "host_types.h"

namespace morvellan {

// Which trees of entered plug-in art are walked; any other value walks neither.
inline constexpr int32_t kWalkEditArt = 1;
inline constexpr int32_t kWalkResultArt = 2;
inline constexpr int32_t kWalkEditThenResultArt = 3;

// Owned by the caller for one walk; it keeps the walk's own state, which the caller reads after.
class WalkPolicy {
 public:
  virtual ~WalkPolicy() = default;

  // Called for each object that passes the predicate; a non-zero code ends the walk with it.
  virtual HostErr visit(ArtHandle art) = 0;
  // After a successful visit: whether the visited object's contents are walked too.
  virtual bool descendAfterVisit() const = 0;
  // Whether plug-in art is entered at all, and then which of its trees (kWalk...).
  virtual bool enterPluginArt(ArtHandle art) const = 0;
  virtual int32_t pluginArtParts() const = 0;
  // Whether a symbol instance is entered through its symbol's definition art.
  virtual bool enterSymbolDefinition(ArtHandle art) const = 0;
};

// Whether an object is to be visited. It may throw AIErr_error, which ends the walk like any
// other failure.
using ArtPredicate = bool (*)(ArtHandle art);

// The predicate that lets every object through.
bool everyArt(ArtHandle art);

// Walks the tree rooted at art: groups and compound paths through their children, front to
// back; plug-in art and symbol instances as the policy says. With skipRoot the root itself is
// neither tested nor visited. Answers 0 when the walk ran to its end, else the first failure or
// the non-zero code of a MatchFinished. MatchFoundArt passes through.
HostErr walkArt(WalkPolicy& policy, ArtHandle art, ArtPredicate predicate, bool skipRoot);

// Walks the current layer's contents (its top-level group excluded). A search without a root
// covers the current layer only; when there is no current layer it finds nothing and answers 0.
HostErr findInCurrentLayer(WalkPolicy& policy, ArtPredicate predicate);

}  // namespace morvellan
