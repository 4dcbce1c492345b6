// A started host whose only plug-in is the menu probe (tests/fixtures/menu_probe), with one open
// document. The probe logs the menu messages it gets in the preference MenuProbe/Log.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ai_menu.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_manager.h"
#include "host_errors.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {

class MenuProbeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    probe_ = host_.plugins().findByName("MenuProbe");
    ASSERT_NE(probe_, nullptr) << "the probe was not found in " MENU_PROBE_PLUGIN_DIR;
    host_.start();
    ASSERT_FALSE(probe_->startupFailed);
    {
      // As the user makes it: plug-ins hear of the new document's selection at once, and the
      // tests start listening after that.
      Host::Operation making(host_, "New");
      host_.documents().create("Untitled-1");
    }
    takeLog();
  }
  void TearDown() override {
    EXPECT_TRUE(host_.misuses().empty()) << "unexpected misuse:\n" << host_.misuses().describe();
    expectConsistentDocuments(host_);
  }

  // The menu messages since the last call, as "update Draw;go Draw;".
  std::string takeLog() {
    const std::string* text = host_.preferences().text("MenuProbe", "Log");
    std::string log = text != nullptr ? *text : std::string();
    host_.preferences().set("MenuProbe", "Log", "");
    return log;
  }

  const MenuSuite& menuSuite() {
    const void* table = nullptr;
    EXPECT_EQ(host_.suites().acquire(MENU_SUITE_NAME, MENU_SUITE_VERSION, 0, &table), HOST_NO_ERR);
    return *static_cast<const MenuSuite*>(table);
  }

  Host& host() { return host_; }
  Plugin& probe() { return *probe_; }

 private:
  Host host_{{MENU_PROBE_PLUGIN_DIR}};
  Plugin* probe_ = nullptr;
};

}  // namespace refhost::testing
