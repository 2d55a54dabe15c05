#include "tools/catmake.h"

#include "catalogue/message_record.h"
#include "platform/api/files.h"
#include "tools/converter.h"

namespace {

bool AtEndOfInput(platform::FileHandle& input) {
    bool atEnd = true;
    platform::OrFatal(platform::AtEndOfText(input, atEnd));
    return atEnd;
}

// One line buffer serves every line read, in the layout of a record: a line sets the
// length and its own characters, and the positions behind it keep what longer earlier
// lines left there. A record is this whole buffer.
class LineBuffer {
public:
    LineBuffer() {
        for (uint16_t i = 0; i < kMessageRecordSize; ++i) record_.bytes[i] = 0;
    }

    // At the end of the input the line is empty.
    void ReadLine(platform::FileHandle& input) {
        Text255 line;
        if (!AtEndOfInput(input)) platform::OrFatal(platform::ReadTextLine(input, line));
        record_.bytes[0] = line.Length();
        for (uint8_t i = 0; i < line.Length(); ++i) record_.bytes[i + 1] = static_cast<uint8_t>(line[i]);
    }

    bool IsMarker() const { return record_.Text().Equals("#"); }
    const MessageRecord& Record() const { return record_; }

private:
    MessageRecord record_;
};

// A marker line announces the next line as the text of the next message; every other
// line is ignored.
void MakeRecords(platform::FileHandle& input, platform::FileHandle& output) {
    LineBuffer buffer;
    while (!AtEndOfInput(input)) {
        buffer.ReadLine(input);
        if (!buffer.IsMarker()) continue;
        buffer.ReadLine(input);
        platform::OrFatal(platform::WriteBlock(output, buffer.Record().bytes, kMessageRecordSize));
    }
}

}  // namespace

int RunCatmake() {
    return RunConverter(Converter{"CATMAKE 1.0 - Trel message tools", "Syntax: CATMAKE filename.lng filename.msg",
                                  ".lng", ".msg", &platform::OpenTextForReading, &MakeRecords});
}
