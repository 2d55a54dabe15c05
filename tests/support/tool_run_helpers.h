// Runs a built program (catdump, catmake, setupgo) as its own process on a drive C of
// the test's temporary folder, and builds message-file records for the tests.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ToolRun {
    int exitCode = -1;
    std::string output;  // standard output
    std::string errors;  // standard error
};

// Starts `program` (a file in the build folder) with `arguments`, with TREL_DRIVES set
// to C=`driveC` (unset when `driveC` is empty) and `workingDirectory` (a host folder
// inside it) as its working folder.
ToolRun RunBuiltProgram(const std::string& program, const std::vector<std::string>& arguments,
                        const std::string& driveC, const std::string& workingDirectory);

// One 256-byte record: the length byte, `text`, and `filler` in the rest.
std::string MessageRecordBytes(const std::string& text, char filler = '\0');

}  // namespace testsupport
