// What the user sees when a message fails: the error dialog with the message for the code and
// the code itself, or nothing at all for the codes that stay silent. Failures are made with the
// host's fault injection on the last suite the plug-in acquires, so that the dialog suites are
// in hand when the failure is reported.
#include "host_errors.h"
#include "host_fixture.h"

namespace refhost::testing {
namespace {

constexpr int kLastSuite = 45;
constexpr const char* kMemory =
    "The plug-in cannot complete because there isn't enough memory (RAM) available.";
constexpr const char* kUnknown = "The plug-in cannot complete because of an unknown error.";

class ErrorReportTest : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    startWithoutPalette();
  }

  // Sends a message whose suite acquisition fails with code.
  HostErr failWith(HostErr code) {
    host().faults().failCall(BASIC_SUITE_NAME, "acquireSuite", kLastSuite, code);
    const HostErr result = sendUnhandled();
    host().faults().clear();
    return result;
  }
};

TEST_F(ErrorReportTest, ShowsTheMessageAndCodeOfEachKnownCode) {
  const struct {
    HostErr code;
    const char* message;
    const char* codeText;
  } cases[] = {
      {HOST_ERR_LAYER_LOCKED, "The plug-in cannot complete because a layer is locked or invisible.",
       "NESS"},
      {HOST_ERR_MEMORY_FULL, kMemory, "-108"},
      {HOST_ERR_NOT_ENOUGH_MEMORY, kMemory, "271"},
      {HOST_ERR_OUT_OF_MEMORY, kMemory, "!MEM"},
      {HOST_ERR_RECURSIVE_SYMBOL,
       "A symbol definition cannot contain instance(s) of the same symbol.", "@in@"},
      {HOST_ERR_BAD_SELECTION, "The selection is not valid for this plug-in.", "!sel"},
      // Codes the list does not name fall to its last message.
      {HOST_ERR_BAD_PARAMETER, kUnknown, "PARM"},
      {HOST_ERR_NO_MENU_GROUP, kUnknown, ">MIT"},
      {5, kUnknown, "5"},
      {-65536, kUnknown, "-65536"},
      {65535, kUnknown, "65535"},
      // Same low 16 bits as -108, but another number: not the memory message.
      {65428, kUnknown, "65428"},
  };
  for (const auto& c : cases) {
    host().dialogs().clearShown();
    host().dialogs().queueAnswer(ModalAnswer::click(1));
    EXPECT_EQ(failWith(c.code), c.code);
    ASSERT_EQ(shown().size(), 1u) << c.codeText;
    const ShownDialog& dialog = shown()[0];
    EXPECT_EQ(dialog.name, "Error Dialog");
    EXPECT_EQ(dialog.resourceId, 16080);
    EXPECT_EQ(dialog.caption, "Morvellan Error");
    EXPECT_EQ(dialog.textOf(1), "OK");
    EXPECT_EQ(dialog.textOf(2), c.message) << c.codeText;
    EXPECT_EQ(dialog.textOf(3), c.codeText);
    EXPECT_EQ(dialog.result, 1) << "OK closes the dialog";
    EXPECT_TRUE(dialog.problems.empty());
  }
  EXPECT_EQ(host().suites().heldCount(plugin().ref), 0);
}

TEST_F(ErrorReportTest, ErrorDialogCarriesTheWarningIconAndClosesOnEnter) {
  EXPECT_EQ(failWith(HOST_ERR_LAYER_LOCKED), HOST_ERR_LAYER_LOCKED);  // nothing queued
  ASSERT_EQ(shown().size(), 1u);
  const ShownDialog& dialog = shown()[0];
  EXPECT_FALSE(dialog.answeredByQueue);
  EXPECT_EQ(dialog.result, 1);
  bool hasIcon = false;
  for (const auto& item : dialog.items) hasIcon |= item.pictureId == 32515;
  EXPECT_TRUE(hasIcon);
}

TEST_F(ErrorReportTest, SilentCodesComeBackWithoutADialog) {
  for (HostErr code : {HostErr{1}, HOST_ERR_STOP, HOST_ERR_REFUSED, HOST_ERR_SUITE_NOT_FOUND,
                       HOST_REPLY_AFTER, HOST_ERR_MOOT, HOST_REPLY_VALID}) {
    EXPECT_EQ(failWith(code), code);
  }
  EXPECT_TRUE(shown().empty());
  EXPECT_EQ(host().suites().heldCount(plugin().ref), 0);
}

TEST_F(ErrorReportTest, NoDialogWithoutTheDialogSuites) {
  // The first suite fails: nothing is acquired, so nothing can be shown.
  host().faults().failCall(BASIC_SUITE_NAME, "acquireSuite", 1, HOST_ERR_LAYER_LOCKED);
  EXPECT_EQ(sendUnhandled(), HOST_ERR_LAYER_LOCKED);
  EXPECT_TRUE(shown().empty());
}

TEST_F(ErrorReportTest, UnreadableStringListShowsNothing) {
  host().faults().failFrom("ADM Basic Suite", "getIndexString", 3, HOST_ERR_NO_RESOURCE);
  EXPECT_EQ(failWith(HOST_ERR_BAD_PARAMETER), HOST_ERR_BAD_PARAMETER);
  EXPECT_TRUE(shown().empty());
}

}  // namespace
}  // namespace refhost::testing
