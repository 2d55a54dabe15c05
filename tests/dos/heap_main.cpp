// A DOS program that checks the heap against DOS's own memory: the catalogue's own
// load takes 636 records of 255 characters (M636.MSG) and refuses 637 (M637.MSG) with
// "Not enougth memory", as on the host; the DOS block grows with the blocks and falls
// back as the top ones are released. Ends with code 42 or the number of the first check
// that failed. Given any tail it first leaves DOS only 100 paragraphs: the free figure
// then holds no more than those, the load reports "Not enougth memory", and an
// allocation made without asking, which the cap allows, ends the program with 203.
#include "catalogue/catalogue.h"
#include "platform/backends/dos/heap/dos_blocks.h"
#include "platform/backends/dos/heap/far_memory.h"
#include "platform/api/heap.h"
#include "platform/api/program.h"
#include "shell/interpreter.h"

extern "C" uint16_t trelPspSegment;

namespace {


// The length byte of the command tail in the PSP.
bool HasTail() {
    uint8_t length = 0;
    dos::CopyFromFar(dos::LinearAddress(trelPspSegment) + 0x80, &length, 1);
    return length > 0;
}

// Paragraphs the heap holds of DOS memory since `before` was measured.
uint16_t HeldSince(uint16_t before) { return static_cast<uint16_t>(before - dos::LargestDosBlock()); }

// Released blocks below the top keep DOS's memory held; the top one gives it back.
uint8_t FirstFailedGrowthCheck(uint16_t before) {
    platform::HeapBlock lower = platform::AllocateBlock(50000);
    platform::HeapBlock upper = platform::AllocateBlock(50000);
    if (HeldSince(before) != dos::ParagraphsFor(100000) - 1) return 1;
    platform::ReleaseBlock(lower, 50000);
    if (HeldSince(before) != dos::ParagraphsFor(100000) - 1) return 2;
    platform::ReleaseBlock(upper, 50000);
    if (HeldSince(before) != 0 || platform::FreeHeapMemory() != kInterpreterHeapBytes) return 3;
    return 0;
}

uint8_t FirstFailedCatalogueCheck(uint16_t before) {
    LoadCatalogue("M636.MSG");
    if (LastCatalogueStatus() != CatalogueStatus::kLoaded || CatalogueCount() != 636) return 10;
    if (platform::FreeHeapMemory() != kInterpreterHeapBytes - 636 * 260) return 11;
    if (HeldSince(before) != dos::ParagraphsFor(636 * 260) - 1) return 12;
    if (GetMessage(636).Length() != 255) return 13;
    LoadCatalogue("M637.MSG");
    if (LastCatalogueStatus() != CatalogueStatus::kNotEnoughMemory || CatalogueCount() != 0) return 14;
    if (HeldSince(before) != 0 || platform::FreeHeapMemory() != kInterpreterHeapBytes) return 15;
    return 0;
}

}  // namespace

int main(int argumentCount, char** arguments) {
    platform::StartProgram(argumentCount, arguments);
    if (HasTail()) {
        constexpr uint16_t kLeftParagraphs = 100;
        dos::TakeDosBlock(static_cast<uint16_t>(dos::LargestDosBlock() - kLeftParagraphs), dos::Placement::kLowest);
        platform::StartHeap(kInterpreterHeapBytes);
        if (platform::FreeHeapMemory() > kLeftParagraphs * 16u) platform::ExitProgram(1);
        LoadCatalogue("M636.MSG");
        if (LastCatalogueStatus() != CatalogueStatus::kNotEnoughMemory) platform::ExitProgram(2);
        (void)platform::AllocateBlock(50000);
        platform::ExitProgram(3);
    }
    platform::StartHeap(kInterpreterHeapBytes);
    uint16_t before = dos::LargestDosBlock();
    uint8_t failed = FirstFailedGrowthCheck(before);
    if (failed == 0) failed = FirstFailedCatalogueCheck(before);
    platform::ExitProgram(failed == 0 ? 42 : failed);
}
