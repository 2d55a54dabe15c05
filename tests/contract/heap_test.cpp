// The capped heap: exact figures, first fit, merging, the end when it runs out, and
// bytes copied in and out only within the allocated blocks.
#include <string>

#include "platform/api/files.h"
#include "platform/api/heap.h"
#include "tests/contract/contract_fixture.h"

namespace {

class HeapTest : public contract::ContractTest {};

TEST_F(HeapTest, BlocksCostExactlyTheirSize) {
    Seam().ResetHeap(1000);
    EXPECT_EQ(platform::FreeHeapMemory(), 1000u);
    platform::HeapBlock a = platform::AllocateBlock(100);
    platform::HeapBlock b = platform::AllocateBlock(200);
    platform::HeapBlock c = platform::AllocateBlock(300);
    EXPECT_EQ(platform::FreeHeapMemory(), 400u);
    platform::ReleaseBlock(b, 200);
    EXPECT_EQ(platform::FreeHeapMemory(), 600u);
    // First fit: the gap comes before the free end.
    platform::HeapBlock d = platform::AllocateBlock(150);
    EXPECT_EQ(d, b);
    platform::ReleaseBlock(d, 150);
    platform::ReleaseBlock(a, 100);
    platform::ReleaseBlock(c, 300);
    // Merged again: the whole arena in one block.
    platform::HeapBlock whole = platform::AllocateBlock(1000);
    EXPECT_EQ(whole, a);
    EXPECT_EQ(platform::FreeHeapMemory(), 0u);
}

TEST_F(HeapTest, NoRoomEndsTheProgramWithCode203) {
    Seam().ResetHeap(1000);
    platform::HeapBlock a = platform::AllocateBlock(400);
    (void)platform::AllocateBlock(200);
    platform::ReleaseBlock(a, 400);
    // 800 bytes are free, but no 500 in one piece.
    EXPECT_EQ(platform::FreeHeapMemory(), 800u);
    EXPECT_EQ(Seam().EndCodeOf([] { (void)platform::AllocateBlock(500); }), platform::kHeapOverflow);
    EXPECT_EQ(Seam().ScreenRow(1), "Runtime error 203");
}

TEST_F(HeapTest, ReleasingWhatIsFreeIsAnError) {
    Seam().ResetHeap(100);
    platform::HeapBlock a = platform::AllocateBlock(10);
    platform::ReleaseBlock(a, 10);
    EXPECT_EQ(Seam().EndCodeOf([&] { platform::ReleaseBlock(a, 10); }), platform::kInvalidPointer);
    EXPECT_EQ(platform::FreeHeapMemory(), 100u);
}

// Two neighbouring blocks with a free gap after them: a copy reaches any bytes of the
// allocated blocks and leaves the others alone; anything else ends with code 204.
TEST_F(HeapTest, CopiesReachOnlyTheAllocatedBlocks) {
    Seam().ResetHeap(100);
    platform::HeapBlock first = platform::AllocateBlock(10);
    platform::HeapBlock second = platform::AllocateBlock(10);
    platform::HeapBlock released = platform::AllocateBlock(10);
    platform::ReleaseBlock(released, 10);
    platform::CopyIntoBlock(second, 0, "0123456789", 10);

    struct Case {
        platform::HeapBlock block;
        uint32_t offset;
        uint32_t count;
        bool allowed;
    } cases[] = {
        {first, 0, 10, true},
        {first, 3, 4, true},
        {first, 10, 0, true},
        {second, 9, 1, true},
        {second, 9, 2, false},       // into the free gap
        {released, 0, 1, false},
        {first, 100, 1, false},      // past the arena
        {first, 0xFFFFFFFF, 2, false},
        {platform::kNoBlock, 0, 1, false},
    };
    for (const Case& c : cases) {
        const std::string bytes(c.count, 'x');
        std::string out(c.count, '?');
        int into = Seam().EndCodeOf([&] { platform::CopyIntoBlock(c.block, c.offset, bytes.data(), c.count); });
        int outOf = Seam().EndCodeOf([&] { platform::CopyOutOfBlock(c.block, c.offset, &out[0], c.count); });
        const int expected = c.allowed ? -1 : platform::kInvalidPointer;
        EXPECT_EQ(into, expected) << c.block << " " << c.offset << " " << c.count;
        EXPECT_EQ(outOf, expected) << c.block << " " << c.offset << " " << c.count;
        if (c.allowed) {
            EXPECT_EQ(out, bytes) << c.block << " " << c.offset << " " << c.count;
        }
    }
    // The first block's copies never spilled into its neighbour.
    std::string neighbour(10, '?');
    platform::CopyOutOfBlock(second, 0, &neighbour[0], 10);
    EXPECT_EQ(neighbour, "012345678x");
}

// File bytes go to and from any place in a block; a range outside the blocks is refused
// before the file is touched.
TEST_F(HeapTest, FilesReadIntoAndWriteFromABlock) {
    Seam().PutFile("C:\\IN.TXT", "abcdefgh");
    platform::HeapBlock block = platform::AllocateBlock(12);
    platform::CopyIntoBlock(block, 0, "[..........]", 12);
    platform::FileHandle file;
    ASSERT_TRUE(platform::OpenExistingFile(file, "IN.TXT").Succeeded());
    uint16_t got = 0;
    ASSERT_TRUE(platform::ReadIntoBlock(file, block, 2, 10, got).Succeeded());
    EXPECT_EQ(got, 8);
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());

    ASSERT_TRUE(platform::CreateFile(file, "OUT.TXT").Succeeded());
    ASSERT_TRUE(platform::WriteFromBlock(file, block, 1, 11).Succeeded());
    EXPECT_EQ(Seam().EndCodeOf([&] { (void)platform::WriteFromBlock(file, block, 1, 12); }), platform::kInvalidPointer);
    ASSERT_TRUE(platform::CloseFile(file).Succeeded());
    EXPECT_EQ(Seam().FileBytes("C:\\OUT.TXT"), ".abcdefgh.]");
}

}  // namespace
