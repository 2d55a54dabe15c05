#include "platform/backends/dos/heap/dos_blocks.h"

#include "platform/backends/dos/files/dos_call.h"

namespace dos {
namespace {

constexpr uint16_t kLastFit = 2;

// INT 21h AH=48h; on failure `paragraphs` becomes the largest block DOS has.
bool Allocate(uint16_t& paragraphs, uint16_t& segment) {
    Registers registers(0x4800);
    registers.bx = paragraphs;
    bool taken = CallDos(registers);
    paragraphs = registers.bx;
    segment = registers.ax;
    return taken;
}

uint16_t Strategy() {
    Registers registers(0x5800);
    (void)CallDos(registers);
    return registers.ax;
}

void SetStrategy(uint16_t strategy) {
    Registers registers(0x5801);
    registers.bx = strategy;
    (void)CallDos(registers);
}

// INT 21h AH=4Ah; on failure `paragraphs` becomes the most the block could have.
bool Resize(uint16_t segment, uint16_t& paragraphs) {
    Registers registers(0x4a00);
    registers.bx = paragraphs;
    registers.es = segment;
    bool resized = CallDos(registers);
    paragraphs = registers.bx;
    return resized;
}

}  // namespace

uint16_t TakeDosBlock(uint16_t paragraphs, Placement placement) {
    uint16_t segment = 0;
    if (placement == Placement::kLowest) return Allocate(paragraphs, segment) ? segment : 0;
    // The strategy is the whole system's: it is put back at once.
    uint16_t before = Strategy();
    SetStrategy(kLastFit);
    bool taken = Allocate(paragraphs, segment);
    SetStrategy(before);
    return taken ? segment : 0;
}

bool ResizeDosBlock(uint16_t segment, uint16_t paragraphs) { return Resize(segment, paragraphs); }

void GiveBackDosBlock(uint16_t segment) {
    Registers registers(0x4900);
    registers.es = segment;
    (void)CallDos(registers);
}

uint16_t LargestDosBlock() {
    uint16_t paragraphs = 0xffff, segment = 0;
    if (Allocate(paragraphs, segment)) {
        // DOS had all of it after all: nothing may stay taken.
        GiveBackDosBlock(segment);
    }
    return paragraphs;
}

// Asked for all of memory, AH=4Ah fails and tells the most in BX. The size is set
// back, as some DOS versions join the free blocks after the block even then.
uint16_t LargestResize(uint16_t segment, uint16_t paragraphs) {
    uint16_t most = 0xffff;
    if (Resize(segment, most)) return most;
    (void)ResizeDosBlock(segment, paragraphs);
    return most;
}

}  // namespace dos
