// A started reference host with the real plug-in library loaded from the build's plug-in
// folder, and small helpers to talk to it as the application does.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/core/host.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/dialog_manager.h"

namespace refhost::testing {

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<Host>(Host::Options{MORVELLAN_PLUGIN_DIR});
    plugin_ = host_->plugins().findByName("Morvellan");
    ASSERT_NE(plugin_, nullptr) << "the plug-in library was not found in " MORVELLAN_PLUGIN_DIR;
  }
  // A call the plug-in got wrong fails the test, unless the test took it from the log.
  void TearDown() override {
    if (host_) {
      EXPECT_TRUE(host_->misuses().empty()) << "unexpected misuse of the host:\n"
                                            << host_->misuses().describe();
    }
    host_.reset();
  }

  Host& host() { return *host_; }
  Plugin& plugin() { return *plugin_; }

  // Sends a message with nothing but the basic record.
  HostErr send(const char* caller, const char* selector) {
    HostMessage message{};
    return host_->plugins().send(*plugin_, caller, selector, &message);
  }

  const std::vector<ShownDialog>& shown() { return host_->dialogs().shown(); }

 private:
  std::unique_ptr<Host> host_;
  Plugin* plugin_ = nullptr;
};

}  // namespace refhost::testing
