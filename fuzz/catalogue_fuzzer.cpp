// Message files of any bytes: loading, every message fetched with an argument from the
// input and compared with a plain reading of the record layout, the heap given back
// whole at the end.
#include <cstddef>
#include <cstdint>
#include <string>

#include "catalogue/catalogue.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/api/heap.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "shell/interpreter.h"

using fuzzsupport::Require;

namespace {

const TextView kFileName("C:\\CAT.MSG");

// Message `number` of the file with every `$` replaced by the argument, cut at 255.
std::string ReferenceMessage(const std::string& file, int16_t number, TextView argument) {
    size_t record = static_cast<size_t>(number - 1) * 256;
    uint8_t length = static_cast<uint8_t>(file[record]);
    std::string result;
    for (uint8_t i = 0; i < length; ++i) {
        char character = file[record + 1 + i];
        if (character == '$')
            result.append(argument.Data(), argument.Length());
        else
            result.push_back(character);
    }
    return result.substr(0, 255);
}

uint32_t MemoryNeeded(const std::string& file) {
    uint32_t need = 0;
    for (size_t record = 0; record < file.size(); record += 256)
        need += 4 + static_cast<uint8_t>(file[record]) + 1;
    return need;
}

CatalogueStatus ExpectedStatus(const std::string& file, uint32_t heap) {
    if (file.size() % 256 != 0) return CatalogueStatus::kInvalidFileFormat;
    if (file.size() / 256 > static_cast<size_t>(kMaximumMessages)) return CatalogueStatus::kNotEnoughMemory;
    if (MemoryNeeded(file) > heap) return CatalogueStatus::kNotEnoughMemory;
    return CatalogueStatus::kLoaded;
}

void CheckMessages(const std::string& file, TextView argument) {
    int16_t count = CatalogueCount();
    bool loaded = LastCatalogueStatus() == CatalogueStatus::kLoaded;
    Require(count == (loaded ? static_cast<int16_t>(file.size() / 256) : 0), "the count is the number of records");
    for (int16_t number = -1; number <= count + 2; ++number) {
        Text255 message = GetMessage(number, argument);
        std::string got(message.Data(), message.Length());
        if (number < 1 || number > count)
            Require(got == "<msg>", "a missing message reads <msg>");
        else
            Require(got == ReferenceMessage(file, number, argument), "the message is its record's text");
    }
}

void LoadAndCheck(const std::string& file, uint32_t heap, TextView argument) {
    LoadCatalogue(kFileName);
    Require(LastCatalogueStatus() == ExpectedStatus(file, heap), "the load status fits the file");
    CheckMessages(file, argument);
}

}  // namespace

// Input: a heap byte (high bit: a small heap of the low bits x 64 bytes), the argument
// as a length byte and its text, then the message file.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) return 0;
    fuzzsupport::TemporaryDriveC();
    fuzzsupport::ThrowOnExit();
    host::ResetDosState();
    uint8_t heapByte = data[0];
    uint32_t heap = heapByte & 0x80 ? static_cast<uint32_t>(heapByte & 0x7f) * 64 : kInterpreterHeapBytes;
    host::ResetHeap(heap);
    fuzzsupport::InputPieces pieces(data + 1, size - 1);
    fuzzsupport::ExactText argument = pieces.Next();
    std::string file(reinterpret_cast<const char*>(data + 1), size - 1);
    file.erase(0, 1 + argument.View().Length());
    fuzzsupport::WriteHostFile(fuzzsupport::HostFileOnDriveC("CAT.MSG"),
                               reinterpret_cast<const uint8_t*>(file.data()), file.size());
    try {
        LoadAndCheck(file, heap, argument.View());
        // A second load replaces the first, which must be released before it.
        LoadAndCheck(file, heap, argument.View());
        FreeCatalogue();
    } catch (const fuzzsupport::ProgramExit&) {
        Require(false, "no message file ends the program: every read here succeeds");
    }
    Require(CatalogueCount() == 0 && GetMessage(1).Equals("<msg>"), "no catalogue after FreeCatalogue");
    Require(platform::FreeHeapMemory() == heap, "the heap is whole again");
    return 0;
}
