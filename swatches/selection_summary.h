// What the current selection offers the palette: a live copy, art painted with a pattern swatch,
// a symbol, or a mixture of candidates of one kind. With nothing selected, the live copy whose
// edit art holds the insertion point stands for the selection.
#pragma once

#include "host_types.h"

namespace morvellan {

// Filled by summarizeSelection, read by the palette's state update, which decides from these
// what counts as mixed. Construct it fresh for every summary.
struct SelectionSummary {
  bool liveCopyFound = false;   // a live copy of this plug-in's class was met
  bool patternFound = false;    // art painted with a pattern was met
  bool symbolFound = false;     // a symbol was met (an instance, or one a symbol set uses)
  bool conflict = false;        // two different candidates of one kind were met
  bool noSelectionList = true;  // the host gave no list of selected art
  ArtHandle liveCopy = 0;       // the live copy met last
  PatternHandle pattern = 0;    // the first pattern met
  PatternHandle symbol = 0;     // the first symbol met
};

// Classifies every selected object in document order, stopping at the first classification that
// fails and answering its code; what was noted before stays. The list of selected art is given
// back in every case. A failing request for the selection counts as nothing selected.
HostErr summarizeSelection(SelectionSummary* summary);

// Notes what one object offers. Groups, compound paths and other containers offer nothing by
// themselves: their members are classified when they are selected.
HostErr classify(SelectionSummary* summary, ArtHandle art);

// The art, or one of the objects above it, is a live copy of this plug-in's class.
bool isInsideLiveCopy(ArtHandle art);

}  // namespace morvellan
