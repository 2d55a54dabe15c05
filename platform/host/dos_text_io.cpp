// Text lines: reading up to a carriage return (a line feed right after it belongs to
// it), Ctrl-Z ending the text; writing with carriage return and line feed.
#include <cstring>
#include <string>

#include "platform/dos.h"
#include "platform/host/dos_errors.h"
#include "platform/host/dos_file_table.h"
#include "platform/host/dos_standard_streams.h"

namespace {

constexpr int kEndOfText = 26;
constexpr int kReadFailure = -2;

// A host's own standard input ends its lines with a line feed alone.
bool EndsLineAtLineFeed(const host::OpenFile& file) {
    return file.kind == host::FileKind::kStream && !host::StandardInputIsConsole();
}

// Host files: the ordinary characters already read ahead, taken as one run; those past
// the line's capacity are dropped.
void TakeOrdinaryRun(host::OpenFile& file, ShortTextBase& line) {
    if (file.kind != host::FileKind::kHostFile || file.bufferStart >= file.bufferEnd) return;
    const char* start = file.buffer.get() + file.bufferStart;
    size_t available = file.bufferEnd - file.bufferStart;
    size_t run = 0;
    while (run < available && start[run] != '\r' && start[run] != kEndOfText) ++run;
    size_t room = static_cast<size_t>(line.Capacity() - line.Length());
    size_t kept = run < room ? run : room;
    std::memcpy(line.MutableData() + line.Length(), start, kept);
    line.SetLength(static_cast<uint8_t>(line.Length() + kept));
    file.bufferStart += run;
}

platform::IOResult ReadLine(host::OpenFile& file, ShortTextBase& line) {
    for (;;) {
        TakeOrdinaryRun(file, line);
        int byte = host::PeekByte(file);
        if (byte == kReadFailure) return host::RecordIOResult(platform::kDiskReadError);
        if (byte < 0 || byte == kEndOfText) return platform::IOResult{platform::kNoError};
        host::TakeByte(file);
        if (byte == '\n' && EndsLineAtLineFeed(file)) return platform::IOResult{platform::kNoError};
        if (byte != '\r') {
            line.Append(static_cast<char>(byte));
            continue;
        }
        if (host::PeekByte(file) == '\n') host::TakeByte(file);
        return platform::IOResult{platform::kNoError};
    }
}

}  // namespace

namespace platform {

IOResult AtEndOfText(FileHandle& handle, bool& atEnd) {
    atEnd = true;
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return host::RecordIOResult(kFileNotOpen);
    int byte = host::PeekByte(*file);
    if (byte == kReadFailure) return host::RecordIOResult(kDiskReadError);
    atEnd = byte < 0 || byte == kEndOfText;
    return IOResult{kNoError};
}

IOResult ReadTextLine(FileHandle& handle, ShortTextBase& line) {
    line.Clear();
    host::OpenFile* file = host::FindOpenFile(handle);
    if (file == nullptr) return host::RecordIOResult(kFileNotOpen);
    return ReadLine(*file, line);
}

IOResult WriteTextLine(FileHandle& handle, TextView line) {
    std::string bytes(line.Data(), line.Length());
    bytes += "\r\n";
    return host::WriteToFile(handle, bytes.data(), bytes.size());
}

}  // namespace platform
