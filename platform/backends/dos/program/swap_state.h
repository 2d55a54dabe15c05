// The resident part's state: what the interpreter tells it before a program starts and
// what it leaves for the interpreter once it has brought it back. It lies in the code
// segment right after the resident code (the linker's .resident.room), kept in memory with
// the PSP while the rest of the image and the heap's block are swapped out.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/backends/dos/program/exec_block.h"

namespace dos {

enum class SwapMedium : uint16_t { kExtendedMemory = 1, kFile = 2 };
enum class SwapOutcome : uint16_t { kBroughtBack = 0, kNotSwapped = 1 };

// XMS function 0Bh's block; a handle of 0 means conventional memory, its offset then a
// far pointer (offset in the low word).
struct __attribute__((packed)) ExtendedMove {
    uint32_t length;
    uint16_t sourceHandle;
    uint32_t sourceOffset;
    uint16_t targetHandle;
    uint32_t targetOffset;
};

constexpr uint8_t kSwapFolderRoom = 96;  // a folder, its '\' and the swap file's 8.3 name with a NUL

struct __attribute__((packed)) ResidentState {
    uint16_t imageSegment;  // where the swapped part (code after the resident, data) lies
    uint16_t imageParagraphs;
    uint16_t dataDelta;  // the data segment less imageSegment
    uint16_t residentParagraphs;  // the code segment is imageSegment less these
    uint16_t pspSegment;
    uint16_t pspFullParagraphs;  // the PSP's block holding the image too; 0: its own block
    uint16_t heapSegment;
    uint16_t heapParagraphs;  // 0: no heap block
    SwapMedium medium;
    uint32_t extendedEntry;  // the XMS driver's far entry
    uint16_t extendedHandle;
    uint32_t savedStackPointer;
    uint16_t returnOffset;
    SwapOutcome outcome;
    uint16_t direction;  // the resident's own: 0 out, 1 in
    uint16_t fileHandle;  // the resident's own
    uint32_t originalControlC;  // the resident's own: INT 23h for the program
    ExtendedMove move;  // the resident's own
    ExecBlock exec;
    uint8_t handles[40];
    char path[80];
    CommandTailBlock tail;
    FileControlBlock fcbs[2];
    char file[kSwapFolderRoom];
    uint32_t sum;  // the resident's own: the image's samples as it swapped them out
};

// The offsets the resident's assembly uses (swap_resident.cpp).
static_assert(offsetof(ResidentState, medium) == 16);
static_assert(offsetof(ResidentState, extendedEntry) == 18);
static_assert(offsetof(ResidentState, savedStackPointer) == 24);
static_assert(offsetof(ResidentState, move) == 40);
static_assert(offsetof(ResidentState, exec) == 56);
static_assert(offsetof(ResidentState, handles) == 70);
static_assert(offsetof(ResidentState, path) == 110);
static_assert(offsetof(ResidentState, tail) == 190);
static_assert(offsetof(ResidentState, fcbs) == 318);
static_assert(offsetof(ResidentState, file) == 392);
static_assert(offsetof(ResidentState, sum) == 488);
static_assert(sizeof(ResidentState) == 492);

}  // namespace dos

extern "C" {
// The state (swap_resident.cpp), at this offset of the resident's segment.
extern dos::ResidentState trel_resident_state;
// The far entry that swaps out, runs the program and brings the image back.
void trel_resident_enter();
// INT 24h's Fail answer, in the resident so that it stays valid while swapped out.
void trel_resident_fail();
// From the linker script: the resident's end, an offset of the code segment.
extern char __resident_end[];
extern char __segment_paragraphs[];
}
