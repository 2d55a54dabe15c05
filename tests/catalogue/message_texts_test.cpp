#include <filesystem>
#include <set>
#include <string>

#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "tests/support/drive_fixture.h"

namespace {

// The numbers whose caller passes an argument; every other caller passes none.
const std::set<int> kTakesArgument = {
    message::kUnableToCreateDirectory, message::kUnableToOpenFile, message::kUnableToCopyFile,
    message::kNotEnoughDiskSpace, message::kUnableToDeleteFile, message::kUnableToRemoveDirectory,
    message::kVolumeLabelIs, message::kDirectoryOf, message::kInvalidDrive, message::kCannotRunFile,
    message::kFileNotFound,
};
// Questions and prompts that the answer or the next text follows on the same line.
const std::set<int> kEndsWithSpace = {message::kDeleteAllFilesQuestion, message::kTryReadingAgainQuestion,
                                      message::kContinueBatchFileQuestion};

std::string ReadSource(const std::string& name) {
    return testsupport::ReadWholeFile(testsupport::SourceDirectory() + "/messages/" + name);
}

class MessageTextsTest : public testsupport::DriveFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void LoadBuilt(const std::string& stem) {
        std::filesystem::copy_file(testsupport::BinaryDirectory() + "/" + stem + ".msg",
                                   DrivePath() + "/" + stem + ".msg");
        std::string name = stem + ".msg";
        LoadCatalogue(TextView(name.data(), static_cast<uint8_t>(name.size())));
        ASSERT_EQ(LastCatalogueStatus(), CatalogueStatus::kLoaded);
    }
    std::string Raw(int16_t number) {
        Text255 text = GetMessage(number, "$");  // a `$` argument shows where each `$` was
        return std::string(text.Data(), text.Length());
    }
};

TEST_P(MessageTextsTest, HoldsThirtyFiveTextsInTheirRoles) {
    LoadBuilt(GetParam());
    ASSERT_EQ(CatalogueCount(), 35);
    for (int16_t number = 1; number <= 35; ++number) {
        std::string text = Raw(number);
        SCOPED_TRACE(std::to_string(number) + ": " + text);
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.find('$') != std::string::npos, kTakesArgument.count(number) == 1);
        EXPECT_EQ(!text.empty() && text.back() == ' ', kEndsWithSpace.count(number) == 1);
    }
    // The usage line: kUsage, a space, the command name, then kSourceDestination directly.
    EXPECT_NE(Raw(message::kUsage).front(), ' ');
    EXPECT_EQ(Raw(message::kSourceDestination).front(), ' ');
    // A copy's failures follow the file's name on its row: a space keeps them apart.
    for (int16_t number : {message::kUnableToOpenFile, message::kUnableToCopyFile, message::kNotEnoughDiskSpace,
                           message::kUnableToDeleteFile})
        EXPECT_EQ(Raw(number).front(), ' ') << number;
    // The questions are answered with Y or N in every language: they must name those keys.
    for (int16_t number : kEndsWithSpace) EXPECT_NE(Raw(number).find("(Y/N)"), std::string::npos) << number;
}

// Each name of the number table against the English text it is named after: a number
// that slipped in the table would name another message.
class MessageNumbersTest : public MessageTextsTest {};

TEST_F(MessageNumbersTest, EachNameNumbersTheEnglishTextItIsNamedAfter) {
    LoadBuilt("english");
    const struct {
        int16_t number;
        const char* text;
    } kNamed[] = {
        {message::kUnableToCreateDirectory, "Unable to create directory $"},
        {message::kUnableToOpenFile, " Unable to open file $"},
        {message::kUnableToCopyFile, " Unable to copy file $"},
        {message::kNotEnoughDiskSpace, " Not enough disk space, $ bytes more are needed"},
        {message::kUnableToDeleteFile, " Unable to delete file $"},
        {message::kUsage, "Usage:"},
        {message::kSourceDestination, " source destination"},
        {message::kNoDestinationGiven, "No destination given"},
        {message::kDriveOrDiskError, "Drive or disk error"},
        {message::kInvalidDirectory, "Invalid directory"},
        {message::kPressAnyKeyToContinue, "Press any key to continue . . ."},
        {message::kUnableToRemoveDirectory, "Unable to remove directory $"},
        {message::kVolumeLabelIs, " Volume label is $"},
        {message::kVolumeHasNoLabel, " Volume has no label"},
        {message::kDirectoryOf, " Directory of $"},
        {message::kPressEnterToContinue, "Press Enter to continue . . ."},
        {message::kCurrentDirectoryMark, "(current)"},
        {message::kParentDirectoryMark, "(parent)"},
        {message::kDirectoryMark, "<DIR>"},
        {message::kNoFiles, "No files"},
        {message::kFileWord, "file"},
        {message::kFilesWord, "files"},
        {message::kBytesFree, "bytes free"},
        {message::kUnableToCreateFile, "Unable to create file"},
        {message::kTypeTheText, "Type the text. To end it, press Ctrl+Z and then Enter on a line of its own."},
        {message::kFileWritten, "File written"},
        {message::kFileNameRequired, "A file name is required"},
        {message::kDeleteAllFilesQuestion, "Delete all files (Y/N)? "},
        {message::kInvalidDrive, "Invalid drive $"},
        {message::kCannotRunFile, "Cannot run file $"},
        {message::kFileNotFound, "File $ not found"},
        {message::kBadCommandOrFileName, "Bad command or file name"},
        {message::kUnableToReadBatchLine, "Unable to read a line of the batch file"},
        {message::kTryReadingAgainQuestion, "Try reading again (Y/N)? "},
        {message::kContinueBatchFileQuestion, "Continue the batch file (Y/N)? "},
    };
    for (const auto& named : kNamed) EXPECT_EQ(Raw(named.number), named.text) << named.number;
}

TEST_P(MessageTextsTest, SourceIsCodePage437WithDosLineEnds) {
    std::string source = ReadSource(std::string(GetParam()) + ".lng");
    ASSERT_FALSE(source.empty());
    EXPECT_EQ(source.find('\x1a'), std::string::npos);
    EXPECT_EQ(source.substr(source.size() - 2), "\r\n");
    for (size_t i = 0; i < source.size(); ++i) {
        if (source[i] != '\n') continue;
        ASSERT_TRUE(i > 0 && source[i - 1] == '\r') << "at byte " << i;
    }
    // UTF-8 would show its lead byte 0xC3 in front of every German accented letter.
    EXPECT_EQ(source.find('\xc3'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, MessageTextsTest, ::testing::Values("english", "german"));

TEST(GermanMessages, UseCodePage437Letters) {
    std::string source = ReadSource("german.lng");
    for (char letter : {'\x84', '\x94', '\x81', '\xe1'}) EXPECT_NE(source.find(letter), std::string::npos);
}

}  // namespace
