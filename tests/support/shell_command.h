// Runs a host shell command for test support and returns what it printed.
#pragma once

#include <string>

namespace testsupport {

std::string RunShellCommand(const std::string& command);

}  // namespace testsupport
