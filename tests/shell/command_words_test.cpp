/*
 * Checks how CommandWords splits a line into numbered words and how ArgumentTail joins the words
 * from 1 on again with single spaces. A table of lines runs through one parameterised test;
 * separate tests cover the limits of 80 characters a word and 129 words, and the copy taken of the
 * line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/command_words.h"

namespace {

std::string Str(TextView text) { return std::string(text.Data(), text.Length()); }

// The length is cast to one byte, so a test line must not exceed 255 characters; the longest here
// has 174.
Text255 Line(const std::string& text) {
    return Text255(TextView(text.data(), static_cast<uint8_t>(text.size())));
}

struct SplitCase {
    std::string line;
    std::vector<std::string> words;  // words 0 to the last word index
    std::string tail;
};

// Shown in test names and failures as the line itself.
void PrintTo(const SplitCase& splitCase, std::ostream* out) { *out << '"' << splitCase.line << '"'; }

class CommandWordsSplit : public ::testing::TestWithParam<SplitCase> {};

TEST_P(CommandWordsSplit, GivesWordsLastIndexAndTail) {
    const SplitCase& expected = GetParam();
    Text255 line = Line(expected.line);
    CommandWords words(line);
    // Even an empty line has word 0, so a case must list at least one word or this subtraction
    // would wrap.
    ASSERT_EQ(words.LastWordIndex(), expected.words.size() - 1);
    for (uint8_t i = 0; i < expected.words.size(); ++i) EXPECT_EQ(Str(words.Word(i)), expected.words[i]) << int(i);
    // Asking for the word after the last one gives an empty text.
    EXPECT_EQ(Str(words.Word(static_cast<uint8_t>(expected.words.size()))), "");
    EXPECT_EQ(Str(ArgumentTail(words)), expected.tail);
}

// In "  DIR" words 0 and 1 are empty, so the tail is word 1, a space and "DIR", which gives "
// DIR".
INSTANTIATE_TEST_SUITE_P(
    Lines, CommandWordsSplit,
    ::testing::Values(
        SplitCase{"", {""}, ""},
        SplitCase{"dir", {"dir"}, ""},
        SplitCase{"copy *.txt a:", {"copy", "*.txt", "a:"}, "*.txt a:"},
        // Only the space separates: a tab belongs to its word.
        SplitCase{"echo a\tb", {"echo", "a\tb"}, "a\tb"},
        // Runs of spaces give empty words, which the tail keeps as spaces.
        SplitCase{"ECHO   hello   world", {"ECHO", "", "", "hello", "", "", "world"}, "  hello   world"},
        SplitCase{"DIR  *.TXT", {"DIR", "", "*.TXT"}, " *.TXT"},
        SplitCase{"  DIR", {"", "", "DIR"}, " DIR"},
        SplitCase{"ECHO ", {"ECHO", ""}, ""},
        SplitCase{"ECHO ON ", {"ECHO", "ON", ""}, "ON "},
        SplitCase{" ", {"", ""}, ""}));

TEST(CommandWords, CutsALongWordAtEightyCharactersAndGoesOn) {
    std::string longWord(100, 'x');
    // The running alphabet makes a wrong stretch of 80 characters differ from the right one.
    for (int i = 0; i < 100; ++i) longWord[i] = static_cast<char>('a' + i % 26);
    CommandWords words(Line("MKDIR " + longWord + " next"));
    EXPECT_EQ(Str(words.Word(1)), longWord.substr(0, 80));
    EXPECT_EQ(Str(words.Word(2)), "next");
    // The tail is built from the stored words, so the cut shows there too.
    EXPECT_EQ(Str(ArgumentTail(words)), longWord.substr(0, 80) + " next");
}

TEST(CommandWords, DropsTheHundredThirtiethWordAndEverythingAfter) {
    // Ten words, then empty words up to word 128, then more words past it.
    std::string kept = "ECHO";
    for (int i = 1; i <= 10; ++i) kept += " w" + std::to_string(i);
    // After word 10, 118 spaces enclose 117 empty words, 11 to 127, which makes "last" word 128.
    kept += std::string(118, ' ') + "last";
    CommandWords words(Line(kept + " dropped and gone"));
    EXPECT_EQ(words.LastWordIndex(), 128);
    EXPECT_EQ(Str(words.Word(10)), "w10");
    EXPECT_EQ(Str(words.Word(128)), "last");
    EXPECT_EQ(Str(words.Word(129)), "");
    // Words 1 to 128 only.
    EXPECT_EQ(Str(ArgumentTail(words)), kept.substr(5));
}

TEST(CommandWords, KeepsItsOwnCopyOfTheLine) {
    Text255 line = Line("echo hello");
    CommandWords words(line);
    // Had the words only pointed into the line, word 1 would now read "yyyyy".
    line = TextView("xxxx yyyyy");
    EXPECT_EQ(Str(words.Word(1)), "hello");
}

}  // namespace
