// A started host with the palette probe plug-in alone (see tests/fixtures/palette_probe), which
// reports what its procedures see into the fixture's state, and the ADM suites a test calls the
// way a plug-in does (booked to the host itself). A misuse the test did not take from the log
// fails it.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "adm_dialog.h"
#include "adm_dialog_group.h"
#include "adm_drawer.h"
#include "adm_icon.h"
#include "adm_item.h"
#include "adm_list.h"
#include "adm_tracker.h"
#include "ai_draw_art.h"
#include "host/core/host.h"
#include "host/plugins/plugin_manager.h"
#include "host/ui/dialog_manager.h"
#include "host/ui/palette_actions.h"
#include "host_errors.h"
#include "palette_probe.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {

// A colour of the kind, with nothing else set but its pattern.
inline HostColor colorOfKind(int32_t kind, PatternHandle pattern = 0) {
  HostColor color{};
  color.kind = kind;
  color.pattern = pattern;
  return color;
}

class PaletteFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = std::make_unique<Host>(Host::Options{PALETTE_PROBE_PLUGIN_DIR});
    plugin_ = host_->plugins().findByName("PaletteProbe");
    ASSERT_NE(plugin_, nullptr) << "no probe plug-in in " PALETTE_PROBE_PLUGIN_DIR;
    host_->start();
    ASSERT_EQ(send(PROBE_ATTACH), HOST_NO_ERR);
  }
  void TearDown() override {
    if (host_) {
      EXPECT_TRUE(host_->misuses().empty()) << "unexpected misuse:\n"
                                            << host_->misuses().describe();
      expectConsistentDocuments(*host_);
    }
    host_.reset();
  }

  HostErr send(const char* selector) {
    ProbeMessage message{};
    message.state = &state_;
    return host_->plugins().send(*plugin_, PROBE_CALLER, selector, &message);
  }

  // Has the plug-in create its palette, and answers it.
  Dialog& createPalette() {
    EXPECT_EQ(send(PROBE_CREATE), HOST_NO_ERR);
    Dialog* dialog = host_->dialogs().dialog(state_.dialog);
    EXPECT_NE(dialog, nullptr);
    return *dialog;
  }
  Dialog& createShownPalette() {
    Dialog& palette = createPalette();
    showPalette(*host_, palette);
    clearLog();
    return palette;
  }

  // The plug-in's log, one event a line.
  std::vector<std::string> log() const {
    std::vector<std::string> lines;
    std::istringstream in(state_.log);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  void clearLog() { state_.log[0] = '\0'; }

  template <typename Suite>
  const Suite* acquire(const char* name, int32_t version) {
    const void* table = nullptr;
    EXPECT_EQ(host_->suites().acquire(name, version, 0, &table), HOST_NO_ERR) << name;
    return static_cast<const Suite*>(table);
  }
  const AdmDialogSuite& dialogSuite() {
    return *acquire<AdmDialogSuite>(ADM_DIALOG_SUITE_NAME, ADM_DIALOG_SUITE_VERSION);
  }
  const AdmItemSuite& itemSuite() {
    return *acquire<AdmItemSuite>(ADM_ITEM_SUITE_NAME, ADM_ITEM_SUITE_VERSION);
  }

  Host& host() { return *host_; }
  DialogManager& dialogs() { return host_->dialogs(); }
  Plugin& plugin() { return *plugin_; }
  ProbeState& state() { return state_; }

 private:
  ProbeState state_{};  // outlives the host, which may still call the plug-in as it goes
  std::unique_ptr<Host> host_;
  Plugin* plugin_ = nullptr;
};

}  // namespace refhost::testing
