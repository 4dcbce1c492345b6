// A started host with the real plug-ins, driven as a person drives the application: shell
// commands for drawing and selecting, the menus and the palette for the plug-in's commands.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "host/cli/references.h"
#include "host/cli/shell.h"
#include "host/document/documents.h"
#include "host/report/document_dump.h"
#include "host/ui/palette_actions.h"
#include "host_fixture.h"
#include "palette/palette_layout.h"

namespace refhost::testing {

// A document with two pattern swatches, "Stripes" (a red tile) and "Dots" (a blue one), a symbol
// "Star" whose definition is one path, a rectangle painted with each swatch ("striped",
// "dotted") and an instance of the symbol ("starred"); nothing selected.
inline constexpr const char* kSwatchesAndSymbols =
    "new 400 300;"
    "rect 0 0 20 20 fill #d02020 stroke none as tile; pattern Stripes from tile; delete tile;"
    "rect 0 0 20 20 fill #2020d0 stroke none as tile2; pattern Dots from tile2; delete tile2;"
    "path 0,10 10,0 0,-10 -10,0 closed fill #f0c020 as star; symbol Star from star; delete star;"
    "rect 20 20 100 80 fill pattern:Stripes as striped;"
    "rect 200 20 100 80 fill pattern:Dots as dotted;"
    "instance Star 300 200 as starred;"
    "select none";

class SessionFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    shell_ = std::make_unique<Shell>(host(), out_, err_);
  }
  void TearDown() override {
    shell_.reset();
    HostFixture::TearDown();
  }

  // Runs shell commands, failing the test on the first that fails.
  void run(const std::string& commands) {
    std::istringstream script(Shell::splitCommands(commands));
    ASSERT_TRUE(shell_->runScript(script, "test")) << err_.str();
  }
  // The object a shell reference names (a label, @top, @sel, ...).
  Art& object(const std::string& reference) { return shell_->references().resolve(reference); }

  Dialog& palette() { return requirePalette(host(), morvellan::kPaletteName); }
  DialogItem& item(int32_t id) { return paletteItem(palette(), id); }

  Document& document() { return host().documents().requireCurrent(); }
  std::string dump() { return dumpDocument(host(), document()).dump(1); }
  // The undo text of the document's newest step, empty when there is none.
  std::string lastStep() {
    const UndoHistory* steps = host().documents().journal().history(document());
    if (steps == nullptr || steps->undoable().empty()) return {};
    return steps->undoable().front()->undoText;
  }

  std::ostringstream out_, err_;
  std::unique_ptr<Shell> shell_;
};

}  // namespace refhost::testing
