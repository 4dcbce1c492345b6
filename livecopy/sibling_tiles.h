// Sibling objects in pattern tiles. A tile can hold a sibling object only in expanded form, so the
// live copy keeps what is needed to bring it back to life: a flag on the tile's first child, and
// a copy of the edit art whose sibling objects are marked groups of their own edit art. The
// sibling plug-in stores an object's edit art next to its expanded form itself.
#pragma once

#include "host_types.h"

namespace morvellan {

// Sets (true) or removes (false) the tile flag on group's first child, the object that becomes
// the first child of the tile. Failures of the queries and of setting are answered, a failed
// removal is not; a group without children is left alone.
HostErr setTileSiblingFlag(ArtHandle group, bool hasSibling);
// Reads the tile flag of art's first child into *flag, which the caller presets. 'PARM' when
// art has no children.
HostErr readTileSiblingFlag(ArtHandle art, HostBool* flag);

// With the sibling plug-in present: stores a copy of editArt, its sibling objects replaced by
// marked groups, on the first child of the pattern's tile art. The copy is made inside
// resultArt and never stays there. Without the sibling plug-in does nothing.
HostErr storeEditArtInSwatch(PatternHandle pattern, ArtHandle editArt, ArtHandle resultArt);
// Replaces every sibling object below art by a copy of its edit art marked as standing for it.
HostErr replaceSiblingObjectsByEditArt(ArtHandle art);
// Brings the edit art stored on the first child of *copy (a placed copy of a tile) out just
// above *copy, deletes *copy and puts the restored art in its place.
HostErr restoreEditArtFromSwatch(ArtHandle* copy);
// Removes the stored edit art from the first child of copy, if it is there.
HostErr dropEditArtFromSwatch(ArtHandle copy);
// With the sibling plug-in present: turns every marked group below art back into a live sibling
// object; *rebuilt tells whether there was one. Without it *rebuilt is false and nothing changes.
HostErr rebuildMarkedSiblingObjects(ArtHandle art, bool* rebuilt);

// A group whose first child holds the edit art of the sibling object it is the expanded form of.
bool holdsSiblingEditArt(ArtHandle art);
// Moves the sibling edit art held on art's first child into the document at the placement
// relative to reference, into *taken. True when the entry was there, even if the move failed
// (then *taken keeps the caller's preset, null).
bool takeSiblingEditArt(ArtHandle art, int16_t placement, ArtHandle reference, ArtHandle* taken);
// Removes the sibling edit art from art's first child, if it is there.
void dropSiblingEditArt(ArtHandle art);

}  // namespace morvellan
