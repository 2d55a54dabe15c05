// The fixture of the contract tests: a fresh backend for each test, reached through
// the platform API and the backend seam only.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/contract/backend_seam.h"
#include "tests/support/dos_test_helpers.h"

namespace contract {

class ContractTest : public ::testing::Test {
protected:
    void SetUp() override { backend_ = StartBackend(); }
    void TearDown() override { backend_.reset(); }

    Backend& Seam() { return *backend_; }

private:
    std::unique_ptr<Backend> backend_;
};

}  // namespace contract
