// The live copy's answer to the host's notify-edits message, sent before (and, when asked, after)
// an operation that reaches into its edit art. Forbidden objects are let in and moved out again
// once the operation is done: another live copy, anywhere inside what comes in; for a symbol
// live copy, an instance of its own symbol. Deleting a live copy drops its private initial state.
#pragma once

#include "ai_plugin_group.h"

namespace morvellan {

// Shown when art holding a live copy is put into a live copy.
inline constexpr const char* kCannotInsertAlert =
    "The object you are trying to insert cannot be used in Morvellan.";
// Shown when an instance of a symbol is moved out of the live copy of that symbol.
inline constexpr const char* kSameSymbolAlert =
    "A symbol definition cannot contain instance(s) of the same symbol.";
// Shown when plug-in objects holding live copies are moved out of an edit art.
inline constexpr const char* kNestedLiveCopyAlert =
    "The selected objects cannot be used inside Morvellan.";

// "AI Plugin Group"/"AI Notify Edits". Answers 0 to let the operation run as usual, 'AFTR' to
// hear of it again once it is done, 'VALD' when forbidden objects were moved out and the result
// art stays as it is, or the code of a failing host call.
HostErr handleNotifyEdits(PluginGroupMessage* message);

// Before an insertion (Topology 'PINT', 'PBEL', 'PABV') or a move into the edit art (Ordering
// 'MVIN'): the art coming in. Null in every other case.
ArtHandle insertedArt(const PluginGroupMessage* message);

// Marks every object of art to be moved out after the operation and asks to hear of it again:
// 'AFTR', or the marking's failure.
HostErr tagForMoveOut(ArtHandle art);

// Plug-in art that is or holds a live copy (symbol definitions looked into), or a symbol
// instance whose definition holds one.
bool isNestedLiveCopy(ArtHandle art);

// Moves every nested live copy of the message art's edit art (isNestedLiveCopy) to the top of
// the current layer, selects what it moved, alone, and tells the user.
HostErr ejectNestedLiveCopies(PluginGroupMessage* message);

}  // namespace morvellan
