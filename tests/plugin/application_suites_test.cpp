// The application's version, contexts a plug-in pushes for its own code, and the texts of the
// current undo step.
#include "ai_art.h"
#include "ai_context.h"
#include "ai_dictionary.h"
#include "ai_runtime.h"
#include "ai_undo.h"
#include "host/document/documents.h"
#include "host_errors.h"
#include "host_fixture.h"

namespace refhost::testing {
namespace {

// A HostFixture with one helper that fetches a suite's function table by name and version, as a
// plug-in would acquire it.
class ApplicationSuitesTest : public HostFixture {
 protected:
  template <typename Suite>
  const Suite* acquire(const char* name, int32_t version) {
    // The table starts as null, so a call that writes nothing leaves the helper returning null; a
    // failed acquisition is a non-fatal failure tagged with the suite's name.
    const void* table = nullptr;
    EXPECT_EQ(host().suites().acquire(name, version, 0, &table), HOST_NO_ERR) << name;
    return static_cast<const Suite*>(table);
  }
};

TEST_F(ApplicationSuitesTest, TheVersionIsTheOneTheHostWasStartedAs) {
  const auto* runtime = acquire<RuntimeSuite>(RUNTIME_SUITE_NAME, RUNTIME_SUITE_VERSION);
  int32_t version = 0;
  ASSERT_EQ(runtime->getAppMajorVersion(&version), HOST_NO_ERR);
  // The expected major version is fixed at 12, so this test must change with the version the host
  // is started with.
  EXPECT_EQ(version, 12);
}

TEST_F(ApplicationSuitesTest, CallsInsideAContextAreBookedToItsPlugin) {
  const auto* contexts = acquire<ContextSuite>(CONTEXT_SUITE_NAME, CONTEXT_SUITE_VERSION);
  const auto* art = acquire<ArtSuite>(ART_SUITE_NAME, ART_SUITE_VERSION);
  const auto* dictionaries =
      acquire<DictionarySuite>(DICTIONARY_SUITE_NAME, DICTIONARY_SUITE_VERSION);
  // The document is made directly in the host rather than through a suite; layer 0's group is the
  // art whose dictionary is read below.
  Document& document = host().documents().create("Untitled-1");
  const ArtHandle group = document.layers[0]->group->handle;

  AppContextRef outer = 0, inner = 0;
  // Two contexts for the same plug-in are pushed, inner nested inside outer.
  ASSERT_EQ(contexts->pushAppContext(plugin().ref, &outer), HOST_NO_ERR);
  ASSERT_EQ(contexts->pushAppContext(plugin().ref, &inner), HOST_NO_ERR);
  DictionaryRef dictionary = 0;
  ASSERT_EQ(art->getDictionary(group, &dictionary), HOST_NO_ERR);
  // The dictionary reference taken while the contexts are pushed is counted once against the
  // plug-in's ref, so the call is booked to that plug-in; it is released before any pop.
  EXPECT_EQ(host().documents().store().referencesHeld(plugin().ref), 1);
  ASSERT_EQ(dictionaries->release(dictionary), HOST_NO_ERR);

  // Contexts pop innermost first: popping outer while inner is still pushed fails with bad
  // parameter and is the one misuse counted at the end.
  EXPECT_EQ(contexts->popAppContext(outer), HOST_ERR_BAD_PARAMETER) << "not the innermost";
  ASSERT_EQ(contexts->popAppContext(inner), HOST_NO_ERR);
  ASSERT_EQ(contexts->popAppContext(outer), HOST_NO_ERR);
  // Once both pops succeed, no context is left pushed anywhere in the host.
  EXPECT_EQ(host().plugins().contextsPushed(), 0u);
  EXPECT_EQ(host().misuses().take("AI Context Suite.popAppContext"), 1u);
}

TEST_F(ApplicationSuitesTest, UndoTextsWaitForTheStepAndAreCutShort) {
  const auto* undo = acquire<UndoSuite>(UNDO_SUITE_NAME, UNDO_SUITE_VERSION);
  // The texts are only held by the host as pending texts for the coming undo step.
  ASSERT_EQ(undo->setUndoText("Undo Make", "Redo Make"), HOST_NO_ERR);
  EXPECT_EQ(host().pendingUndoTexts().undo, "Undo Make");
  EXPECT_EQ(host().pendingUndoTexts().redo, "Redo Make");
  const std::string longText(300, 'u');
  // A 300-character undo text is still accepted, and the size check below passes only if
  // UNDO_TEXT_MAX is no more than 300.
  ASSERT_EQ(undo->setUndoText(longText.c_str(), "Redo"), HOST_NO_ERR);
  EXPECT_EQ(host().pendingUndoTexts().undo.size(), static_cast<size_t>(UNDO_TEXT_MAX));
  // A null undo text is refused, and it is the single misuse of setUndoText: the overlong text
  // above was cut, not counted as a misuse.
  EXPECT_EQ(undo->setUndoText(nullptr, "Redo"), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(host().misuses().take("AI Undo Suite.setUndoText"), 1u);
}

}  // namespace
}  // namespace refhost::testing
