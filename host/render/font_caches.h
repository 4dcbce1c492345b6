// cairo and fontconfig keep every font they load for the rest of the process, where leak
// checkers count it as lost. Drawing text registers their release at the process's exit.
#pragma once

namespace refhost::render {

// Registers the release once; call it before the first text is drawn.
void releaseFontCachesAtExit();

}  // namespace refhost::render
