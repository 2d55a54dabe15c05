// COPY and MOVE behaviour tests: drive C (and D on request) with the catalogue loaded,
// the rows a copy leaves, DOS attributes and the current directories of every drive.
#pragma once

#include <string>

#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/files.h"
#include "tests/support/dir_del_helpers.h"

namespace testsupport {

class CopyFixture : public FileCommandFixture {
protected:
    // The current drive's directory and those of C and D, to compare before and after.
    static std::string Directories() {
        return Text(platform::CurrentDirectory(0)) + "|" + Text(platform::CurrentDirectory(3)) + "|" +
               Text(platform::CurrentDirectory(4));
    }
    // Makes `path` (such as "D:\SUB") the current directory of its drive, C staying current.
    static void ChangeDirectoryOfDrive(const std::string& path) {
        ASSERT_TRUE(platform::ChangeDirectory(View(path)).Succeeded()) << path;
        ASSERT_TRUE(platform::ChangeDirectory("C:").Succeeded());
    }
    static uint8_t Attributes(const std::string& dosName) {
        return platform::GetAttributes(View(dosName));
    }

    // A copied file's row: five blanks, then the name in cyan.
    ::testing::AssertionResult ShowsCopiedRow(uint8_t row, const std::string& name) const {
        if (Row(row) != "     " + name)
            return ::testing::AssertionFailure() << "row " << int(row) << " is \"" << Row(row) << "\"";
        return ShowsAt(6, row, name, platform::kCyan);
    }
    // A failed file's row: the name, then the message in light red; an empty row follows.
    ::testing::AssertionResult ShowsFailedRow(uint8_t row, const std::string& name, int16_t message,
                                              const std::string& argument) const {
        std::string text = Message(message, argument);
        if (Row(row) != "     " + name + text)
            return ::testing::AssertionFailure() << "row " << int(row) << " is \"" << Row(row) << "\"";
        if (Row(row + 1) != "")
            return ::testing::AssertionFailure() << "row " << int(row + 1) << " is not empty";
        return ShowsAt(static_cast<uint8_t>(6 + name.size()), row, text, platform::kLightRed);
    }

    static std::string Text(const ShortTextBase& text) { return std::string(text.Data(), text.Length()); }
    static TextView View(const std::string& text) {
        return TextView(text.data(), static_cast<uint8_t>(text.size()));
    }
};

}  // namespace testsupport
