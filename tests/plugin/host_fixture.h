// A started reference host with the real plug-in library loaded from the build's plug-in
// folder, and small helpers to talk to it as the application does.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "host/core/block_allocator.h"
#include "host/core/host.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/dialog_manager.h"
#include "host_errors.h"
#include "plugin/globals.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {

// The plug-in's globals record in host memory, while the plug-in is started.
inline const morvellan::Globals* globalsOf(Host& host, const Plugin& plugin) {
  for (const auto& block : host.blocks().live()) {
    if (block.owner == plugin.ref && block.name == "globals") {
      return static_cast<const morvellan::Globals*>(block.address);
    }
  }
  return nullptr;
}

class HostFixture : public ::testing::Test {
 protected:
  void SetUp() override { resetHost({}); }

  // The application as it runs on another machine: its version and main screen.
  struct Machine {
    int32_t appVersion = 12;
    int32_t screenWidth = 1920;
    int32_t screenHeight = 1080;
  };
  // Replaces the host by a fresh one, not started, on that machine, drawing its handles from
  // that space.
  void resetHost(const Machine& machine, HandleSpace::Options handles = {}) {
    plugin_ = nullptr;
    host_.reset();
    host_ =
        std::make_unique<Host>(Host::Options{MORVELLAN_PLUGIN_DIR, machine.appVersion,
                                             machine.screenWidth, machine.screenHeight, handles});
    plugin_ = host_->plugins().findByName("Morvellan");
    ASSERT_NE(plugin_, nullptr) << "the plug-in library was not found in " MORVELLAN_PLUGIN_DIR;
  }
  // A call the plug-in got wrong fails the test, unless the test took it from the log.
  void TearDown() override {
    if (host_) {
      EXPECT_TRUE(host_->misuses().empty()) << "unexpected misuse of the host:\n"
                                            << host_->misuses().describe();
      expectConsistentDocuments(*host_);
    }
    host_.reset();
  }

  Host& host() { return *host_; }
  Plugin& plugin() { return *plugin_; }

  // Starts the application with the palette's creation refused, so that no palette holds the
  // suites and every message acquires and releases the whole table by itself.
  void startWithoutPalette() {
    host_->faults().failCall("ADM Dialog Suite", "create", 1, HOST_ERR_OUT_OF_MEMORY);
    host_->start();
    host_->faults().clear();
  }

  // A message the plug-in has no handler for: it answers 0 after one round of suites.
  HostErr sendUnhandled() { return send("Test Caller", "Test Selector"); }

  // Sends a message with nothing but the basic record.
  HostErr send(const char* caller, const char* selector) {
    HostMessage message{};
    return host_->plugins().send(*plugin_, caller, selector, &message);
  }

  const std::vector<ShownDialog>& shown() { return host_->dialogs().shown(); }

  const morvellan::Globals& pluginGlobals() {
    const morvellan::Globals* found = globalsOf(*host_, *plugin_);
    EXPECT_NE(found, nullptr) << "the plug-in has not started";
    static const morvellan::Globals none{};
    return found != nullptr ? *found : none;
  }

 private:
  std::unique_ptr<Host> host_;
  Plugin* plugin_ = nullptr;
};

}  // namespace refhost::testing
