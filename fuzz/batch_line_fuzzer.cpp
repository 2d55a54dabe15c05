// The text line reader over any bytes (NUL bytes, no line ends, Ctrl-Z anywhere, long
// lines), checked line by line against a plain reading of the text rules; then the
// batch runner over the same file, with a runner that only records the lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "launch/launch.h"
#include "platform/api/files.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "shell/common/echo_flag.h"

using fuzzsupport::Require;

namespace {

constexpr char kCarriageReturn = '\r';
constexpr char kEndOfText = 26;

// The lines as the rules state them: the text ends at the first Ctrl-Z; a line ends at
// a carriage return, and a line feed right after it belongs to it.
std::vector<std::string> ReferenceLines(const std::string& content, size_t capacity) {
    // Without a Ctrl-Z, find gives npos and substr keeps the whole content.
    std::string text = content.substr(0, content.find(kEndOfText));
    std::vector<std::string> lines;
    size_t position = 0;
    while (position < text.size()) {
        size_t end = text.find(kCarriageReturn, position);
        if (end == std::string::npos) end = text.size();
        // Characters beyond the capacity are dropped, not carried into another line: at capacity
        // 1, "abc\rd" gives "a" and "d".
        lines.push_back(text.substr(position, std::min(end - position, capacity)));
        // Without a carriage return this passes the end and stops the loop. A final carriage
        // return adds no empty line: "A\r" is one line, "A\r\r" two.
        position = end + 1;
        if (position < text.size() && text[position] == '\n') ++position;
    }
    return lines;
}

// The 12 passed beside this name is its length and must change with it.
const char* const kFileName = "C:\\LINES.BAT";

// A template because the capacity is part of the type of the line being read.
template <uint8_t Capacity>
void CheckLineReader(const std::string& content) {
    std::vector<std::string> expected = ReferenceLines(content, Capacity);
    platform::FileHandle file;
    Require(platform::OpenTextForReading(file, TextView(kFileName, 12)).Succeeded(), "the text opens");
    size_t count = 0;
    for (;;) {
        bool atEnd = false;
        Require(platform::AtEndOfText(file, atEnd).Succeeded(), "the end test succeeds");
        if (atEnd) break;
        // Checked before the read so that expected[count] below stays in range.
        Require(count < expected.size(), "no more lines than the text holds");
        ShortText<Capacity> line;
        Require(platform::ReadTextLine(file, line).Succeeded(), "a line reads");
        Require(line.Length() <= Capacity, "a line fits its capacity");
        Require(!line.View().Contains(kCarriageReturn) && !line.View().Contains(kEndOfText),
                "no line holds a carriage return or Ctrl-Z");
        Require(std::string(line.Data(), line.Length()) == expected[count], "the line is the expected one");
        ++count;
    }
    // The loop catches surplus lines; this catches a reader that stops early.
    Require(count == expected.size(), "every line is read");
    Require(platform::CloseFile(file).Succeeded(), "the text closes");
}

// Kept outside the functions because the callback receives only the line; CheckBatchRun empties it
// before each run.
std::vector<std::string> recordedLines;

void RecordLine(const Text255& line) {
    Require(!line.View().Contains(kCarriageReturn) && !line.View().Contains(kEndOfText),
            "no batch line holds a carriage return or Ctrl-Z");
    // Turns a run that never ends into a failed check.
    Require(recordedLines.size() < 70000, "the batch file ends");
    recordedLines.emplace_back(line.Data(), line.Length());
}

// Without faults every line runs once, its one leading "@" removed.
void CheckBatchRun(const std::string& content, uint8_t faultControl, uint8_t answers) {
    recordedLines.clear();
    host::StartMemoryConsole();
    std::string keys;
    // Bit 0 gives the first key: answers of 5 queue "YNYNNNNN".
    for (int bit = 0; bit < 8; ++bit) keys += answers & (1 << bit) ? 'Y' : 'N';
    host::QueueKeys(keys);
    bool faulty = faultControl != 0;
    // The byte is shared: 0x15 passes 1 from its high four bits and 1 from its low two, and its
    // bit 2 starts the run with echo on.
    if (faulty) host::InjectTextReadFault(faultControl >> 4, platform::kDiskReadError, faultControl & 3);
    EchoEnabled = (faultControl & 4) != 0;
    bool echoBefore = EchoEnabled;
    try {
        RunBatchFile(TextView(kFileName, 12), RecordLine);
    } catch (const fuzzsupport::ProgramExit&) {
        // The run was cut short, so neither the echo flag nor the lines are compared.
        Require(faulty, "only the read-failure questions can run out of keys");
        return;
    }
    Require(EchoEnabled == echoBefore, "the echo flag is given back");
    if (faulty) return;
    std::vector<std::string> expected = ReferenceLines(content, 255);
    Require(recordedLines.size() == expected.size(), "every batch line runs once");
    for (size_t i = 0; i < expected.size(); ++i) {
        std::string line = expected[i];
        // Only the first "@" goes: "@@A" is expected as "@A".
        if (!line.empty() && line[0] == '@') line.erase(0, 1);
        Require(recordedLines[i] == line, "the batch line runs as read");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Byte 0 picks the checks, byte 1 the fault and echo state, byte 2 the answers, and the rest
    // is the file. With 0x82 first, lines are read at capacity 80 and the batch run follows.
    if (size < 3) return 0;
    fuzzsupport::TemporaryDriveC();
    fuzzsupport::ThrowOnExit();
    host::ResetDosState();
    uint8_t faultControl = data[1];
    uint8_t answers = data[2];
    std::string content(reinterpret_cast<const char*>(data + 3), size - 3);
    fuzzsupport::WriteHostFile(fuzzsupport::HostFileOnDriveC("LINES.BAT"),
                               reinterpret_cast<const uint8_t*>(content.data()), content.size());
    switch (data[0] & 3) {
        case 0: CheckLineReader<1>(content); break;
        case 1: CheckLineReader<12>(content); break;
        case 2: CheckLineReader<80>(content); break;
        default: CheckLineReader<255>(content); break;
    }
    if (data[0] & 0x80) CheckBatchRun(content, faultControl, answers);
    return 0;
}
