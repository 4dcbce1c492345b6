// A long session on a live copy of a pattern, in a handle space so small that the session makes
// many times more objects than it has values: edits, undo and redo, a deleted object brought back,
// the history cut by new edits after undo. The session ends with no error shown, no misuse, a
// consistent document, every object found by its handle, and a table sized to what is in use.
#include <gtest/gtest.h>

#include <string>

#include "host/core/host.h"
#include "host/ui/dialog_manager.h"
#include "session_fixture.h"
#include "tests/fixtures/small_handle_space.h"

namespace refhost::testing {
namespace {

class LongSessionHandlesTest : public SessionFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    resetHost({}, smallHandleSpace());
    shell_ = std::make_unique<Shell>(host(), out_, err_);
    host().start();
    run("new 400 300;"
        "rect 0 0 4 4 fill #d02020 stroke none as s1; rect 6 0 4 4 stroke none as s2;"
        "rect 0 6 4 4 fill #2020d0 stroke none as s3; rect 6 6 4 4 stroke none as s4;"
        "group s1 s2 s3 s4 as tile; pattern Tiles from tile; delete tile;"
        "rect 20 20 100 80 fill pattern:Tiles as painted; select painted;"
        "menu Object/Morvellan/Make; label lc @top; label first lc/edit/0; palette show");
  }

  // Every object of the document answers to its own handle.
  void expectEveryHandleFindsItsObject() {
    int objects = 0;
    host().documents().forEachInDocument(document(), [&](Art& art) {
      ++objects;
      EXPECT_EQ(host().documents().findArt(art.handle), &art);
    });
    EXPECT_GT(objects, 0);
  }
};

TEST_F(LongSessionHandlesTest, MakesManyTimesMoreObjectsThanTheSpaceHasValues) {
  const HandleSpace& space = host().handles();
  const uint64_t wrapsAtStart = space.wraps();
  struct Round {
    const char* commands;
  };
  // One round of a person's work on the live copy; each edit copies the tile several times.
  const Round rounds[] = {
      {"move first 1 0"},
      {"move first -1 0"},
      {"move first 0 1; undo; redo"},
      {"move first 0 -1; undo; undo; redo; redo"},
      {"move first 2 2; undo; move first -2 -2"},  // cuts the undone step
      {"delete lc; undo"},
  };
  int done = 0;
  while (space.wraps() < wrapsAtStart + 3) {
    for (const Round& round : rounds) run(round.commands);
    ASSERT_TRUE(shown().empty()) << "the user was shown an alert after round " << done;
    ASSERT_LT(++done, 20000) << "the space never wrapped";
  }
  expectEveryHandleFindsItsObject();
  EXPECT_LT(space.inUse(), space.size() / 2) << "values in use stay few";
  EXPECT_LE(space.capacity(), 8 * space.inUse() + 64) << "the table follows what is in use";

  // Closing the document gives back everything it and its history held.
  const size_t beforeClose = space.inUse();
  run("close");
  EXPECT_LT(space.inUse(), beforeClose);
}

}  // namespace
}  // namespace refhost::testing
