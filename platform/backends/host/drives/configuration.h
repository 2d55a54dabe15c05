// The drives from their TREL_DRIVES description, and the start drive and directory.
#pragma once

#include <string>

namespace host {

// Drives as TREL_DRIVES gives them; the working directory picks the start drive and
// directory. Empty `drives` makes C: `defaultRoot`, or the working directory when that is
// empty. Returns false with the clear one-line reason in `error`.
bool ConfigureDrives(const std::string& drives, const std::string& workingDirectory,
                     std::string& error, const std::string& defaultRoot = "");

}  // namespace host
