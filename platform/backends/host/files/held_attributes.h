// The stored attribute bits (hidden, system, archive) of host files as the running
// command read or made them, so that it reads and writes each file's bits once.
#pragma once

#include <cstdint>
#include <string>

namespace host {

// Noted only while the command's resolutions are held (path_resolution.h), which
// forgets them all at its end; `hostPath` is the entry's own, no link.
void NoteStoredBits(const std::string& hostPath, uint8_t attributes);
bool KnownStoredBits(const std::string& hostPath, uint8_t& bits);
void ForgetStoredBits(const std::string& hostPath);
void ForgetAllStoredBits();

}  // namespace host
