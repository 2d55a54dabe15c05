// The capped heap: exact figures, first fit, merging, the end when it runs out, and
// bytes copied in and out only within the allocated blocks.
#include "platform/api/files.h"
#include "platform/api/heap.h"
#include "shell/interpreter.h"
#include "tests/contract/contract_helpers.h"

namespace {

using namespace contract;

TEST(Heap, BlocksCostExactlyTheirSize) {
    ResetHeap(1000);
    CHECK_EQ(platform::FreeHeapMemory(), 1000u);
    platform::HeapBlock a = platform::AllocateBlock(100);
    platform::HeapBlock b = platform::AllocateBlock(200);
    platform::HeapBlock c = platform::AllocateBlock(300);
    CHECK_EQ(platform::FreeHeapMemory(), 400u);
    platform::ReleaseBlock(b, 200);
    CHECK_EQ(platform::FreeHeapMemory(), 600u);
    // First fit: the gap comes before the free end.
    platform::HeapBlock d = platform::AllocateBlock(150);
    CHECK_EQ(d, b);
    platform::ReleaseBlock(d, 150);
    platform::ReleaseBlock(a, 100);
    platform::ReleaseBlock(c, 300);
    // Merged again: the whole arena in one block.
    platform::HeapBlock whole = platform::AllocateBlock(1000);
    CHECK_EQ(whole, a);
    CHECK_EQ(platform::FreeHeapMemory(), 0u);
}

TEST(Heap, NoRoomEndsTheProgramWithCode203) {
    ResetHeap(1000);
    platform::HeapBlock a = platform::AllocateBlock(400);
    (void)platform::AllocateBlock(200);
    platform::ReleaseBlock(a, 400);
    // 800 bytes are free, but no 500 in one piece.
    CHECK_EQ(platform::FreeHeapMemory(), 800u);
    CHECK_EQ(EndCodeOf([] { (void)platform::AllocateBlock(500); }), platform::kHeapOverflow);
    CHECK_EQ(ScreenRow(1), "Runtime error 203");
}

TEST(Heap, ReleasingWhatIsFreeIsAnError) {
    ResetHeap(100);
    platform::HeapBlock a = platform::AllocateBlock(10);
    platform::ReleaseBlock(a, 10);
    CHECK_EQ(EndCodeOf([&] { platform::ReleaseBlock(a, 10); }), platform::kInvalidPointer);
    CHECK_EQ(platform::FreeHeapMemory(), 100u);
}

// Two neighbouring blocks with a free gap after them: a copy reaches any bytes of the
// allocated blocks and leaves the others alone; anything else ends with code 204.
TEST(Heap, CopiesReachOnlyTheAllocatedBlocks) {
    ResetHeap(100);
    platform::HeapBlock first = platform::AllocateBlock(10);
    platform::HeapBlock second = platform::AllocateBlock(10);
    platform::HeapBlock released = platform::AllocateBlock(10);
    platform::ReleaseBlock(released, 10);
    platform::CopyIntoBlock(second, 0, "0123456789", 10);

    struct Case {
        const char* label;
        platform::HeapBlock block;
        uint32_t offset;
        uint32_t count;
        bool allowed;
    } cases[] = {
        {"first 0 10", first, 0, 10, true},
        {"first 3 4", first, 3, 4, true},
        {"first 10 0", first, 10, 0, true},
        {"second 9 1", second, 9, 1, true},
        {"into the free gap", second, 9, 2, false},
        {"released", released, 0, 1, false},
        {"past the arena", first, 100, 1, false},
        {"offset wrapping", first, 0xFFFFFFFF, 2, false},
        {"no block", platform::kNoBlock, 0, 1, false},
    };
    for (const Case& c : cases) {
        CASE_LABEL(c.label);
        char bytes[10];
        char out[10];
        for (uint8_t index = 0; index < 10; ++index) {
            bytes[index] = 'x';
            out[index] = '?';
        }
        int into = EndCodeOf([&] { platform::CopyIntoBlock(c.block, c.offset, bytes, c.count); });
        int outOf = EndCodeOf([&] { platform::CopyOutOfBlock(c.block, c.offset, out, c.count); });
        const int expected = c.allowed ? -1 : platform::kInvalidPointer;
        CHECK_EQ(into, expected);
        CHECK_EQ(outOf, expected);
        if (c.allowed) CHECK_EQ(TextView(out, static_cast<uint8_t>(c.count)), TextView(bytes, static_cast<uint8_t>(c.count)));
    }
    // The first block's copies never spilled into its neighbour.
    char neighbour[10];
    platform::CopyOutOfBlock(second, 0, neighbour, 10);
    CHECK_EQ(TextView(neighbour, 10), "012345678x");
}

// File bytes go to and from any place in a block; a range outside the blocks is refused
// before the file is touched.
TEST(Heap, FilesReadIntoAndWriteFromABlock) {
    PutFile("C:\\IN.TXT", "abcdefgh");
    platform::HeapBlock block = platform::AllocateBlock(12);
    platform::CopyIntoBlock(block, 0, "[..........]", 12);
    platform::FileHandle file;
    REQUIRE(platform::OpenExistingFile(file, "IN.TXT").Succeeded());
    uint16_t got = 0;
    REQUIRE(platform::ReadIntoBlock(file, block, 2, 10, got).Succeeded());
    CHECK_EQ(got, 8);
    REQUIRE(platform::CloseFile(file).Succeeded());

    REQUIRE(platform::CreateFile(file, "OUT.TXT").Succeeded());
    REQUIRE(platform::WriteFromBlock(file, block, 1, 11).Succeeded());
    CHECK_EQ(EndCodeOf([&] { (void)platform::WriteFromBlock(file, block, 1, 12); }), platform::kInvalidPointer);
    REQUIRE(platform::CloseFile(file).Succeeded());
    CHECK(FileHolds("C:\\OUT.TXT", ".abcdefgh.]"));
}

uint8_t ByteAt(uint32_t position) { return static_cast<uint8_t>(position * 7 + (position >> 8)); }

// Filled in steps of one size and read back in steps of another, so that the copies
// cross any boundary the backend keeps inside a block at other places each way.
bool LargeCopiesAgree(platform::HeapBlock block, uint32_t size) {
    uint8_t bytes[300];
    for (uint32_t position = 0; position < size; position += 300) {
        uint32_t step = size - position < 300 ? size - position : 300;
        for (uint32_t index = 0; index < step; ++index) bytes[index] = ByteAt(position + index);
        platform::CopyIntoBlock(block, position, bytes, step);
    }
    for (uint32_t position = 0; position < size; position += 257) {
        uint32_t step = size - position < 257 ? size - position : 257;
        platform::CopyOutOfBlock(block, position, bytes, step);
        for (uint32_t index = 0; index < step; ++index)
            if (bytes[index] != ByteAt(position + index)) return false;
    }
    return true;
}

// The interpreter's whole heap: released neighbours merge back into one range that a
// block of the whole capacity fits again.
TEST(Heap, TheInterpretersWholeHeapInLargeBlocks) {
    constexpr uint32_t kCapacity = kInterpreterHeapBytes;
    ResetHeap(kCapacity);
    CHECK_EQ(platform::FreeHeapMemory(), kCapacity);
    platform::HeapBlock large = platform::AllocateBlock(100000);
    platform::HeapBlock middle = platform::AllocateBlock(1);
    platform::HeapBlock rest = platform::AllocateBlock(kCapacity - 100001);
    CHECK_EQ(platform::FreeHeapMemory(), 0u);
    CHECK(LargeCopiesAgree(large, 100000));
    CHECK(LargeCopiesAgree(rest, kCapacity - 100001));
    platform::ReleaseBlock(large, 100000);
    platform::ReleaseBlock(rest, kCapacity - 100001);
    CHECK_EQ(platform::FreeHeapMemory(), kCapacity - 1);
    platform::ReleaseBlock(middle, 1);
    platform::HeapBlock whole = platform::AllocateBlock(kCapacity);
    CHECK_EQ(platform::FreeHeapMemory(), 0u);
    platform::ReleaseBlock(whole, kCapacity);
}

}  // namespace
