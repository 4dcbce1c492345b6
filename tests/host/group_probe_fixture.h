// A started host whose only plug-in is the group probe (tests/fixtures/group_probe), with one
// open document and a shell to drive it. The probe logs the plug-in group messages it gets in
// the preference GroupProbe/Log and answers as its preferences say.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/actions/editing_actions.h"
#include "host/cli/references.h"
#include "host/cli/shell.h"
#include "host/core/host.h"
#include "host/document/documents.h"
#include "host/plugins/plugin_classes.h"
#include "host/plugins/plugin_manager.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {

class GroupProbeFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_NE(host_.plugins().findByName("GroupProbe"), nullptr)
        << "the probe was not found in " GROUP_PROBE_PLUGIN_DIR;
    host_.start();
    shell_ = std::make_unique<Shell>(host_, out_, err_);
    run("new 400 300");
  }
  void TearDown() override {
    EXPECT_TRUE(host_.misuses().empty()) << "unexpected misuse:\n" << host_.misuses().describe();
    expectConsistentDocuments(host_);
  }

  // Runs shell commands, failing the test on the first that fails.
  void run(const std::string& commands) {
    std::istringstream script(Shell::splitCommands(commands));
    ASSERT_TRUE(shell_->runScript(script, "test")) << err_.str();
  }
  // Runs one command that must fail; answers what it said.
  std::string refused(const std::string& command) {
    err_.str("");
    std::istringstream script(Shell::splitCommands(command));
    EXPECT_FALSE(shell_->runScript(script, "test")) << command;
    return err_.str();
  }
  Art& object(const std::string& reference) { return shell_->references().resolve(reference); }

  // Probe art named and labelled `name` holding the labelled objects; the log starts empty.
  Art& probeArt(const std::string& name, const std::vector<std::string>& labels) {
    std::vector<Art*> objects;
    for (const std::string& label : labels) objects.push_back(&object(label));
    const PluginClass* probeClass = host_.pluginClasses().findByName("Group Probe class");
    EXPECT_NE(probeClass, nullptr);
    Art& art = wrapInPluginArt(host_, objects, probeClass->handle);
    renameObject(host_, art, name);
    host_.documents().setLabel(art, name);
    takeLog();
    return art;
  }

  void setReply(const char* key, int32_t reply) {
    host_.preferences().setInteger("GroupProbe", key, reply);
  }
  void setText(const char* key, const std::string& value) {
    host_.preferences().set("GroupProbe", key, value);
  }

  // The messages since the last call, as "P update;P before ...;".
  std::string takeLog() {
    const std::string* text = host_.preferences().text("GroupProbe", "Log");
    std::string log = text != nullptr ? *text : std::string();
    host_.preferences().set("GroupProbe", "Log", "");
    return log;
  }

  Host& host() { return host_; }
  Documents& documents() { return host_.documents(); }

 private:
  Host host_{{GROUP_PROBE_PLUGIN_DIR}};
  std::ostringstream out_, err_;
  std::unique_ptr<Shell> shell_;
};

}  // namespace refhost::testing
