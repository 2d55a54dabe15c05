// The console in memory with the program's exit turned into an exception, for the
// console's own tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/api/console.h"
#include "platform/backends/host/console/terminal_handoff.h"
#include "platform/backends/host/testing/test_hooks.h"

namespace consoletest {

struct ProgramEnded {
    int code;
};

class MemoryConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        host::SetExitHandler([](int code) { throw ProgramEnded{code}; });
        host::StartMemoryConsole(80, 25);
    }
    void TearDown() override { host::SetExitHandler(nullptr); }

    // Runs `action`; the exit code when it ended the program, -1 otherwise.
    template <typename Action>
    int ExitCodeOf(Action action) {
        try {
            action();
        } catch (const ProgramEnded& ended) {
            return ended.code;
        }
        return -1;
    }

    static void Write(const std::string& bytes) {
        platform::WriteText(TextView(bytes.data(), static_cast<uint8_t>(bytes.size())));
    }
    static uint8_t Attribute(uint8_t column, uint8_t row) { return host::CellAt(column, row).attribute; }
};

}  // namespace consoletest
