// Far accesses go through FS, as in the header's reads of the BIOS's data area. The
// cursor is the BIOS's record of it in its data area, read and written there; the
// CRTC's ports, each write of which takes the time of many instructions, are told only
// when ShowCursor asks, or FollowCursor once a tick of the BIOS's clock has passed.
#include "platform/backends/dos/console/video_memory.h"

#include "platform/backends/dos/files/dos_call.h"
#include "platform/portable/console_constants.h"

namespace dos {
namespace {

// The low word of the BIOS's tick count when the CRTC was last told.
uint16_t shownAtTick = 0;

uint16_t CellOffset(uint16_t index) { return static_cast<uint16_t>(index * 2); }

}  // namespace

bool screenCursorBehind = false;

VideoCell ReadCell(uint16_t index) {
    VideoCell cell;
    asm volatile("movw %w1, %%fs\n\tmovw %%fs:(%w2), %w0"
                 : "=r"(cell)
                 : "r"(kColourTextSegment), "b"(CellOffset(index))
                 : "memory");
    return cell;
}

void FillCells(uint16_t index, uint16_t count, VideoCell cell) {
    uint16_t di = CellOffset(index), cx = count;
    asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\trep stosw\n\tpopw %%es"
                 : "+D"(di), "+c"(cx)
                 : [segment] "r"(kColourTextSegment), "a"(cell)
                 : "memory");
}

void EnsureColourTextMode() {
    auto mode = static_cast<uint8_t>(CallVideoBios(0x0f00));
    if (mode == 2 || mode == 3) return;
    (void)CallVideoBios(0x0003);
}

void ShowCursor() {
    if (!screenCursorBehind) return;
    screenCursorBehind = false;
    shownAtTick = ReadBiosData<kTickCountOffset>();
    (void)CallVideoBios(0x0200, 0, 0, ReadCursorWord());  // BH = 0: page 0
}

void FollowCursor() {
    if (ReadBiosData<kTickCountOffset>() != shownAtTick) ShowCursor();
}

void ScrollScreenUp(uint8_t attribute) {
    auto lowerRight = static_cast<uint16_t>((ScreenRows() - 1) << 8 | (platform::kPcScreenColumns - 1));
    // One row in the whole screen (CX = 0: from the top left corner).
    (void)CallVideoBios(0x0601, static_cast<uint16_t>(attribute << 8), 0, lowerRight);
}

}  // namespace dos
