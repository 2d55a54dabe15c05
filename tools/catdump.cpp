#include "tools/catdump.h"

#include "catalogue/message_record.h"
#include "platform/dos.h"
#include "tools/tool_file_names.h"
#include "tools/tool_lines.h"

namespace {

void WriteBanner() {
    Text255 banner("CATDUMP 1.0");
    banner.Append(kToolCredit);
    platform::WriteStandardOutputLine(banner);
}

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
    WriteBanner();
    if (platform::ProgramParameter(2).IsEmpty()) {
        platform::WriteStandardOutputLine("Syntax: CATDUMP filename.msg filename.lng");
        return 0;
    }
    Text255 inputName = WithDefaultExtension(platform::ProgramParameter(1), ".msg");
    Text255 outputName = WithDefaultExtension(platform::ProgramParameter(2), ".lng");

    platform::FileHandle input;
    if (platform::OpenExistingFile(input, inputName).Failed()) {
        platform::WriteStandardOutputLine(kCannotOpenLine);
        return 0;
    }
    platform::FileHandle output;
    if (NameTheSameFile(inputName, outputName) || platform::CreateFile(output, outputName).Failed()) {
        platform::WriteStandardOutputLine(kCannotWriteLine);
        return 0;
    }
    DumpRecords(input, output);
    platform::OrFatal(platform::CloseFile(output));
    platform::OrFatal(platform::CloseFile(input));
    platform::WriteStandardOutputLine(kDoneLine);
    return 0;
}
