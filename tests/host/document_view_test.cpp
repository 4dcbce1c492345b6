// The view of the current document: centred on a new document's page, moved by the view suite
// and the shell, and refusing points that are not finite.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>

#include "ai_document.h"
#include "host/cli/shell.h"
#include "suite_fixture.h"
#include "tests/common/host_values.h"

namespace refhost::testing {
namespace {

using DocumentViewTest = SuiteFixture;

TEST_F(DocumentViewTest, TheViewStartsOnThePageCentreAndMovesWhereItIsSent) {
  // Acquires the view suite from the fixture. The fixture's current document starts with the page
  // centre as its view centre.
  const auto* view =
      acquire<DocumentViewSuite>(DOCUMENT_VIEW_SUITE_NAME, DOCUMENT_VIEW_SUITE_VERSION);
  HostPoint centre{};
  ASSERT_EQ(view->getDocumentViewCenter(&centre), HOST_NO_ERR);
  // Half of each page dimension; the export tests show a default page of 612 by 792. The shell
  // test below shows the same rule with new 200 100 centred at 100,50.
  EXPECT_EQ(centre, (HostPoint{306, 396}));
  const HostPoint elsewhere{-20.5f, 1000};
  ASSERT_EQ(view->setDocumentViewCenter(&elsewhere), HOST_NO_ERR);
  ASSERT_EQ(view->getDocumentViewCenter(&centre), HOST_NO_ERR);
  EXPECT_EQ(centre, elsewhere);

  // An infinite coordinate and a null point are both refused, and the stored centre stays at the
  // last accepted value.
  const HostPoint nowhere{std::numeric_limits<HostReal>::infinity(), 0};
  EXPECT_EQ(view->setDocumentViewCenter(&nowhere), HOST_ERR_BAD_PARAMETER);
  EXPECT_EQ(view->setDocumentViewCenter(nullptr), HOST_ERR_BAD_PARAMETER);
  // take reads the misuse count recorded under the suite name and function name.
  EXPECT_EQ(host().misuses().take("AI Document View Suite.setDocumentViewCenter"), 1u);
  EXPECT_EQ(document().viewCenter, elsewhere);

  documents().close(document());
  // With no document open, there is no view centre to read.
  EXPECT_EQ(view->getDocumentViewCenter(&centre), HOST_ERR_BAD_PARAMETER);
}

TEST_F(DocumentViewTest, ANewPageOfTheShellIsCentredInTheView) {
  std::ostringstream out, err;
  Shell shell(host(), out, err);
  // The shell's new command takes a width and a height. A new document's view centre is half of
  // each.
  ASSERT_TRUE(shell.runLine("new 200 100")) << err.str();
  EXPECT_EQ(documents().current()->viewCenter, (HostPoint{100, 50}));
  ASSERT_TRUE(shell.runLine("view 12 -7.5")) << err.str();
  EXPECT_EQ(documents().current()->viewCenter, (HostPoint{12, -7.5f}));
  // view needs both coordinates, so a line with one is refused.
  EXPECT_FALSE(shell.runLine("view 12"));
}

}  // namespace
}  // namespace refhost::testing
