// Test support: drives on temporary directories, the console in memory with scripted
// keys, and the interpreter run in-process, its exit caught.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/short_text.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "tests/support/host_drives.h"

namespace testsupport {

// The folder of the built programs and message files.
std::string BinaryDirectory();
std::string SourceDirectory();

// A drive C on a fresh temporary directory (more drives on request), the console in
// memory (80 x 25), an empty heap of the interpreter's size, echo on, no catalogue.
class DriveFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The drives and host files of HostDrives.
    std::string DrivePath(char letter = 'C') const { return drives_.DrivePath(letter); }
    void AddDrive(char letter, const std::string& options = "") { drives_.AddDrive(letter, options); }
    void ApplyDrives(const std::string& workingSubdirectory = "") { drives_.ApplyDrives(workingSubdirectory); }
    void WriteHostFile(const std::string& relativePath, const std::string& bytes, char drive = 'C') {
        drives_.WriteHostFile(relativePath, bytes, drive);
    }
    std::string ReadHostFile(const std::string& relativePath, char drive = 'C') const {
        return drives_.ReadHostFile(relativePath, drive);
    }
    bool HostFileExists(const std::string& relativePath, char drive = 'C') const {
        return drives_.HostFileExists(relativePath, drive);
    }
    void MakeHostDirectory(const std::string& relativePath, char drive = 'C') {
        drives_.MakeHostDirectory(relativePath, drive);
    }
    // Copies the built english.msg onto drive C.
    void InstallEnglishMessages();
    // Loads the built english.msg into the catalogue.
    void LoadEnglishCatalogue();

    // Runs one line through RunCommandLine with `keys` queued. Returns the exit code
    // when the line ended the program, -1 otherwise.
    int RunLine(const std::string& line, const std::string& keys = "");
    // Runs the whole interpreter with `keys` typed; returns its exit code.
    int RunInterpreterWithKeys(const std::string& keys);

    std::string Row(uint8_t row) const { return host::RowText(row); }
    std::string Screen() const { return host::ScreenText(); }
    host::Cell Cell(uint8_t column, uint8_t row) const { return host::CellAt(column, row); }
    // Foreground colour of a cell.
    uint8_t Colour(uint8_t column, uint8_t row) const { return host::CellAt(column, row).attribute & 15; }

private:
    HostDrives drives_;
};

}  // namespace testsupport
