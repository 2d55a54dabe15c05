// A drive C on a temporary folder for tests that run the built tools as processes.
#pragma once

#include <string>
#include <vector>

#include "tests/support/drive_fixture.h"
#include "tests/support/tool_run_helpers.h"

namespace testsupport {

class ToolTest : public DriveFixture {
protected:
    // Runs `program` with C: on the drive folder, started in `subdirectory` of it.
    ToolRun Run(const std::string& program, const std::vector<std::string>& arguments,
                const std::string& subdirectory = "") {
        std::string working = DrivePath('C');
        if (!subdirectory.empty()) working += "/" + subdirectory;
        return RunBuiltProgram(program, arguments, DrivePath('C'), working);
    }

    // Standard output split into lines, line ends removed.
    static std::vector<std::string> Lines(const std::string& output) {
        std::vector<std::string> lines;
        std::string line;
        for (char c : output) {
            if (c == '\n') {
                lines.push_back(line);
                line.clear();
            } else if (c != '\r') {
                line += c;
            }
        }
        if (!line.empty()) lines.push_back(line);
        return lines;
    }

    // The banner of `tool` ("CATDUMP 1.0" with a credit on the same line), then `rest`.
    static void ExpectOutput(const ToolRun& run, const std::string& tool, const std::vector<std::string>& rest) {
        std::vector<std::string> lines = Lines(run.output);
        ASSERT_FALSE(lines.empty()) << run.errors;
        EXPECT_EQ(lines[0].rfind(tool + " 1.0", 0), 0u) << lines[0];
        EXPECT_GT(lines[0].size(), tool.size() + 4) << "a credit follows the version";
        EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), rest) << run.errors;
    }
};

}  // namespace testsupport
