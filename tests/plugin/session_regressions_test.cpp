// Faults that random user sessions found, each as the shortest road to it that a person takes.
#include <gtest/gtest.h>

#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

class SessionRegressionsTest : public PluginGroupFixture {
 protected:
  ArtHandle insertionPoint() { return host().documents().insertionPoint(document()).art; }
  ArtHandle layerGroup() { return document().layers[0]->group->handle; }
};

// Undoing Make gives the insertion point back to the isolated group, and the palette, hearing
// of the selection, sends new art to the layer again. That change joins the undone step, so
// Make can still be redone, and undone once more to the same document.
TEST_F(SessionRegressionsTest, MakeUndoneWhileAGroupWasIsolatedCanBeRedone) {
  run("rect 150 150 30 30 fill #30a030 as inner; group inner as grouped; isolate grouped;"
      "select starred");
  run("menu Object/Morvellan/Make");
  const std::string made = dump();
  run("undo");
  EXPECT_EQ(insertionPoint(), layerGroup()) << "the palette sent drawing back to the layer";
  const std::string undone = dump();
  run("redo");
  EXPECT_EQ(dump(), made);
  run("undo");
  EXPECT_EQ(dump(), undone);
  EXPECT_EQ(lastStep(), "Undo Select") << "no step of its own";
}

}  // namespace
}  // namespace refhost::testing
