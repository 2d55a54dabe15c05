/*
 * Gathers a shell command's standard output through popen until end of file; a pipe that cannot be
 * opened gives an empty string.
 */
#include "tests/support/shell_command.h"

#include <cstdio>

namespace testsupport {

std::string RunShellCommand(const std::string& command) {
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return "";
    std::string output;
    char buffer[4096];
    while (size_t count = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, count);
    pclose(pipe);
    return output;
}

}  // namespace testsupport
