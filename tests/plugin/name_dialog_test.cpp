// The New button: the name dialog proposes a name, asks again after a refused one, and the
// current state becomes a new swatch or symbol with its named undo step.
#include <gtest/gtest.h>

#include "host/ui/palette_actions.h"
#include "palette/palette_layout.h"
#include "plugin_group_fixture.h"

namespace refhost::testing {
namespace {

using morvellan::kNewItem;

constexpr const char* kInvalid = "Invalid name. Please choose another.";
constexpr const char* kInUse = "That name is already in use. Please choose another.";

class NameDialogTest : public PluginGroupFixture {
 protected:
  // The names the dialog proposed, each time it showed, with its title.
  std::vector<std::string> proposals() {
    std::vector<std::string> seen;
    for (const ShownDialog& dialog : shown()) {
      if (dialog.kind == ShownDialog::Kind::Modal && dialog.resourceId == 26204) {
        seen.push_back(dialog.caption + ": " + dialog.textOf(4));
      }
    }
    return seen;
  }
  std::vector<std::string> names(bool symbols) {
    std::vector<std::string> found;
    for (const auto& pattern : document().patterns) {
      if (pattern->symbol == symbols && pattern->listed) found.push_back(pattern->name);
    }
    return found;
  }
};

struct NamingCase {
  const char* name;
  const char* source;              // what the live copy is made from
  std::vector<std::string> typed;  // one answer per showing of the dialog; "" types nothing
  bool dismissed;                  // the last showing is dismissed instead
  std::vector<std::string> proposed;
  std::vector<std::string> alerts;
  const char* made;  // the new swatch or symbol, or null
};

TEST_F(NameDialogTest, TheDialogAsksUntilANameIsTakenOrTheUserCancels) {
  const std::string longName(100, 'x');
  const NamingCase cases[] = {
      {"a fresh name",
       "striped",
       {"Warm stripes"},
       false,
       {"New Pattern: Stripes 2"},
       {},
       "Warm stripes"},
      {"an empty name",
       "striped",
       {"", "Warm stripes"},
       false,
       {"New Pattern: Stripes 2", "New Pattern: New Pattern"},
       {kInvalid},
       "Warm stripes"},
      {"a name in use",
       "striped",
       {"Dots", "Warm stripes"},
       false,
       {"New Pattern: Stripes 2", "New Pattern: Dots 2"},
       {kInUse},
       "Warm stripes"},
      {"too long a name", "striped", {longName}, false, {"New Pattern: Stripes 2"}, {}, nullptr},
      {"cancelled", "striped", {}, true, {"New Pattern: Stripes 2"}, {}, nullptr},
      {"a symbol", "starred", {"Comet"}, false, {"New Symbol: Star 2"}, {}, "Comet"},
      {"a symbol name in use",
       "starred",
       {"Star", "Comet"},
       false,
       {"New Symbol: Star 2", "New Symbol: Star 2"},
       {kInUse},
       "Comet"},
  };
  for (const NamingCase& c : cases) {
    SCOPED_TRACE(c.name);
    run("close; " + std::string(kSwatchesAndSymbols));
    makeLiveCopy(c.source);
    run("select lc");
    const bool symbol = std::string(c.source) == "starred";
    const size_t before = names(symbol).size();
    host().dialogs().clearShown();
    for (const std::string& text : c.typed) {
      host().dialogs().queueAnswer(ModalAnswer{{{ModalStep::Kind::Type, 4, text}}});
    }
    if (c.dismissed) host().dialogs().queueAnswer(ModalAnswer::dismiss());
    clickItem(host(), palette(), kNewItem);
    EXPECT_EQ(proposals(), c.proposed);
    EXPECT_EQ(alerts(), c.alerts);
    EXPECT_EQ(host().dialogs().pendingAnswers(), 0u);
    if (c.made != nullptr) {
      EXPECT_EQ(names(symbol).back(), c.made);
      EXPECT_EQ(lastStep(), symbol ? "Undo New Symbol" : "Undo New Pattern");
    } else if (c.dismissed) {
      EXPECT_EQ(names(symbol).size(), before) << "nothing made";
    } else {
      // The field holds 63 characters: the swatch is named with what it held.
      EXPECT_EQ(names(symbol).back(), longName.substr(0, 63));
    }
  }
}

TEST_F(NameDialogTest, AnAltClickMakesTheNewSwatchOrSymbolWithoutAsking) {
  for (const char* source : {"striped", "starred"}) {
    SCOPED_TRACE(source);
    run("close; " + std::string(kSwatchesAndSymbols));
    makeLiveCopy(source);
    run("select lc");
    host().dialogs().clearShown();
    clickItem(host(), palette(), kNewItem, ADM_MODIFIER_ALT);
    EXPECT_TRUE(shown().empty()) << "no dialog";
    const bool symbol = std::string(source) == "starred";
    EXPECT_EQ(names(symbol).back(), symbol ? "Star 2" : "Stripes 2");
  }
}

}  // namespace
}  // namespace refhost::testing
