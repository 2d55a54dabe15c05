#include "tools/catdump.h"

#include "catalogue/message_record.h"
#include "platform/api/files.h"
#include "tools/converter.h"

namespace {

// Each record becomes a marker line and a line holding its text byte for byte. A
// partial last record fails to read (code 100) after the whole ones are written.
void DumpRecords(platform::FileHandle& input, platform::FileHandle& output) {
    MessageRecord record;
    for (;;) {
        bool atEnd = true;
        platform::OrFatal(platform::AtEndOfFile(input, atEnd));
        if (atEnd) return;
        platform::OrFatal(platform::ReadRecord(input, record.bytes, kMessageRecordSize));
        platform::OrFatal(platform::WriteTextLine(output, "#"));
        platform::OrFatal(platform::WriteTextLine(output, record.Text()));
    }
}

}  // namespace

int RunCatdump() {
    return RunConverter(Converter{"CATDUMP 1.0 - Trel message tools", "Syntax: CATDUMP filename.msg filename.lng",
                                  ".msg", ".lng", &platform::OpenExistingFile, &DumpRecords});
}
