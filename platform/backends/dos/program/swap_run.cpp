// The interpreter's side of the swap: the state filled in for the resident part, the
// handles lent to it, the far jump into it, and after the program the handles, the heap's
// block and the DTA set again where the image and the heap now lie.
#include "platform/backends/dos/program/swap_run.h"

#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "platform/backends/dos/heap/heap_block.h"
#include "platform/backends/dos/program/handle_table.h"
#include "platform/backends/dos/program/swap_extended.h"
#include "platform/backends/dos/program/swap_file.h"
#include "platform/backends/dos/program/swap_state.h"

extern "C" uint16_t trelPspSegment;

namespace {

using dos::ResidentState;

constexpr uint16_t kPspParagraphs = 0x10;

template <typename Object>
uint16_t OffsetOf(const Object& object) {
    return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(&object));
}

uint16_t Paragraphs(const char* linkerSymbol) { return static_cast<uint16_t>(reinterpret_cast<uintptr_t>(linkerSymbol)); }

uint16_t CodeSegment() {
    uint16_t segment;
    asm("movw %%cs, %0" : "=r"(segment));
    return segment;
}

uint16_t DataSegment() {
    uint16_t segment;
    asm("movw %%ds, %0" : "=r"(segment));
    return segment;
}

// The resident part lies at the start of the code segment DOS loaded, right after the PSP.
uint16_t ResidentSegment() { return static_cast<uint16_t>(trelPspSegment + kPspParagraphs); }

uint32_t StateAddress() { return dos::LinearAddress(ResidentSegment()) + OffsetOf(trel_resident_state); }

// Where the image and the heap's block lie now; the image follows the resident part
// inside the PSP's block until a program that stayed resident pushed it out.
void DescribeImage(ResidentState& state) {
    state.residentParagraphs = static_cast<uint16_t>(reinterpret_cast<uintptr_t>(__resident_end) >> 4);
    state.imageSegment = static_cast<uint16_t>(CodeSegment() + state.residentParagraphs);
    state.dataDelta = static_cast<uint16_t>(DataSegment() - state.imageSegment);
    state.imageParagraphs = static_cast<uint16_t>(state.dataDelta + Paragraphs(__segment_paragraphs));
    state.pspSegment = trelPspSegment;
    bool inPspBlock = state.imageSegment == ResidentSegment() + state.residentParagraphs;
    state.pspFullParagraphs =
        inPspBlock ? static_cast<uint16_t>(kPspParagraphs + state.residentParagraphs + state.imageParagraphs) : 0;
    dos::HeapBlockPlace heap = dos::HeapBlockNow();
    state.heapSegment = heap.segment;
    state.heapParagraphs = heap.segment == 0 ? 0 : heap.paragraphs;
}

// The EXEC block points at the resident's copies of the tail and the FCBs.
void DescribeProgram(ResidentState& state, const dos::AsciizName& path, const dos::CommandTailBlock& tail,
                     const dos::FileControlBlock& first, const dos::FileControlBlock& second) {
    uint16_t resident = ResidentSegment();
    uint16_t base = OffsetOf(trel_resident_state);
    state.exec = {0,
                  static_cast<uint16_t>(base + offsetof(ResidentState, tail)),
                  resident,
                  static_cast<uint16_t>(base + offsetof(ResidentState, fcbs)),
                  resident,
                  static_cast<uint16_t>(base + offsetof(ResidentState, fcbs) + sizeof(dos::FileControlBlock)),
                  resident};
    for (uint8_t index = 0; index < sizeof state.path; ++index) state.path[index] = path.characters[index];
    state.tail = tail;
    state.fcbs[0] = first;
    state.fcbs[1] = second;
}

bool ChooseMedium(ResidentState& state) {
    uint32_t bytes = (uint32_t{state.imageParagraphs} + state.heapParagraphs) << 4;
    return dos::TakeExtendedMemory(bytes, state) || dos::PrepareSwapFile(bytes, state);
}

// INT 24h answered with Fail by the resident's copy, which stays where it is.
void AnswerCriticalErrorsFromResident() {
    asm volatile("pushw %%ds\n\tmovw %w0, %%ds\n\tmovw $0x2524, %%ax\n\tint $0x21\n\tpopw %%ds"
                 :
                 : "r"(ResidentSegment()), "d"(&trel_resident_fail)
                 : "eax", "cc", "memory");
}

struct FarPointer {
    uint16_t offset, segment;
};

FarPointer TransferArea() {
    FarPointer area;
    asm volatile("pushw %%es\n\tint $0x21\n\tmovw %%es, %w1\n\tpopw %%es"
                 : "=b"(area.offset), "=r"(area.segment)
                 : "a"(0x2f00)
                 : "cc", "memory");
    return area;
}

void SetTransferArea(FarPointer area) {
    asm volatile("pushw %%ds\n\tmovw %w0, %%ds\n\tint $0x21\n\tpopw %%ds"
                 :
                 : "r"(area.segment), "d"(area.offset), "a"(0x1a00)
                 : "cc", "memory");
}

// The far jump into the resident part, which comes back to the label below in the code
// segment wherever the image then lies, DS = ES = SS its data segment and ESP as saved.
void EnterResident(uint16_t resident) {
    asm volatile(
        "pushl %%ebp\n\t"
        "pushl %%esi\n\t"
        "pushl %%edi\n\t"
        "pushl %%ebx\n\t"
        "pushw %%fs\n\t"
        "pushw %%gs\n\t"
        "movw %%ax, %%fs\n\t"
        "movl %%esp, %%fs:trel_resident_state+24\n\t"
        "movw $1f, %%fs:trel_resident_state+28\n\t"
        "pushw %%fs\n\t"
        "pushw $trel_resident_enter\n\t"
        "lretw\n"
        "1:\n\t"
        "popw %%gs\n\t"
        "popw %%fs\n\t"
        "popl %%ebx\n\t"
        "popl %%edi\n\t"
        "popl %%esi\n\t"
        "popl %%ebp"
        : "+a"(resident)
        :
        : "ecx", "edx", "cc", "memory");
}

}  // namespace

bool dos::RunSwapped(const AsciizName& path, const CommandTailBlock& tail, const FileControlBlock& first,
                     const FileControlBlock& second) {
    ResidentState state{};
    DescribeImage(state);
    if (!ChooseMedium(state)) return false;
    DescribeProgram(state, path, tail, first, second);
    uint16_t resident = ResidentSegment();
    uint16_t handles = static_cast<uint16_t>(OffsetOf(trel_resident_state) + offsetof(ResidentState, handles));
    uint16_t dataBefore = DataSegment();
    FarPointer area = TransferArea();
    dos::CopyToFar(StateAddress(), &state, sizeof state);
    dos::LendHandleTable(resident, handles);
    AnswerCriticalErrorsFromResident();
    EnterResident(resident);
    dos::CopyFromFar(StateAddress(), &state, sizeof state);
    dos::TakeHandleTableBack(resident, handles);
    if (state.medium == dos::SwapMedium::kExtendedMemory) dos::GiveBackExtendedMemory(state);
    bool broughtBack = state.outcome == dos::SwapOutcome::kBroughtBack;
    if (broughtBack && state.heapParagraphs != 0) dos::MoveHeapBlock(state.heapSegment);
    if (area.segment == dataBefore) area.segment = DataSegment();
    SetTransferArea(area);
    return broughtBack;
}
