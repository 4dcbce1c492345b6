// The two states of a live copy that the palette shows side by side: its initial state (the
// private copy of the swatch or symbol taken at Make) and its current state (the swatch or symbol
// it is linked to). A click on either goes back to or resets the initial state; a double click
// deletes the live copy, with or without giving the swatch or symbol its initial art back. Each
// works on Globals selectedLiveCopy and answers the first host failure; what was done before it
// stays, for the step's undo to take back.
#pragma once

#include "host_types.h"

namespace morvellan {

// The edit art becomes a fresh copy of the initial state, finished as Make finishes it and moved
// so that the centre of its bounds stays where it was. The update that follows writes it into a
// linked swatch or symbol. An initial symbol that holds a live copy is refused with its alert
// (kAlertShown), leaving the edit art empty.
HostErr revertToInitialState();

// The swatch or symbol gets back the art of the initial state, and the live copy goes.
HostErr revertSwatchAndDeleteCopy();

// The initial state takes the art of the swatch or symbol as it is now; the palette redraws its
// picture of the initial state.
HostErr resetInitialState();

// The live copy goes; its swatch or symbol keeps the art it has now.
HostErr deleteLiveCopy();

}  // namespace morvellan
