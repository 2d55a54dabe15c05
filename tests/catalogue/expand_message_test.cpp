/*
 * Checks message expansion on its own, with no file or loaded catalogue: each `$` in a text gives
 * way to the whole argument, in one pass, and the result is cut at 255 characters.
 */
#include <gtest/gtest.h>

#include <string>

#include "catalogue/catalogue.h"

namespace {

// Lengths are cast to 8 bits, so both inputs must stay within 255 characters.
std::string Expand(const std::string& text, const std::string& argument) {
    Text255 result = ExpandMessage(TextView(text.data(), static_cast<uint8_t>(text.size())),
                                   TextView(argument.data(), static_cast<uint8_t>(argument.size())));
    return std::string(result.Data(), result.Length());
}

struct ExpansionCase {
    const char* text;
    const char* argument;
    const char* expected;
};

TEST(ExpandMessage, ReplacesEveryPlaceholderWithTheWholeArgument) {
    const ExpansionCase cases[] = {
        {"Cannot open $ now", "A.TXT", "Cannot open A.TXT now"},
        {"$ and $", "B", "B and B"},
        {"$", "", ""},
        {"no placeholder", "X.DAT", "no placeholder"},
        {"gone: $.", "", "gone: ."},
        {"keep $ here", "1$2$", "keep 1$2$ here"},  // the argument is not scanned again
        {"", "ARG", ""},
    };
    for (const ExpansionCase& c : cases) EXPECT_EQ(Expand(c.text, c.argument), c.expected) << c.text;
}

TEST(ExpandMessage, DropsWhatPassesTwoHundredFiftyFiveCharacters) {
    std::string text = "ab$" + std::string(247, 'x');  // 250 characters
    // The full expansion would be 2 + 20 + 247 = 269 characters; the last 14 are cut, which leaves
    // 233 of the x's.
    std::string result = Expand(text, std::string(20, 'A'));
    ASSERT_EQ(result.size(), 255u);
    EXPECT_EQ(result, "ab" + std::string(20, 'A') + std::string(233, 'x'));

    // The argument fills the result to its end; what follows is dropped.
    EXPECT_EQ(Expand(std::string(253, 'y') + "$z", "QQQ"), std::string(253, 'y') + "QQ");
}

}  // namespace
