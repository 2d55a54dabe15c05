/*
 * Prepares files directly on the host behind a drive letter and reads results back from the
 * console in memory, so commands are tested from both sides without using one command to check
 * another. SetUp has to run first, because Message takes its texts from the catalogue loaded
 * there. A failed ASSERT in a helper marks the test as failed but returns only from that helper.
 */
#include "tests/support/dir_del_helpers.h"

#include <sys/stat.h>
#include <sys/xattr.h>
#include <utime.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "catalogue/catalogue.h"

namespace testsupport {

void FileCommandFixture::SetUp() {
    DriveFixture::SetUp();
    LoadEnglishCatalogue();
    // Done after the load, so that listings and file counts on drive C do not include the message
    // file.
    std::filesystem::remove(HostPath("english.msg"));
}

std::string FileCommandFixture::HostPath(const std::string& relativePath, char drive) const {
    return DrivePath(drive) + "/" + relativePath;
}

void FileCommandFixture::SetFileTime(const std::string& relativePath, int year, int month, int day,
                                     int hour, int minute, char drive) {
    std::tm local{};
    // std::tm counts years from 1900 and months from 0: March 1995 is stored as 95 and 2.
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    // Lets mktime find out whether daylight saving applies on that date; a fixed 0 would put
    // summer times an hour off where it is in use.
    local.tm_isdst = -1;
    utimbuf times{};
    times.actime = times.modtime = std::mktime(&local);
    ASSERT_EQ(utime(HostPath(relativePath, drive).c_str(), &times), 0) << relativePath;
}

void FileCommandFixture::SetDosAttributes(const std::string& relativePath, uint8_t attributes,
                                          char drive) {
    char value[8];
    // A byte always gives four characters, for example 2 gives "0x02". Exactly these four are
    // stored, without the terminating zero.
    std::snprintf(value, sizeof value, "0x%02x", attributes);
    ASSERT_EQ(setxattr(HostPath(relativePath, drive).c_str(), "user.DOSATTRIB", value, 4, 0), 0)
        << relativePath;
}

void FileCommandFixture::MakeReadOnly(const std::string& relativePath, char drive) {
    ASSERT_EQ(chmod(HostPath(relativePath, drive).c_str(), 0444), 0) << relativePath;
}

void FileCommandFixture::WriteSparseFile(const std::string& relativePath, uint64_t size, char drive) {
    WriteHostFile(relativePath, "", drive);
    // Growing the empty file writes no data: the new range reads as zeros, and on file systems
    // with holes even a huge size takes almost no space.
    std::filesystem::resize_file(HostPath(relativePath, drive), size);
}

std::string FileCommandFixture::Message(int16_t number, const std::string& argument) const {
    // The length is passed in one byte, so `argument` must not exceed 255 characters.
    Text255 text = GetMessage(number, TextView(argument.data(), static_cast<uint8_t>(argument.size())));
    return std::string(text.Data(), text.Length());
}

std::string FileCommandFixture::Cells(uint8_t column, uint8_t row, uint8_t length) const {
    // Built cell by cell, so trailing blanks are kept and padded columns can be compared exactly.
    std::string text;
    for (uint8_t i = 0; i < length; ++i)
        text += static_cast<char>(Cell(static_cast<uint8_t>(column + i), row).character);
    return text;
}

::testing::AssertionResult FileCommandFixture::ShowsAt(uint8_t column, uint8_t row,
                                                       const std::string& text, uint8_t colour) const {
    // Text is compared before colour, so a wrong text is reported whole, and a colour failure
    // names the first wrong cell of a text that did match.
    std::string shown = Cells(column, row, static_cast<uint8_t>(text.size()));
    if (shown != text)
        return ::testing::AssertionFailure()
               << "row " << int(row) << " column " << int(column) << " shows \"" << shown
               << "\", expected \"" << text << "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        uint8_t shownColour = Colour(static_cast<uint8_t>(column + i), row);
        if (shownColour != colour)
            return ::testing::AssertionFailure()
                   << "row " << int(row) << " column " << column + i << " has colour "
                   << int(shownColour) << ", expected " << int(colour);
    }
    return ::testing::AssertionSuccess();
}

uint8_t FileCommandFixture::RowStartingWith(const std::string& prefix) const {
    for (uint8_t row = 1; row <= 25; ++row)
        if (Row(row).rfind(prefix, 0) == 0) return row;
    return 0;
}

std::string RightAligned(const std::string& text, size_t width) {
    // A text that fills the field or exceeds it is returned uncut, which also keeps the unsigned
    // subtraction from wrapping. "42" in width 5 gets three blanks in front.
    return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

}  // namespace testsupport
