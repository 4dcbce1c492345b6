// One step of a random user session: the shell command lines a person types for it, so that a
// session replays, shrinks and prints as a script without the random choices that made it.
#pragma once

#include <string>
#include <vector>

namespace refhost::sessions {

// What the runner checks besides the invariants that hold after every action.
enum class ActionKind {
  Edit,      // any user action
  History,   // undo or redo: what it brings back was written by earlier actions
  UndoRedo,  // a check: undo then redo gives the document back as it was
  Reopen,    // save, close and open again: the document reads back as it was saved
};

struct Action {
  ActionKind kind = ActionKind::Edit;
  // Shell command lines. "$DIR/" stands for the session's scratch folder.
  std::vector<std::string> lines;
};

// The placeholder of the scratch folder in command lines.
inline constexpr const char* kScratchFolder = "$DIR/";

// The document every session starts from: three pattern swatches (one with an unpainted
// bounding box at the bottom of its tile), two symbols, rectangles painted with each swatch, a
// group holding a painted rectangle, and instances of both symbols; nothing selected.
inline const std::vector<std::string>& startingScript() {
  static const std::vector<std::string> script = {
      "start",
      "new 400 300",
      "rect 0 0 20 20 fill #d02020 stroke none as tile; pattern Stripes from tile; delete tile",
      "rect 0 0 20 20 fill #2020d0 stroke none as tile2; pattern Dots from tile2; delete tile2",
      "rect 0 0 20 20 fill none stroke none as box; ellipse 10 10 4 4 fill #2080d0 stroke none "
      "as dot; pattern Boxed from dot box; delete dot box",
      "path 0,10 10,0 0,-10 -10,0 closed fill #f0c020 as star; symbol Star from star; delete star",
      "rect 0 0 4 4 fill #101010 as speck; symbol Speck from speck; delete speck",
      "rect 20 20 100 80 fill pattern:Stripes as striped",
      "rect 200 20 100 80 fill pattern:Dots as dotted",
      "rect 20 200 60 60 fill pattern:Boxed as boxed",
      "rect 150 150 30 30 fill pattern:Stripes as inner1",
      "ellipse 170 230 10 10 fill #30a030 as inner2",
      "group inner1 inner2 as grouped",
      "instance Star 300 200 as starred",
      "instance Speck 100 150 as specked",
      "select none",
  };
  return script;
}

}  // namespace refhost::sessions
