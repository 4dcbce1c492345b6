// The live copy's update, driven by the host's "AI Update" message: the result art rebuilt from
// the edit art, the tile's bounding box found and kept rectangular, the record's findings, the
// swatch or symbol redefined while linked, Show Clipped, the update skipped once, the symbol
// guard, and a host failure at every call the update makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>

#include "failing_calls.h"
#include "host/core/call_site.h"
#include "host/core/fault_injector.h"
#include "host/document/art_tree.h"
#include "plugin/host_codes.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

// The four record flags read after an update; the symbol cases expect every one of them to be
// false.
constexpr const char* kRecordFlags[] = {"QuorvantaHsRA", "QuorvantaHsCP", "QuorvantaAlRA",
                                        "QuorvantaHsKD"};

class UpdateLiveCopyTest : public PluginGroupFixture {
 protected:
  // Objects below art (art itself included) whose dictionary knows the key.
  int countKnowing(Art& art, const char* key) {
    // Adds 1 for each visited node whose dictionary knows the key.
    int count = 0;
    forEachInTree(
        art, [&](Art& node) { count += knows(node, key) ? 1 : 0; }, true);
    return count;
  }
  int countOfType(Art& art, ArtType type) {
    int count = 0;
    forEachInTree(
        art, [&](Art& node) { count += node.type == type ? 1 : 0; }, true);
    return count;
  }
  // The result art must hold exactly one group. EXPECT lets the test go on and use its first
  // child.
  Art& resultGroup(Art& liveCopy) {
    EXPECT_EQ(children(*liveCopy.resultArt).size(), 1u) << "one result group";
    return *liveCopy.resultArt->firstChild;
  }
  using Points = std::vector<std::pair<HostReal, HostReal>>;
  // Keeps only the anchor positions and ignores the handles. The comparison is order-sensitive, so
  // copies must keep the stacking of their originals.
  static Points anchors(const std::vector<HostPathSegment>& segments) {
    Points points;
    for (const HostPathSegment& segment : segments) points.emplace_back(segment.p.h, segment.p.v);
    return points;
  }
  static Points anchors(const Art& path) { return anchors(path.segments); }
};

// Exact equality with no tolerance, so snapped corners must land precisely on the bounds.
bool samePoint(const HostPoint& a, const HostPoint& b) {
  return a.h == b.h && a.v == b.v;
}

TEST_F(UpdateLiveCopyTest, TheResultIsOneGroupOfCopiesOfTheEditArt) {
  Art& lc = makeLiveCopy("striped");
  run("ellipse 200 150 5 5 fill #20d020 stroke none as dot");
  ASSERT_EQ(object("dot").parent, lc.editArt.get()) << "drawing goes into the live copy";

  // A single update must succeed and mark the live copy clean.
  EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
  EXPECT_FALSE(lc.dirty);
  Art& group = resultGroup(lc);
  EXPECT_EQ(group.type, ArtType::Group);
  EXPECT_FALSE(group.clipped);
  // Copies are paired with originals by index: the same count, type and anchors, but a different
  // object.
  const std::vector<Art*> originals = children(*lc.editArt);
  const std::vector<Art*> copies = children(group);
  ASSERT_EQ(copies.size(), originals.size());
  for (size_t i = 0; i < copies.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NE(copies[i], originals[i]);
    EXPECT_EQ(copies[i]->type, originals[i]->type);
    EXPECT_EQ(anchors(*copies[i]), anchors(*originals[i])) << "in the same order";
  }

  // Every update starts again from the edit art.
  EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
  // There is still one copy per edit-art object after the second update, so the result is rebuilt
  // rather than appended to.
  EXPECT_EQ(children(resultGroup(lc)).size(), originals.size());
}

