// The commands behind the palette's buttons and thumbnails: notify procedures of the items,
// acting only on "ADM User Changed Notifier", on the live copy the last state update found.
#pragma once

#include "adm_types.h"

namespace morvellan {

// The two thumbnails tell a click from a double click with a timer: a single click reverts to
// (Initial) or resets (Current) the initial state once the timer runs out; a double click, whose
// second press aborts the timer, puts the swatch back and deletes the live copy (Initial) or
// deletes the live copy (Current).
void HOST_API clickInitialThumbnail(ItemRef item, AdmNotifierRef notifier);
void HOST_API clickCurrentThumbnail(ItemRef item, AdmNotifierRef notifier);
void HOST_API clickLinkButton(ItemRef item, AdmNotifierRef notifier);
void HOST_API clickTargetButton(ItemRef item, AdmNotifierRef notifier);
void HOST_API clickBoundingBoxButton(ItemRef item, AdmNotifierRef notifier);
void HOST_API clickMakeButton(ItemRef item, AdmNotifierRef notifier);

}  // namespace morvellan
