// The shell's command groups; each adds its commands to a shell.
#pragma once

namespace refhost {

class Shell;

void addApplicationCommands(Shell& shell);
void addDocumentCommands(Shell& shell);
void addDrawingCommands(Shell& shell);
void addEditingCommands(Shell& shell);
void addPatternCommands(Shell& shell);
void addSelectionCommands(Shell& shell);
void addDialogCommands(Shell& shell);
void addFileCommands(Shell& shell);
void addFaultCommands(Shell& shell);
void addMenuCommands(Shell& shell);
void addPaletteCommands(Shell& shell);
void addUndoCommands(Shell& shell);

}  // namespace refhost