TEST_F(UpdateLiveCopyTest, TheRecordTellsWhatTheTileHolds) {
  struct Case {
    const char* name;
    std::function<void(Art& lc)> setUp;
    // The four expected findings, compared with the flags QuorvantaHsRA, QuorvantaHsCP,
    // QuorvantaAlRA and QuorvantaHsKD in that order.
    bool hasBox, hasClip, canMakeBox, hasSibling;
  };
  // An unpainted 20 by 20 rectangle moved to the bottom of the edit art.
  const char* kBoxAtBottom =
      "rect 190 140 20 20 fill none stroke none as box; arrange box into-bottom lc/edit";
  // Deletes the edit art's object at index 0, so the sibling cases start from their own content.
  const char* kEmptyEditArt = "direct lc/edit/0; delete @sel";
  // For example, five unpainted segments are not taken as a box, yet a box can still be made. A
  // single sibling gives a clip and a sibling but no way to make a box, while two siblings allow
  // one.
  const Case cases[] = {
      {"the tile's filled rectangle at the bottom", [](Art&) {}, false, false, true, false},
      {"an unpainted rectangle at the bottom", [&](Art&) { run(kBoxAtBottom); }, true, true, true,
       false},
      {"an unpainted rectangle at the bottom of a group at the bottom",
       [&](Art&) {
         run("rect 190 140 20 20 fill none stroke none as box; group box as holder;"
             "arrange holder into-bottom lc/edit");
       },
       true, true, true, false},
      {"five unpainted segments at the bottom",
       [&](Art&) {
         run("path 190,140 200,140 210,140 210,160 190,160 closed fill none stroke none as box;"
             "arrange box into-bottom lc/edit");
       },
       false, false, true, false},
      {"an unpainted compound path at the bottom",
       [&](Art& lc) {
         // Direct document edits are made inside a host operation. The compound path's inner path
         // gets four segments, yet the case expects no box.
         Host::Operation operation(host(), "Test");
         Art& compound = host().documents().newArt(ArtType::CompoundPath, Placement::InsideOnBottom,
                                                   *lc.editArt);
         Art& inner = host().documents().newArt(ArtType::Path, Placement::InsideOnTop, compound);
         host().documents().setSegmentCount(inner, 4);
       },
       false, false, true, false},
      {"a single sibling object",
       [&](Art&) {
         run(std::string(kEmptyEditArt) + "; rect 195 145 10 10 fill #2020d0 as a; sibling a");
       },
       false, true, false, true},
      {"two sibling objects",
       [&](Art&) {
         run(std::string(kEmptyEditArt) +
             "; rect 195 145 10 10 fill #2020d0 as a; sibling a;"
             "rect 190 140 5 5 fill #20d020 as b; sibling b");
       },
       false, true, true, true},
      {"a sibling object on an unpainted rectangle",
       [&](Art&) {
         run(std::string(kEmptyEditArt) + "; rect 195 145 10 10 fill #2020d0 as a; sibling a;" +
             kBoxAtBottom);
       },
       true, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh live copy for each case, deleted at the end of the loop body.
    Art& lc = makeLiveCopy("striped");
    // Unlinked, so that the findings alone count: the stand-in sibling's tile rectangle is an
    // empty path, which no pattern can tile.
    unlink(lc);
    c.setUp(lc);
    // Dialogs are cleared so that shown() holds only what the update displays.
    host().dialogs().clearShown();
    EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
    EXPECT_EQ(flag(lc, "QuorvantaHsRA"), c.hasBox);
    EXPECT_EQ(flag(lc, "QuorvantaHsCP"), c.hasClip);
    EXPECT_EQ(flag(lc, "QuorvantaAlRA"), c.canMakeBox);
    EXPECT_EQ(flag(lc, "QuorvantaHsKD"), c.hasSibling);
    EXPECT_TRUE(shown().empty());

    Art& group = resultGroup(lc);
    EXPECT_EQ(countOfType(group, ArtType::PluginArt), 0) << "sibling objects are expanded";
    // Only with a sibling and no box: exactly one object in the result keeps the QuorvantaKDra
    // key, and it is the group's last child.
    if (c.hasSibling && !c.hasBox) {
      EXPECT_EQ(countKnowing(group, "QuorvantaKDra"), 1) << "one tile rectangle is left";
      EXPECT_TRUE(knows(*group.lastChild, "QuorvantaKDra")) << "at the bottom of the result";
    }
    // The result's first child carries QuorvantaHsKD exactly when the case has a sibling.
    EXPECT_EQ(knows(*group.firstChild, "QuorvantaHsKD"), c.hasSibling) << "the tile flag";
    run("delete lc");
  }
}

TEST_F(UpdateLiveCopyTest, ABentBoundingBoxIsSnappedToItsBounds) {
  struct Case {
    const char* name;
    const char* box;
    bool snapped;
  };
  // The tolerance lies between the two test offsets: a corner 0.01 off is snapped, and one 0.001
  // off is left alone.
  const Case cases[] = {
      {"rotated", "rect 190 140 20 20 fill none stroke none as box; rotate box 30", true},
      {"corners going up first",
       "path 190,140 190,160 210,160 210,140 closed fill none stroke none as box", true},
      {"a corner off by more than the tolerance",
       "path 190,140 210,140.01 210,160 190,160 closed fill none stroke none as box", true},
      {"a corner off by less than the tolerance",
       "path 190,140 210,140.001 210,160 190,160 closed fill none stroke none as box", false},
      {"upright", "rect 190 140 20 20 fill none stroke none as box", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Art& lc = makeLiveCopy("striped");
    run(std::string(c.box) + "; arrange box into-bottom lc/edit");
    // An update the host sent on its own may have snapped it already.
    Art& box = object("box");
    // Bounds and segments are read before the update. Snapping keeps the bounds, so they give the
    // expected corners.
    const HostRect bounds = host().documents().bounds(box);
    const std::vector<HostPathSegment> before = box.segments;

    EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
    // Every case counts as having a box, whether it was snapped or not.
    EXPECT_TRUE(flag(lc, "QuorvantaHsRA"));
    ASSERT_EQ(box.segments.size(), 4u);
    EXPECT_TRUE(box.closed);
    if (c.snapped) {
      // The expected order after snapping is left-bottom, right-bottom, right-top, left-top.
      const HostPoint corners[] = {{bounds.left, bounds.bottom},
                                   {bounds.right, bounds.bottom},
                                   {bounds.right, bounds.top},
                                   {bounds.left, bounds.top}};
      for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(samePoint(box.segments[i].p, corners[i]));
        EXPECT_TRUE(samePoint(box.segments[i].in, corners[i])) << "a corner, handles on the anchor";
        EXPECT_TRUE(samePoint(box.segments[i].out, corners[i]));
      }
    } else {
      EXPECT_EQ(anchors(box), anchors(before)) << "left as it is";
    }
    run("delete lc");
  }
}

TEST_F(UpdateLiveCopyTest, OnlyALinkedLiveCopyRedefinesItsSwatchOrSymbol) {
  struct Case {
    const char* source;
    const char* name;
    bool symbol;
    bool linked;
  };
  // One linked and one unlinked case each for a swatch and for a symbol; only the linked cases
  // should see their definition change.
  const Case cases[] = {
      {"striped", "Stripes", false, true},
      {"dotted", "Dots", false, false},
      {"starred", "Star", true, true},
      {"starred", "Star", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.linked ? ", linked" : ", unlinked"));
    Art& lc = makeLiveCopy(c.source);
    if (!c.linked) unlink(lc);
    // Dumped before the drawing, so a new dot is the change a linked update would carry into the
    // definition.
    const std::string before = dumpedDefinition(c.name, c.symbol);
    run("ellipse 200 150 4 4 fill #20d020 stroke none as dot");

    EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
    const std::string after = dumpedDefinition(c.name, c.symbol);
    // The definition changes exactly when the live copy is linked.
    EXPECT_EQ(after != before, c.linked);
    EXPECT_EQ(children(resultGroup(lc)).size(), children(*lc.editArt).size())
        << "the result is rebuilt all the same";
    // For a symbol source every record flag stays false, linked or not.
    if (c.symbol) {
      for (const char* key : kRecordFlags) EXPECT_FALSE(flag(lc, key)) << key;
    }
    run("delete lc");
  }
}

