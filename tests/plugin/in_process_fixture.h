// Reaches the plug-in's internals in this process: the plug-in's code from its static library
// holds the suite table of the running host, and a globals record of its own. The real
// library stays loaded beside it, so the plug-in reference and its resources are the real ones.
#pragma once

#include <cstring>

#include "host/document/documents.h"
#include "host_errors.h"
#include "host_fixture.h"
#include "plugin/globals.h"
#include "plugin/suite_table.h"

namespace refhost::testing {

class InProcessFixture : public HostFixture {
 protected:
  void SetUp() override {
    HostFixture::SetUp();
    // The host calls procedures only of a loaded library: the dialogs the code here shows are
    // booked to the real one.
    ASSERT_EQ(host().plugins().acquireAccess(plugin().ref, &access_), HOST_NO_ERR);
    ASSERT_EQ(morvellan::acquireSuites(host().basicSuite()), HOST_NO_ERR);
    std::memset(&globals_, 0, sizeof globals_);
    morvellan::gGlobals = &globals_;
  }

  void TearDown() override {
    morvellan::releaseSuites(host().basicSuite());
    morvellan::gGlobals = nullptr;
    host().plugins().releaseAccess(access_);
    HostFixture::TearDown();
  }

  morvellan::Globals& globals() { return globals_; }
  Documents& documents() { return host().documents(); }

 private:
  morvellan::Globals globals_;
  AccessRef access_ = 0;
};

}  // namespace refhost::testing
