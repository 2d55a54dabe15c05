// Test support for the listing and deletion commands: drive C with the English
// catalogue loaded and nothing else on it, host-side dates and DOS attributes, and
// cell-by-cell checks of a screen row.
#pragma once

#include <cstdint>
#include <string>

#include "catalogue/message_numbers.h"
#include "tests/support/drive_fixture.h"

namespace testsupport {

class FileCommandFixture : public DriveFixture {
protected:
    // Loads the catalogue, then removes the message file from drive C again.
    void SetUp() override;

    std::string HostPath(const std::string& relativePath, char drive = 'C') const;
    // Modification time in local time.
    void SetFileTime(const std::string& relativePath, int year, int month, int day, int hour,
                     int minute, char drive = 'C');
    // The attribute byte in user.DOSATTRIB (hidden, system, archive).
    void SetDosAttributes(const std::string& relativePath, uint8_t attributes, char drive = 'C');
    void MakeReadOnly(const std::string& relativePath, char drive = 'C');
    // A sparse file of `size` bytes.
    void WriteSparseFile(const std::string& relativePath, uint64_t size, char drive = 'C');

    std::string Message(int16_t number, const std::string& argument = "") const;

    // The characters of `length` cells from `column` on.
    std::string Cells(uint8_t column, uint8_t row, uint8_t length) const;
    // `text` at `column` of `row`, every cell in foreground `colour`.
    ::testing::AssertionResult ShowsAt(uint8_t column, uint8_t row, const std::string& text,
                                       uint8_t colour) const;
    // The first row whose text starts with `prefix`, 0 when none does.
    uint8_t RowStartingWith(const std::string& prefix) const;
};

// `text` right-aligned in a field of `width` blanks.
std::string RightAligned(const std::string& text, size_t width);

}  // namespace testsupport
