// The capped heap: exact figures, first fit, merging, and the end when it runs out.
#include "platform/dos.h"
#include "platform/heap.h"
#include "platform/host/testing/test_hooks.h"
#include "tests/support/drive_fixture.h"

namespace {

using testsupport::ProgramExit;

class HeapTest : public testsupport::DriveFixture {};

TEST_F(HeapTest, BlocksCostExactlyTheirSize) {
    host::ResetHeap(1000);
    EXPECT_EQ(platform::FreeHeapMemory(), 1000u);
    platform::HeapBlock a = platform::AllocateBlock(100);
    platform::HeapBlock b = platform::AllocateBlock(200);
    platform::HeapBlock c = platform::AllocateBlock(300);
    EXPECT_EQ(platform::FreeHeapMemory(), 400u);
    EXPECT_EQ(platform::BlockAddress(b), platform::BlockAddress(a) + 100);
    platform::ReleaseBlock(b, 200);
    EXPECT_EQ(platform::FreeHeapMemory(), 600u);
    // First fit: the gap comes before the free end.
    platform::HeapBlock d = platform::AllocateBlock(150);
    EXPECT_EQ(platform::BlockAddress(d), platform::BlockAddress(b));
    platform::ReleaseBlock(d, 150);
    platform::ReleaseBlock(a, 100);
    platform::ReleaseBlock(c, 300);
    // Merged again: the whole arena in one block.
    platform::HeapBlock whole = platform::AllocateBlock(1000);
    EXPECT_EQ(platform::BlockAddress(whole), platform::BlockAddress(a));
    EXPECT_EQ(platform::FreeHeapMemory(), 0u);
}

TEST_F(HeapTest, NoRoomEndsTheProgramWithCode203) {
    host::ResetHeap(1000);
    platform::HeapBlock a = platform::AllocateBlock(400);
    (void)platform::AllocateBlock(200);
    platform::ReleaseBlock(a, 400);
    // 800 bytes are free, but no 500 in one piece.
    EXPECT_EQ(platform::FreeHeapMemory(), 800u);
    int code = -1;
    try {
        (void)platform::AllocateBlock(500);
    } catch (const ProgramExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, platform::kHeapOverflow);
    EXPECT_EQ(Row(1), "Runtime error 203");
}

TEST_F(HeapTest, ReleasingWhatIsFreeIsAnError) {
    host::ResetHeap(100);
    platform::HeapBlock a = platform::AllocateBlock(10);
    platform::ReleaseBlock(a, 10);
    EXPECT_THROW(platform::ReleaseBlock(a, 10), ProgramExit);
    EXPECT_EQ(platform::FreeHeapMemory(), 100u);
}

}  // namespace