TEST_F(UpdateLiveCopyTest, ShowClippedClipsTheResultButNotTheSwatch) {
  Art& lc = makeLiveCopy("striped");
  // A 30 by 30 unpainted box at the bottom gives the result a rectangle to clip to.
  run("rect 185 135 30 30 fill none stroke none as box; arrange box into-bottom lc/edit");
  ASSERT_EQ(updateAlone(lc), HOST_NO_ERR);
  ASSERT_FALSE(resultGroup(lc).clipped);

  // The palette command sets both the plug-in global and the record's QuorvantaShCl flag. The
  // result is clipped without a separate update call.
  run("select lc; palette-menu \"Show Clipped\"");
  EXPECT_TRUE(pluginGlobals().showClipped);
  EXPECT_TRUE(flag(lc, "QuorvantaShCl"));
  Art& clipped = resultGroup(lc);
  EXPECT_TRUE(clipped.clipped) << "updated at once";
  ASSERT_NE(clipped.firstChild, nullptr);
  // The clip mask is a copy of the box on top of the result group. The swatch definition's dump
  // must not mention a clip.
  EXPECT_NE(clipped.firstChild->attributes & kArtClipMask, 0u) << "a copy of the box on top";
  EXPECT_EQ(anchors(*clipped.firstChild), anchors(object("box")));
  EXPECT_EQ(dumpedDefinition("Stripes", false).find("clip"), std::string::npos);

  // A second command turns clipping off again.
  run("palette-menu \"Show Clipped\"");
  EXPECT_FALSE(resultGroup(lc).clipped);
  EXPECT_EQ(resultGroup(lc).firstChild->attributes & kArtClipMask, 0u);

  // Without a rectangle to clip to, the setting shows nothing.
  run("palette-menu \"Show Clipped\"; delete box");
  // With the setting back on but the box gone, the flag stays set, yet the update neither clips
  // nor records a clip.
  EXPECT_TRUE(flag(lc, "QuorvantaShCl"));
  EXPECT_EQ(updateAlone(lc), HOST_NO_ERR);
  EXPECT_FALSE(resultGroup(lc).clipped);
  EXPECT_FALSE(flag(lc, "QuorvantaHsCP"));
}

