// Test support: the host side of an in-process test. Drives on a fresh temporary
// directory, the console in memory (80 x 25), an empty heap of the interpreter's size,
// echo on, no catalogue; the program's end caught as a ProgramExit.
#pragma once

#include <string>

namespace testsupport {

// Thrown by the exit handler the drives install.
struct ProgramExit {
    int code;
};

// The bytes of the host file `path`; empty when it cannot be read.
std::string ReadWholeFile(const std::string& path);

class HostDrives {
public:
    // Drive C on a fresh temporary directory, current and empty.
    void Start();
    // Forgets the platform's state and removes the directory, read-only entries too.
    void Stop();

    // Host folder behind drive `letter` (created by AddDrive or Start for C).
    std::string DrivePath(char letter = 'C') const;
    // Maps another drive; `options` such as ",label=BACKUP,size=1474560".
    void AddDrive(char letter, const std::string& options = "");
    // Re-applies the drive list, starting in `workingSubdirectory` of drive C.
    void ApplyDrives(const std::string& workingSubdirectory = "");

    // Host file helpers, paths relative to a drive's folder.
    void WriteHostFile(const std::string& relativePath, const std::string& bytes, char drive = 'C');
    std::string ReadHostFile(const std::string& relativePath, char drive = 'C') const;
    bool HostFileExists(const std::string& relativePath, char drive = 'C') const;
    void MakeHostDirectory(const std::string& relativePath, char drive = 'C');

private:
    std::string root_;
    std::string drives_;
};

}  // namespace testsupport
