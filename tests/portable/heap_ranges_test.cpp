// The heap's free ranges that both builds share: first fit, merging, the exact figures
// below a cut, which bytes count as allocated, and a table of rows that runs out only
// for a pattern the interpreter never makes.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/portable/heap_ranges.h"

namespace {

using namespace platform;

// Takes `size` bytes first fit and returns their offset.
uint32_t Take(uint32_t size) {
    uint32_t offset = 0xFFFFFFFF;
    EXPECT_TRUE(FirstFreeFit(size, offset)) << size;
    TakeFreeBytes(offset, size);
    return offset;
}

// Blocks at 0..99, 100..299, 300..599; the middle one given back: free 100..299 and 600..999.
void StartTwoGaps() {
    StartFreeRanges(1000);
    Take(100);
    uint32_t middle = Take(200);
    Take(300);
    EXPECT_TRUE(GiveFreeBytes(middle, 200));
}

TEST(HeapRangesTest, FirstFitMergesAndCountsExactly) {
    StartTwoGaps();
    EXPECT_EQ(FreeArenaBytes(), 600u);
    EXPECT_EQ(AllocatedEnd(), 600u);
    uint32_t offset = 0;
    EXPECT_TRUE(FirstFreeFit(150, offset));
    EXPECT_EQ(offset, 100u);  // the gap before the free end
    EXPECT_TRUE(FirstFreeFit(201, offset));
    EXPECT_EQ(offset, 600u);
    EXPECT_FALSE(FirstFreeFit(401, offset));

    // Given back below, then above: the gap joins both neighbours into one range.
    EXPECT_TRUE(GiveFreeBytes(0, 100));
    EXPECT_EQ(AllocatedEnd(), 600u);
    EXPECT_TRUE(GiveFreeBytes(300, 300));
    EXPECT_EQ(AllocatedEnd(), 0u);
    EXPECT_EQ(FreeArenaBytes(), 1000u);
    EXPECT_TRUE(FirstFreeFit(1000, offset));
    EXPECT_EQ(offset, 0u);
}

TEST(HeapRangesTest, FreeBytesBelowACut) {
    StartTwoGaps();
    struct Case {
        uint32_t end;
        uint32_t free;
    } cases[] = {{0, 0}, {100, 0}, {150, 50}, {300, 200}, {600, 200}, {601, 201}, {1000, 600}, {5000, 600}};
    for (const Case& c : cases) EXPECT_EQ(FreeArenaBytesBelow(c.end), c.free) << c.end;
}

TEST(HeapRangesTest, AllocatedMeansInsideTheArenaAndNoFreeByte) {
    StartTwoGaps();
    struct Case {
        uint32_t offset;
        uint32_t size;
        bool allocated;
    } cases[] = {
        {0, 100, true},   {99, 1, true},    {99, 2, false},  // into the gap
        {300, 300, true}, {299, 1, false},  {600, 0, true},  {600, 1, false},
        {0, 600, false},  {1000, 0, true},  {1001, 0, false}, {400, 0xFFFFFFFF, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAllocated(c.offset, c.size), c.allocated) << c.offset << " " << c.size;
}

// The catalogue's way, 8,191 texts taken from an empty heap with COPY's buffer after
// them and all given back in order, needs two rows; giving back every other block of
// a row of them needs one a block and runs out, the table left as it was.
TEST(HeapRangesTest, RowsRunOutOnlyForScatteredReleases) {
    StartFreeRanges(165520);
    constexpr uint32_t kTexts = 8191;
    uint32_t table = Take(kTexts * 4);
    uint32_t first = Take(1);
    for (uint32_t text = 1; text < kTexts; ++text) Take(text % 19 + 1);
    uint32_t buffer = Take(4096);
    ASSERT_TRUE(GiveFreeBytes(buffer, 4096));
    uint32_t offset = first;
    for (uint32_t text = 0; text < kTexts; ++text) {
        uint32_t size = text == 0 ? 1 : text % 19 + 1;
        ASSERT_TRUE(GiveFreeBytes(offset, size)) << text;
        offset += size;
    }
    ASSERT_TRUE(GiveFreeBytes(table, kTexts * 4));
    EXPECT_EQ(FreeArenaBytes(), 165520u);

    for (uint32_t block = 0; block < 40; ++block) Take(10);
    for (uint32_t block = 0; block < kMostFreeRanges - 1; ++block) ASSERT_TRUE(GiveFreeBytes(block * 20, 10));
    uint32_t freeBefore = FreeArenaBytes();
    uint32_t scattered = (kMostFreeRanges - 1) * 20;
    EXPECT_FALSE(GiveFreeBytes(scattered, 10));
    EXPECT_EQ(FreeArenaBytes(), freeBefore);
    EXPECT_TRUE(IsAllocated(scattered, 10));
    // A release that joins a neighbour needs no row.
    EXPECT_TRUE(GiveFreeBytes(10, 10));
}

}  // namespace
