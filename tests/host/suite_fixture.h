// A host without plug-ins and with one open document, whose suites a test calls the way a
// plug-in does (booked to the host itself). A misuse the test did not take from the log fails
// it, as it fails a plug-in's test.
#pragma once

#include <gtest/gtest.h>

#include "host/core/host.h"
#include "host/document/documents.h"
#include "host_errors.h"
#include "tests/fixtures/document_consistency.h"

namespace refhost::testing {

class SuiteFixture : public ::testing::Test {
 protected:
  void SetUp() override { document_ = &host_.documents().create("Untitled-1"); }
  void TearDown() override {
    EXPECT_TRUE(host_.misuses().empty()) << "unexpected misuse:\n" << host_.misuses().describe();
    expectConsistentDocuments(host_);
  }

  template <typename Suite>
  const Suite* acquire(const char* name, int32_t version) {
    const void* table = nullptr;
    EXPECT_EQ(host_.suites().acquire(name, version, 0, &table), HOST_NO_ERR) << name;
    return static_cast<const Suite*>(table);
  }

  Host& host() { return host_; }
  Documents& documents() { return host_.documents(); }
  Document& document() { return *document_; }
  Art& layerGroup() { return *document_->layers[0]->group; }

 private:
  Host host_{{}};
  Document* document_ = nullptr;
};

}  // namespace refhost::testing
