// catmake over any message source text: the message file it writes is compared byte
// for byte with a plain reading of the source rules, loaded as a catalogue and read
// message by message, then dumped with catdump and made again, which must give the
// same texts.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/catalogue.h"
#include "fuzz/support/fuzz_support.h"
#include "platform/api/heap.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "platform/api/program.h"
#include "shell/interpreter.h"
#include "tools/catdump.h"
#include "tools/catmake.h"

using fuzzsupport::Require;

namespace {

// The source lines: the text ends at the first Ctrl-Z, a line at a carriage return
// (with a line feed right after it), each cut at 255 characters.
std::vector<std::string> SourceLines(const std::string& content) {
    std::string text = content.substr(0, content.find('\x1a'));
    std::vector<std::string> lines;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find('\r', position);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(position, std::min<size_t>(end - position, 255)));
        position = end + 1;
        if (position < text.size() && text[position] == '\n') ++position;
    }
    return lines;
}

// One line buffer for every line: a line sets the length byte and its own characters,
// the bytes behind it keep what longer earlier lines left.
struct ReferenceBuffer {
    uint8_t bytes[256] = {};
    void Take(const std::string& line) {
        bytes[0] = static_cast<uint8_t>(line.size());
        for (size_t i = 0; i < line.size(); ++i) bytes[i + 1] = static_cast<uint8_t>(line[i]);
    }
};

std::string ReferenceMessageFile(const std::vector<std::string>& lines) {
    ReferenceBuffer buffer;
    std::string file;
    for (size_t i = 0; i < lines.size(); ++i) {
        buffer.Take(lines[i]);
        if (lines[i] != "#") continue;
        buffer.Take(i + 1 < lines.size() ? lines[++i] : std::string());
        file.append(reinterpret_cast<const char*>(buffer.bytes), 256);
    }
    return file;
}

std::vector<std::string> RecordTexts(const std::string& file) {
    std::vector<std::string> texts;
    for (size_t record = 0; record + 256 <= file.size(); record += 256)
        texts.push_back(file.substr(record + 1, static_cast<uint8_t>(file[record])));
    return texts;
}

// The tool's parameters as its command line gives them; the drives come from
// TREL_DRIVES, which names the temporary drive C.
int RunTool(int (*tool)(), const char* name, const char* input, const char* output) {
    char* arguments[] = {const_cast<char*>(name), const_cast<char*>(input), const_cast<char*>(output), nullptr};
    platform::StartProgram(3, arguments);
    try {
        return tool();
    } catch (const fuzzsupport::ProgramExit& exit) {
        return 1000 + exit.code;
    }
}

void CheckCatalogue(const std::vector<std::string>& texts) {
    host::ResetHeap(kInterpreterHeapBytes);
    LoadCatalogue("C:\\OUT.MSG");
    if (LastCatalogueStatus() == CatalogueStatus::kNotEnoughMemory) return;
    Require(LastCatalogueStatus() == CatalogueStatus::kLoaded, "the made file loads");
    Require(CatalogueCount() == static_cast<int16_t>(texts.size()), "one message per marker");
    for (size_t i = 0; i < texts.size(); ++i) {
        // "$" for "$" leaves each text as it is.
        Text255 message = GetMessage(static_cast<int16_t>(i + 1), "$");
        Require(std::string(message.Data(), message.Length()) == texts[i], "each message is its text line");
    }
    FreeCatalogue();
}

void CheckRoundTrip(const std::vector<std::string>& texts) {
    Require(RunTool(RunCatdump, "catdump", "C:\\OUT.MSG", "C:\\BACK.LNG") == 0, "catdump ends in order");
    Require(RunTool(RunCatmake, "catmake", "C:\\BACK.LNG", "C:\\AGAIN.MSG") == 0, "catmake ends in order");
    std::string again = fuzzsupport::ReadHostFile(fuzzsupport::HostFileOnDriveC("AGAIN.MSG"));
    Require(RecordTexts(again) == texts, "dumped and made again, every text survives");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The tools' banner and result lines would flood the fuzzer's own output.
    int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDOUT_FILENO);
    setenv("TREL_DRIVES", ("C=" + fuzzsupport::TemporaryDriveC()).c_str(), 1);
    fuzzsupport::ThrowOnExit();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    host::ResetDosState();
    fuzzsupport::WriteHostFile(fuzzsupport::HostFileOnDriveC("IN.LNG"), data, size);
    std::string source(reinterpret_cast<const char*>(data), size);
    Require(RunTool(RunCatmake, "catmake", "C:\\IN.LNG", "C:\\OUT.MSG") == 0, "catmake ends in order");

    std::string made = fuzzsupport::ReadHostFile(fuzzsupport::HostFileOnDriveC("OUT.MSG"));
    Require(made.size() % 256 == 0, "the message file holds whole records");
    Require(made == ReferenceMessageFile(SourceLines(source)), "the records are as the source text gives them");

    std::vector<std::string> texts = RecordTexts(made);
    CheckCatalogue(texts);
    CheckRoundTrip(texts);
    return 0;
}
