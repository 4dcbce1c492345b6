// Naming the host's undo step of a palette command.
#pragma once

namespace morvellan {

// Gives the host "Undo " and "Redo " followed by the command's name as the texts of the undo and
// redo items for the changes the command is about to make.
void setUndoRedoText(const char* commandName);

}  // namespace morvellan
