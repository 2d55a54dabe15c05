// The copy's percentage: the exact figure for any 32-bit size, and what the row shows
// block by block.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filecmds/copy_percentage.h"
#include "filecmds/copy_progress.h"
#include "platform/api/console.h"
#include "platform/backends/host/testing/test_hooks.h"

namespace {

struct PercentageCase {
    int32_t written;
    int32_t size;
    uint32_t percentage;
};

TEST(CopiedPercentage, DropsTheFractionWithoutOverflowForAnySize) {
    // 21474837 * 100 is 2147483700, just above the size 2147483647, and gives 1, while one byte
    // less gives 2147483600 and 0. A size of 0 counts as complete, so nothing is divided by it,
    // and the last case shows that the figure is not held at 100.
    const PercentageCase cases[] = {
        {4096, 1000000, 0},
        {8192, 1000000, 0},
        {12288, 1000000, 1},
        {999999, 1000000, 99},
        {1000000, 1000000, 100},
        // Dividing by size / 100 would give 100 here.
        {100, 199, 50},
        {198, 199, 99},
        // written * 100 passes 32 bits for these.
        {21474836, 2147483647, 0},
        {21474837, 2147483647, 1},
        {1073741823, 2147483647, 49},
        {2147483646, 2147483647, 99},
        {2147483647, 2147483647, 100},
        {0, 0, 100},
        {300, 100, 300},
    };
    for (const PercentageCase& c : cases)
        EXPECT_EQ(CopiedPercentage(c.written, c.size), c.percentage) << c.written << " of " << c.size;
}

class CopyProgressTest : public ::testing::Test {
protected:
    // The progress is drawn where the cursor stands and in the current colour, so both are set to
    // values the tests can recognise afterwards.
    void SetUp() override {
        host::StartMemoryConsole(80, 25);
        platform::MoveCursor(1, 3);
        platform::SetTextColour(platform::kLightBlue);
    }
    // The row after each block of a source of `size` bytes, copied 4096 bytes at a time.
    static std::vector<std::string> RowAfterEachBlock(int32_t size) {
        // One object serves the whole copy because it adds up the blocks. A new one for each block
        // would lose the count.
        CopyProgress progress(size);
        std::vector<std::string> rows;
        for (int32_t left = size; left > 0; left -= 4096) {
            progress.StartBlock();
            progress.BlockWritten(static_cast<uint16_t>(left < 4096 ? left : 4096));
            rows.push_back(host::RowText(3));
        }
        return rows;
    }
};

TEST_F(CopyProgressTest, MillionBytesShowZeroTwiceThenOnePercentAndEndAtHundred) {
    std::vector<std::string> rows = RowAfterEachBlock(1000000);
    // 244 full blocks make 999424 bytes, and a last one of 576 completes the million.
    ASSERT_EQ(rows.size(), 245u);
    EXPECT_EQ(rows[0], "0%");
    EXPECT_EQ(rows[1], "0%");
    EXPECT_EQ(rows[2], "1%");
    // After 25 blocks 102400 bytes are written, which is 10.24 percent with the fraction dropped.
    EXPECT_EQ(rows[24], "10%");
    EXPECT_EQ(rows.back(), "100%");
    // "100%" fills four columns. The mask keeps the low four bits of the attribute, the text
    // colour, and ignores the background.
    for (uint8_t column = 1; column <= 4; ++column)
        EXPECT_EQ(host::CellAt(column, 3).attribute & 15, platform::kLightBlue);
    EXPECT_EQ(platform::CursorRow(), 3);
}

TEST_F(CopyProgressTest, NothingShowsBeforeHundredBytes) {
    // One block holds the whole source in both cases, so the only difference is the size: 99 bytes
    // leave the row empty and 100 show the final figure at once.
    EXPECT_EQ(RowAfterEachBlock(99), std::vector<std::string>{""});
    EXPECT_EQ(RowAfterEachBlock(100), std::vector<std::string>{"100%"});
}

}  // namespace
