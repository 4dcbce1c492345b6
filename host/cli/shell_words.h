// Reading the words of shell commands: numbers, points, colours, four-character codes, labels
// and the options drawing commands take.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "host/actions/drawing_actions.h"

namespace refhost {

class Host;

int32_t parseInteger(const std::string& word);
// A handle value in decimal, as the dump names objects: any of the 32 bits may be set.
uint32_t parseHandleValue(const std::string& word);
HostReal parseReal(const std::string& word);
// "X,Y".
HostPoint parsePoint(const std::string& word);
// "on" or "off".
bool parseSwitch(const std::string& word);
// A number, or a four-character code in single quotes such as 'NESS'.
HostErr parseCode(const std::string& word);
// "none", "#rrggbb", or "pattern:NAME" (a pattern swatch, by name; else a pattern by name).
HostColor parsePaint(Host& host, const std::string& word);
// A label a script may give: letters, digits, '_', '-' and '.', not starting with a digit.
const std::string& checkLabel(const std::string& word);

// The trailing options of a command: [fill PAINT] [stroke PAINT] [width W] [as LABEL], in any
// order, from word `first` on. Words before them are the command's own.
struct DrawingOptions {
  PaintChoice paint;
  std::optional<std::string> label;
  size_t firstOption = 0;  // where the options began
};
DrawingOptions parseDrawingOptions(Host& host, const std::vector<std::string>& words, size_t first,
                                   bool paintAllowed);

}  // namespace refhost