TEST_F(UpdateLiveCopyTest, AnUpdateNamedToBeSkippedIsSkippedOnce) {
  Art& other = makeLiveCopy("dotted", "other");
  Art& lc = makeLiveCopy("striped");
  Host::Operation operation(host(), "Test");
  // A topology insert announced beforehand for lc, with other passed along, answers
  // HOST_REPLY_AFTER and marks lc's next update to be skipped.
  ASSERT_EQ(notifyEdits(lc, PLUGIN_GROUP_TIME_BEFORE, PLUGIN_GROUP_CODE_TOPOLOGY,
                        PLUGIN_GROUP_SUBCODE_INSERT, nullptr, &other),
            HOST_REPLY_AFTER);
  ASSERT_EQ(pluginGlobals().skipUpdateArt, lc.handle);
  // An edit and a dirty mark that a running update would act on.
  host().documents().newArt(ArtType::Path, Placement::InsideOnTop, *lc.editArt);
  host().documents().setDirty(lc, true);
  // The current result's handle, kept to tell later whether the result was rebuilt.
  const ArtHandle shownBefore = lc.resultArt->firstChild->handle;
  const std::string before = dump();

  // The skipped update clears the skip mark, changes nothing in the document and leaves lc dirty.
  EXPECT_EQ(update(lc), HOST_NO_ERR);
  EXPECT_EQ(pluginGlobals().skipUpdateArt, 0u);
  EXPECT_EQ(dump(), before);
  EXPECT_TRUE(lc.dirty) << "not marked clean";

  // The next update runs in full: a new result with one copy per edit-art object, and lc clean.
  EXPECT_EQ(update(lc), HOST_NO_ERR);
  EXPECT_NE(lc.resultArt->firstChild->handle, shownBefore) << "the next update runs";
  EXPECT_EQ(children(resultGroup(lc)).size(), children(*lc.editArt).size());
  EXPECT_FALSE(lc.dirty);
}

TEST_F(UpdateLiveCopyTest, ASymbolThatWouldHoldItselfStopsTheUpdateOnce) {
  Art& lc = makeLiveCopy("starred");
  // A first update succeeds with editState at 0, and the Star definition is recorded for
  // comparison.
  ASSERT_EQ(updateAlone(lc), HOST_NO_ERR);
  ASSERT_EQ(pluginGlobals().editState, 0);
  const std::string definition = dumpedDefinition("Star", true);

  Host::Operation operation(host(), "Test");
  Pattern* star = host().documents().findPatternNamed(document(), "Star", true);
  ASSERT_NE(star, nullptr);
  // An instance of Star placed inside the live copy of Star would make the symbol hold itself.
  host().documents().newInstance(*star, {0, 0}, Placement::InsideOnTop, *lc.editArt);
  host().documents().setDirty(lc, true);
  const std::string before = dump();

  // The update answers no error, yet it sets editState to 4, changes nothing, keeps the
  // definition, leaves lc dirty and shows no dialog.
  EXPECT_EQ(update(lc), HOST_NO_ERR);
  EXPECT_EQ(pluginGlobals().editState, 4);
  EXPECT_EQ(dump(), before) << "nothing changed";
  EXPECT_EQ(dumpedDefinition("Star", true), definition);
  EXPECT_TRUE(lc.dirty) << "not marked clean";
  EXPECT_TRUE(shown().empty());
}

