#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "catalogue/catalogue.h"
#include "tests/support/drive_fixture.h"

namespace {

// The numbers whose caller passes an argument; every other caller passes none.
const std::set<int> kTakesArgument = {1, 2, 3, 4, 5, 12, 13, 15, 29, 30, 31};
// Questions and prompts that the answer or the next text follows on the same line.
const std::set<int> kEndsWithSpace = {28, 34, 35};

std::string ReadSource(const std::string& name) {
    std::ifstream in(testsupport::SourceDirectory() + "/messages/" + name, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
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
    // The usage line: message 6, a space, the command name, then message 7 directly.
    EXPECT_NE(Raw(6).front(), ' ');
    EXPECT_EQ(Raw(7).front(), ' ');
    // A copy's failures follow the file's name on its row: a space keeps them apart.
    for (int16_t number : {2, 3, 4, 5}) EXPECT_EQ(Raw(number).front(), ' ') << number;
    // The questions are answered with Y or N in every language: they must name those keys.
    for (int16_t number : kEndsWithSpace) EXPECT_NE(Raw(number).find("(Y/N)"), std::string::npos) << number;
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
