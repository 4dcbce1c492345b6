#include "palette/undo_text.h"

#include <cstdio>

#include "host_errors.h"
#include "plugin/suite_table.h"

namespace morvellan {

void setUndoRedoText(const char* commandName) {
  constexpr int kTextLength = 128;
  char undoText[kTextLength];
  char redoText[kTextLength];
  // Cut short rather than overflow, should a name ever be longer than the buffers allow.
  std::snprintf(undoText, sizeof undoText, "Undo %s", commandName);
  std::snprintf(redoText, sizeof redoText, "Redo %s", commandName);
  suite::undo->setUndoText(undoText, redoText);
}

}  // namespace morvellan