// Every call of an update fails in turn: the update answers the code (or 1 after its own alert)
// and leaves the live copy dirty, or it drops the failure and finishes; nothing stays held.
TEST_F(UpdateLiveCopyTest, AHostFailureEndsTheUpdateAndLeavesTheLiveCopyDirty) {
  // A box bent out of shape before each update, so that it needs snapping.
  const auto bendBox = [&] {
    // The second corner sits at 137 instead of 135, so the box is no longer a rectangle, and every
    // handle sits on its anchor. It is bent again before each update, because an update snaps it
    // back.
    const HostPathSegment corners[] = {{{185, 135}, {185, 135}, {185, 135}, 1},
                                       {{215, 137}, {215, 137}, {215, 137}, 1},
                                       {{215, 165}, {215, 165}, {215, 165}, 1},
                                       {{185, 165}, {185, 165}, {185, 165}, 1}};
    host().documents().setSegments(object("box"), 0, {std::begin(corners), std::end(corners)});
  };
  struct Case {
    const char* source;
    const char* setUp;
    std::function<void()> edit;
  };
  // Two sources: the striped copy with a clipped box that gets bent, and the starred copy whose
  // square moves 1 to the right on every edit.
  const Case cases[] = {
      {"striped",
       "rect 185 135 30 30 fill none stroke none as box; arrange box into-bottom lc/edit;"
       "select lc; palette-menu \"Show Clipped\"",
       bendBox},
      {"starred", "rect -3 -3 6 6 fill #2020d0 stroke none as square",
       [&] { run("move square 1 0"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    Art& lc = makeLiveCopy(c.source);
    run(c.setUp);
    // One attempt: edit, mark dirty, fail the nth call of the site if one is given, update, clear
    // the faults and report the dirty state.
    const auto attempt = [&](const CallSite* site, int64_t n, bool* dirty) {
      Host::Operation operation(host(), "Test");
      c.edit();
      host().documents().setDirty(lc, true);
      if (site != nullptr)
        host().faults().failCall(site->suite, site->function, n, HOST_ERR_INTERNAL);
      const HostErr reply = update(lc);
      host().faults().clear();
      *dirty = lc.dirty;
      return reply;
    };

    bool dirty = true;
    std::vector<int64_t> callsBefore;
    std::vector<int64_t> callsAfter;
    {
      // A baseline update in its own operation records the call counters before and after.
      // callsToFail turns the difference into the calls that one update makes.
      Host::Operation operation(host(), "Test");
      c.edit();
      callsBefore = host().faults().calls();
      ASSERT_EQ(update(lc), HOST_NO_ERR);
      callsAfter = host().faults().calls();
    }
    // A clean attempt must succeed and leave lc clean, so any dirty state seen later comes from
    // the failure.
    ASSERT_EQ(attempt(nullptr, 0, &dirty), HOST_NO_ERR);
    ASSERT_FALSE(dirty);

    int swept = 0;
    int failed = 0;
    // Each call of the update is failed in turn. Either the failure is dropped and lc ends clean,
    // or the answer is the injected code or kAlertShown and lc stays dirty.
    for (const FailingCall& failing : callsToFail(callsBefore, callsAfter)) {
      SCOPED_TRACE(failing.name());
      const CallSite* site = failing.site;
      const int64_t n = failing.n;
      host().dialogs().clearShown();
      const HostErr reply = attempt(site, n, &dirty);
      ++swept;
      if (reply == HOST_NO_ERR) {
        EXPECT_FALSE(dirty) << "a failure dropped, the update finished";
      } else {
        ++failed;
        EXPECT_TRUE(reply == HOST_ERR_INTERNAL || reply == morvellan::kAlertShown) << reply;
        EXPECT_TRUE(dirty) << "not marked clean";
      }
      // At most one dialog is shown, and the plug-in holds no references in the document store or
      // in entries.
      EXPECT_LE(shown().size(), 1u) << "one report at most";
      EXPECT_EQ(host().documents().store().referencesHeld(plugin().ref), 0);
      EXPECT_EQ(host().documents().entries().referencesHeld(plugin().ref), 0);
    }
    // At least one failing call must end the update, or the sweep would have tested nothing.
    EXPECT_GT(failed, 0);
    std::cout << "Update of " << c.source << ": " << swept << " failing calls swept, " << failed
              << " ended the update\n";
    run("delete lc");
  }
}

}  // namespace
}  // namespace refhost::testing
