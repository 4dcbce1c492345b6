// The drawing tools: rectangles, ellipses and paths at the insertion point.
#include "host/actions/drawing_actions.h"
#include "host/cli/commands.h"
#include "host/cli/shell.h"
#include "host/cli/shell_words.h"
#include "host/core/host.h"
#include "host/document/documents.h"

namespace refhost {
namespace {

// The path and its label, if one is asked for, fall in one "Draw" operation.
void draw(Shell& shell, std::vector<HostPathSegment> outline, bool closed,
          const DrawingOptions& options) {
  Host& host = shell.host();
  Host::Operation operation(host, "Draw");
  Art& path = drawPath(host, std::move(outline), closed, options.paint);
  if (options.label) host.documents().setLabel(path, *options.label);
}

void rect(Shell& shell, const Shell::Words& words) {
  // Options are parsed from word 1, and firstOption marks where they begin. Exactly four numbers
  // before them put it at 5.
  const DrawingOptions options = parseDrawingOptions(shell.host(), words, 1, true);
  if (options.firstOption != 5) shell.usage("rect");
  const HostReal width = parseReal(words[3]);
  const HostReal height = parseReal(words[4]);
  // Zero sizes pass. Only negative ones are refused.
  if (width < 0 || height < 0) throw CommandError("a rectangle cannot have a negative size");
  draw(shell, rectangleOutline(parseReal(words[1]), parseReal(words[2]), width, height), true,
       options);
}

void ellipse(Shell& shell, const Shell::Words& words) {
  const DrawingOptions options = parseDrawingOptions(shell.host(), words, 1, true);
  if (options.firstOption != 5) shell.usage("ellipse");
  const HostReal rh = parseReal(words[3]);
  const HostReal rv = parseReal(words[4]);
  // Zero radii pass, as zero sizes do for rect.
  if (rh < 0 || rv < 0) throw CommandError("an ellipse cannot have a negative radius");
  draw(shell, ellipseOutline(parseReal(words[1]), parseReal(words[2]), rh, rv), true, options);
}

// Every word before the options is a point, except a final "closed". For example, "path 0,0 10,0
// closed fill P" has firstOption 4, so closed is true and last becomes 3, and words 1 and 2 are
// the points.
void path(Shell& shell, const Shell::Words& words) {
  const DrawingOptions options = parseDrawingOptions(shell.host(), words, 1, true);
  size_t last = options.firstOption;
  // last > 1 keeps the check to argument words, never the command word.
  const bool closed = last > 1 && words[last - 1] == "closed";
  if (closed) --last;
  std::vector<HostPoint> points;
  for (size_t i = 1; i < last; ++i) points.push_back(parsePoint(words[i]));
  // Fewer than two points are refused, for example when "closed" is the only argument.
  if (points.size() < 2) throw CommandError("a path needs two points or more");
  draw(shell, polylineOutline(points), closed, options);
}

}  // namespace

void addDrawingCommands(Shell& shell) {
  using Words = Shell::Words;
  // Option tail shared by the usage text of all three drawing commands.
  const std::string options = " [fill PAINT] [stroke PAINT] [width W] [as LABEL]";
  shell.add("rect", "rect <x> <y> <width> <height>" + options,
            "draw a rectangle from its bottom left corner; it becomes the selection",
            [&shell](const Words& words) { rect(shell, words); });
  shell.add("ellipse", "ellipse <cx> <cy> <rx> <ry>" + options,
            "draw an ellipse around its centre; it becomes the selection",
            [&shell](const Words& words) { ellipse(shell, words); });
  shell.add("path", "path X,Y X,Y ... [closed]" + options,
            "draw a path through the points; it becomes the selection",
            [&shell](const Words& words) { path(shell, words); });
}

}  // namespace refhost
