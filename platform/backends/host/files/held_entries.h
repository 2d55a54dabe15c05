// What the running command learnt of host files: their status as its listing read it
// and their stored attribute bits (hidden, system, archive) as it read or made them,
// so that it reads each once.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>

namespace host {

// Noted only while the command's resolutions are held (path_resolution.h), which
// forgets them all at its end. `hostPath` is the entry's own path in its folder.
void NoteEntryStatus(const std::string& hostPath, const struct stat& info, bool link);
bool KnownEntryStatus(const std::string& hostPath, struct stat& info, bool& link);
// About to note `count` more entries (a folder's listing): the room is made at once.
void ExpectEntries(size_t count);
// Once the command changes the file (opened for writing, its attributes set).
void ForgetEntryStatus(const std::string& hostPath);

// Bits of no link only.
void NoteStoredBits(const std::string& hostPath, uint8_t attributes);
bool KnownStoredBits(const std::string& hostPath, uint8_t& bits);
void ForgetStoredBits(const std::string& hostPath);

// The entry gone or changed every way.
void ForgetEntry(const std::string& hostPath);
void ForgetAllEntries();

}  // namespace host
