// Undo as a plug-in meets it: a menu command is one step that undoes whole, and undo and redo
// tell plug-ins of a changed selection as every other operation does.
#include <gtest/gtest.h>

#include "host/actions/drawing_actions.h"
#include "host/actions/editing_actions.h"
#include "host/actions/menu_actions.h"
#include "host/actions/selection_actions.h"
#include "menu_probe_fixture.h"

namespace refhost::testing {
namespace {

using UndoWithPluginsTest = MenuProbeFixture;

std::string newestUndoText(Host& host) {
  const UndoHistory* history = host.documents().journal().history(*host.documents().current());
  const auto steps = history != nullptr ? history->undoable() : std::vector<const UndoStep*>{};
  return steps.empty() ? std::string() : steps.front()->undoText;
}

TEST_F(UndoWithPluginsTest, AMenuCommandIsOneStepNamedByThePlugin) {
  const Art& layer = *host().documents().current()->layers[0]->group;
  ASSERT_EQ(chooseMenuItem(host(), "Object/Probe/Draw"), HOST_NO_ERR);
  ASSERT_NE(layer.firstChild, nullptr);
  EXPECT_EQ(newestUndoText(host()), "Undo Draw");
  // A command that changes no document makes no step.
  ASSERT_EQ(chooseMenuItem(host(), "Window/Probe"), HOST_NO_ERR);
  EXPECT_EQ(newestUndoText(host()), "Undo Draw");

  const auto undone = host().undo();
  ASSERT_TRUE(undone);
  EXPECT_EQ(undone->redo, "Redo Draw");
  EXPECT_EQ(layer.firstChild, nullptr) << "the line and its points went in one step";
  ASSERT_TRUE(host().redo());
  ASSERT_NE(layer.firstChild, nullptr);
  EXPECT_EQ(layer.firstChild->segments.size(), 2u);
}

TEST_F(UndoWithPluginsTest, UndoAndRedoAnnounceAChangedSelectionOnly) {
  Art& path = drawPath(host(), rectangleOutline(0, 0, 10, 10), true, {});
  EXPECT_EQ(takeLog(), "notify;") << "a drawing selects what it drew";
  selectNone(host());
  EXPECT_EQ(takeLog(), "notify;");
  ASSERT_TRUE(host().undo());
  EXPECT_EQ(takeLog(), "notify;") << "the selection came back";
  EXPECT_NE(path.attributes & kArtSelected, 0u);
  ASSERT_TRUE(host().redo());
  EXPECT_EQ(takeLog(), "notify;");
  moveObjects(host(), {&path}, 5, 5);
  ASSERT_TRUE(host().undo());
  EXPECT_EQ(takeLog(), "") << "moving leaves the selection as it was";
}

}  // namespace
}  // namespace refhost::testing
