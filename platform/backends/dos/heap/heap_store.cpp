// The DOS store of the heap: one DOS block outside the data segment (INT 21h AH=48h),
// grown with AH=4Ah as blocks are taken, up to the capacity, and shrunk as the top ones
// are given back; bytes in and out through far copies. The block is kept here alone.
#include "platform/portable/heap_store.h"

#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "platform/backends/dos/heap/heap_address.h"
#include "platform/backends/dos/heap/heap_block.h"

namespace {

dos::HeapBlockPlace heapBlock = {0, 0};

// The block holds the bytes up to `end`, one paragraph at least so that it keeps its
// place.
uint16_t ParagraphsHolding(uint32_t end) {
    uint16_t paragraphs = dos::ParagraphsFor(end);
    return paragraphs == 0 ? 1 : paragraphs;
}

// One paragraph at the bottom of the largest free memory, where it can grow: a small
// hole lower down (DOS leaves some below the program) would hold it in place.
uint16_t TakeGrowableBlock() {
    uint16_t largest = dos::LargestDosBlock();
    uint16_t segment = largest == 0 ? 0 : dos::TakeDosBlock(largest, dos::Placement::kLowest);
    if (segment != 0) dos::ResizeDosBlock(segment, 1);
    return segment;
}

bool ResizeTo(uint16_t paragraphs) {
    if (heapBlock.segment == 0 || !dos::ResizeDosBlock(heapBlock.segment, paragraphs)) return false;
    heapBlock.paragraphs = paragraphs;
    return true;
}

uint32_t LinearAddressOf(uint32_t position) { return dos::LinearAddress(heapBlock.segment) + position; }

}  // namespace

namespace dos {

HeapBlockPlace HeapBlockNow() { return heapBlock; }

void MoveHeapBlock(uint16_t segment) { heapBlock.segment = segment; }

uint32_t HeapAddress(platform::HeapBlock block, uint32_t offset, uint32_t count) {
    return LinearAddressOf(platform::HeapBytesPosition(block, offset, count));
}

}  // namespace dos

namespace platform {

void StartHeapStore(uint32_t capacity) {
    if (heapBlock.segment != 0) dos::GiveBackDosBlock(heapBlock.segment);
    heapBlock.segment = capacity == 0 ? 0 : TakeGrowableBlock();
    heapBlock.paragraphs = heapBlock.segment == 0 ? 0 : 1;
}

bool GrowHeapStore(uint32_t end) {
    uint16_t paragraphs = ParagraphsHolding(end);
    return paragraphs <= heapBlock.paragraphs || ResizeTo(paragraphs);
}

void ShrinkHeapStore(uint32_t end) {
    uint16_t paragraphs = ParagraphsHolding(end);
    if (paragraphs < heapBlock.paragraphs) (void)ResizeTo(paragraphs);
}

// A resident program above the block, or memory taken since (DOSBox's LOADFIX), holds
// it below the capacity.
uint32_t ReachableHeapBytes() {
    if (heapBlock.segment == 0) return 0;
    return uint32_t{dos::LargestResize(heapBlock.segment, heapBlock.paragraphs)} << 4;
}

void CopyIntoHeapStore(uint32_t position, const void* bytes, uint32_t count) {
    dos::CopyToFar(LinearAddressOf(position), bytes, count);
}

void CopyOutOfHeapStore(uint32_t position, void* bytes, uint32_t count) {
    dos::CopyFromFar(LinearAddressOf(position), bytes, count);
}

}  // namespace platform
