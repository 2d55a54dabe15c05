// Far accesses go through FS, as in the header's reads of the BIOS's data area. The
// cursor is the BIOS's record of it in its data area, read and written there; the
// CRTC's ports, each write of which takes the time of many instructions, are told only
// when ShowCursor asks, or FollowCursor once a tick of the BIOS's clock has passed.
#include "platform/backends/dos/console/video_memory.h"

#include "platform/portable/console_constants.h"

namespace dos {
namespace {

// The low word of the BIOS's tick count when the CRTC was last told.
uint16_t shownAtTick = 0;

uint16_t CellOffset(uint16_t index) { return static_cast<uint16_t>(index * 2); }

// INT 10h raised here rather than through CallVideoBios, as a DIR at the screen's foot
// scrolls at every row and the general call's work took most of the time. As there,
// the registers the BIOS may change count as changed, EBP is kept and DS and ES come
// back from SS.
[[gnu::always_inline]] inline uint16_t VideoBios(uint16_t ax, uint16_t bx = 0, uint16_t cx = 0, uint16_t dx = 0) {
    asm volatile("pushl %%ebp\n\tint $0x10\n\tpopl %%ebp\n\tpushw %%ss\n\tpopw %%ds\n\tpushw %%ss\n\tpopw %%es"
                 : "+a"(ax), "+b"(bx), "+c"(cx), "+d"(dx)
                 :
                 : "esi", "edi", "cc", "memory");
    return ax;
}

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

void WriteCell(uint16_t index, VideoCell cell) {
    asm volatile("movw %w0, %%fs\n\tmovw %w1, %%fs:(%w2)"
                 :
                 : "r"(kColourTextSegment), "r"(cell), "b"(CellOffset(index))
                 : "memory");
}

void FillCells(uint16_t index, uint16_t count, VideoCell cell) {
    uint16_t di = CellOffset(index), cx = count;
    asm volatile("pushw %%es\n\tmovw %w[segment], %%es\n\trep stosw\n\tpopw %%es"
                 : "+D"(di), "+c"(cx)
                 : [segment] "r"(kColourTextSegment), "a"(cell)
                 : "memory");
}

void EnsureColourTextMode() {
    auto mode = static_cast<uint8_t>(VideoBios(0x0f00));
    if (mode == 2 || mode == 3) return;
    (void)VideoBios(0x0003);
}

void ShowCursor() {
    if (!screenCursorBehind) return;
    screenCursorBehind = false;
    shownAtTick = ReadBiosData<kTickCountOffset>();
    (void)VideoBios(0x0200, 0, 0, ReadCursorWord());  // BH = 0: page 0
}

void FollowCursor() {
    if (ReadBiosData<kTickCountOffset>() != shownAtTick) ShowCursor();
}

void ScrollScreenUp(uint8_t attribute) {
    auto lowerRight = static_cast<uint16_t>((ScreenRows() - 1) << 8 | (platform::kPcScreenColumns - 1));
    // One row in the whole screen (CX = 0: from the top left corner).
    (void)VideoBios(0x0601, static_cast<uint16_t>(attribute << 8), 0, lowerRight);
}

}  // namespace dos
