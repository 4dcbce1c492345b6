// The small conversions behind error reporting, and reporting from a palette procedure, which
// has a dialog but no message.
#include "adm_dialog.h"
#include "in_process_fixture.h"
#include "plugin/counted_string.h"
#include "plugin/error_report.h"

namespace refhost::testing {
namespace {

using namespace morvellan;

// Texts of 0, 4 and 255 characters, the last being the longest a one-byte count can hold, survive
// the trip to counted form and back. A 256-character text gives `nullptr` and stays unchanged.
TEST(CountedStringTest, RoundTripsAndRefusesLongTexts) {
  for (const std::string& text : {std::string(), std::string("Make"), std::string(255, 'x')}) {
    // A writable copy with its own terminating NUL, since `toCountedString` takes a NUL-terminated
    // buffer.
    std::vector<char> buffer(text.begin(), text.end());
    buffer.push_back('\0');
    unsigned char* counted = toCountedString(buffer.data());
    ASSERT_NE(counted, nullptr) << text.size();
    EXPECT_EQ(counted[0], text.size());
    EXPECT_EQ(std::string(reinterpret_cast<char*>(counted + 1), counted[0]), text);
    EXPECT_EQ(std::string(fromCountedString(counted)), text);
  }
  std::string tooLong(256, 'y');
  EXPECT_EQ(toCountedString(tooLong.data()), nullptr);
  EXPECT_EQ(tooLong, std::string(256, 'y')) << "a refused text is left as it was";
}

// `textFromCode` writes a count of 4 and then the four characters, and `codeFromText` reverses it.
// A text shorter than 4 is padded with zero bytes, so {2, 'A', 'B'} gives the code of 'A', 'B', 0,
// 0.
TEST(CodeTextTest, FourCharacterCodesBothWays) {
  unsigned char text[5];
  textFromCode(HOST_ERR_LAYER_LOCKED, text);
  EXPECT_EQ(text[0], 4);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(text + 1), 4), "NESS");
  EXPECT_EQ(codeFromText(text), HOST_ERR_LAYER_LOCKED);
  const unsigned char shortText[] = {2, 'A', 'B'};
  EXPECT_EQ(codeFromText(shortText), HOST_FOURCC('A', 'B', 0, 0));
}

// `modal` runs `init` synchronously with the new dialog. The callback is a bare function pointer,
// so the code going in and the result coming out pass through the static members `code_` and
// `result_`.
class PaletteErrorTest : public InProcessFixture {
 protected:
  // Runs reportPaletteError from inside a dialog of the plug-in, as a palette procedure would.
  HostErr reportFromDialog(HostErr code) {
    code_ = code;
    // -1 marks a run in which `init` was never called.
    result_ = -1;
    int32_t itemHit = 0;
    suite::admDialog->modal(plugin().ref, "Palette Stand-in", 16050, ADM_MODAL_STYLE,
                            &PaletteErrorTest::init, nullptr, 0, &itemHit);
    return result_;
  }

 private:
  static HostErr HOST_API init(DialogRef dialog) {
    result_ = reportPaletteError(dialog, code_);
    return HOST_NO_ERR;
  }
  static inline HostErr code_ = 0;
  static inline HostErr result_ = 0;
};

TEST_F(PaletteErrorTest, ReportsThroughTheDialogsPlugin) {
  EXPECT_EQ(reportFromDialog(HOST_ERR_LAYER_LOCKED), HOST_NO_ERR);
  ASSERT_EQ(shown().size(), 2u);  // the error dialog, then the stand-in it was shown from
  EXPECT_EQ(shown()[0].name, "Error Dialog");
  EXPECT_EQ(shown()[0].textOf(3), "NESS");
  EXPECT_EQ(shown()[0].plugin, "Morvellan");
}

TEST_F(PaletteErrorTest, QuietCodesShowNothing) {
  for (HostErr code : {HOST_NO_ERR, HOST_ERR_SUITE_NOT_FOUND, HostErr{1}}) {
    host().dialogs().clearShown();
    EXPECT_EQ(reportFromDialog(code), HOST_NO_ERR);
    EXPECT_EQ(shown().size(), 1u) << "only the stand-in";
  }
}

// Without a message record there is nothing to report through, so the setup failure becomes the
// answer.
TEST_F(PaletteErrorTest, AnswersTheFailureToSetUpTheMessage) {
  host().faults().failCall("SP Interface Suite", "setupMessageData", 1, HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(reportFromDialog(HOST_ERR_LAYER_LOCKED), HOST_ERR_OUT_OF_MEMORY);
  EXPECT_EQ(shown().size(), 1u) << "no error dialog without a message record";
}

// `showAlert` records an entry of kind Alert whose text item 2 holds the given message.
TEST_F(PaletteErrorTest, AlertsAreRecordedWithTheirText) {
  showAlert("Patterns cannot contain anything painted with a pattern.");
  ASSERT_EQ(shown().size(), 1u);
  EXPECT_EQ(shown()[0].kind, ShownDialog::Kind::Alert);
  EXPECT_EQ(shown()[0].textOf(2), "Patterns cannot contain anything painted with a pattern.");
}

}  // namespace
}  // namespace refhost::testing
