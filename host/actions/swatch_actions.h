// What the swatches panel does to the swatch list as a person uses it. Each call is one operation
// of the application.
#pragma once

namespace refhost {

class Host;
struct Swatch;

// Deletes the swatch from its document's list, as the panel's delete does. A pattern that it
// painted with goes too, unless another swatch still shows it or art of the document is painted
// with it: then the pattern stays, without a swatch of its own, and the art keeps showing it.
// Symbols are never deleted this way. Undo brings the swatch and its pattern back.
void deleteSwatch(Host& host, Swatch& swatch);

}  // namespace refhost
