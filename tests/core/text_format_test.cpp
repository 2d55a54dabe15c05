/*
 * Checks the helpers that turn text into upper case, pad numbers with zeros and group digits by
 * thousands, each against fixed results that include the ends of its range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/text_format.h"

namespace {

std::string Str(TextView text) { return std::string(text.Data(), text.Length()); }

TEST(UpperCopy, ChangesOnlyAsciiLetters) {
    EXPECT_EQ(Str(UpperCopy("")), "");
    EXPECT_EQ(Str(UpperCopy("dir *.txt")), "DIR *.TXT");
    // Around the letter ranges: @ [ ` { and bytes 128 to 255 (accented letters) stay.
    EXPECT_EQ(Str(UpperCopy("@az[`{\x82\x84\xff")), "@AZ[`{\x82\x84\xff");
}

TEST(UpperCopy, KeepsTheLengthOfAFullText) {
    std::string full(255, 'q');
    Text255 upper = UpperCopy(TextView(full.data(), 255));
    EXPECT_EQ(Str(upper), std::string(255, 'Q'));
}

TEST(ZeroPad, WorkedExamples) {
    // The width is a minimum, so 1999 stays whole at width 2. Zeros go in front of the finished
    // text, sign included, which turns -5 at width 3 into "0-5".
    struct Case {
        int32_t value;
        uint8_t width;
        const char* expected;
    } cases[] = {
        {5, 2, "05"}, {0, 2, "00"}, {12, 2, "12"}, {1999, 2, "1999"}, {7, 4, "0007"},
        {7, 0, "7"}, {123, 1, "123"}, {-5, 3, "0-5"}, {INT32_MIN, 2, "-2147483648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Str(ZeroPad(c.value, c.width)), c.expected) << c.value << " " << int(c.width);
}

TEST(ZeroPad, WidthUpTo255) { EXPECT_EQ(Str(ZeroPad(1, 255)), std::string(254, '0') + "1"); }

TEST(GroupThousands, WorkedExamples) {
    // INT32_MIN is listed because its positive value does not fit in 32 bits, so negating it first
    // would fail.
    struct Case {
        int32_t value;
        const char* expected;
    } cases[] = {
        {0, "0"}, {5, "5"}, {100, "100"}, {999, "999"}, {1000, "1.000"}, {123456, "123.456"},
        {1234567, "1.234.567"}, {-1, "-1"}, {-1234, "-1.234"}, {INT32_MAX, "2.147.483.647"},
        {INT32_MIN, "-2.147.483.648"},
    };
    for (const Case& c : cases) EXPECT_EQ(Str(GroupThousands(c.value)), c.expected) << c.value;
}

}  // namespace
