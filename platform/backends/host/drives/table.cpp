/*
 * Holds the process's one drive table and remembers the current drive by letter, looked up anew on
 * each use. Pointers and references handed out point into the table and end with the next
 * ReplaceDrives.
 */
#include "platform/backends/host/drives/table.h"

#include <fcntl.h>
#include <unistd.h>

#include <vector>

#include "platform/portable/short_names.h"

namespace host {

namespace {

std::vector<Drive> drives;
char currentLetter = 'C';

}  // namespace

Drive* FindDrive(char letter) {
    letter = platform::UpperAscii(letter);
    for (Drive& drive : drives)
        if (drive.letter == letter) return &drive;
    return nullptr;
}

Drive* CurrentDrive() { return FindDrive(currentLetter); }

char CurrentDriveLetter() { return currentLetter; }

// The letter is not checked against the table; CurrentDrive returns nullptr if no drive has it.
void SelectDrive(char letter) { currentLetter = platform::UpperAscii(letter); }

Drive* DriveByNumber(uint8_t number) {
    if (number == 0) return CurrentDrive();
    if (number > 26) return nullptr;
    return FindDrive(static_cast<char>('A' + number - 1));
}

void ReplaceDrives(Drive* list, int count) {
    // The old descriptors are closed before assign overwrites them, or they would leak.
    for (Drive& drive : drives)
        if (drive.rootDescriptor >= 0) ::close(drive.rootDescriptor);
    drives.assign(list, list + count);
    for (Drive& drive : drives) drive.rootDescriptor = ::open(drive.root.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (count > 0) currentLetter = list[0].letter;
}

int DriveCount() { return static_cast<int>(drives.size()); }

Drive& DriveAt(int index) { return drives[static_cast<size_t>(index)]; }

}  // namespace host
