#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "core/text_format.h"
#include "filecmds/dir_listing.h"
#include "platform/api/console.h"
#include "platform/api/drives.h"

namespace {

constexpr uint8_t kCountWidth = 10;
constexpr uint8_t kNoCountWidth = 4;
constexpr uint8_t kTotalWidth = 14;
constexpr uint8_t kFreeSpaceWidth = 31;

void WriteEntryCount(int16_t entryCount) {
    // An empty listing shows a message in place of the number, but the byte total still follows on
    // the same line.
    if (entryCount == 0) {
        platform::WriteText(TextView(), kNoCountWidth);
        platform::WriteText(GetMessage(message::kNoFiles));
        return;
    }
    platform::WriteText(DecimalText(entryCount), kCountWidth);
    platform::WriteText(" ");
    platform::WriteText(GetMessage(entryCount == 1 ? message::kFileWord : message::kFilesWord));
}

// Drives are numbered from A as 1. A character that is no drive letter names no
// drive; "@" would otherwise give 0, the current drive.
int32_t FreeSpaceOfDrive(char driveLetter) {
    // C (67) becomes drive 3; a lower-case letter, or the character 0 that stands for an empty
    // directory, gives -1 without a disk query.
    if (driveLetter < 'A' || driveLetter > 'Z') return -1;
    return platform::FreeDiskSpace(static_cast<uint8_t>(driveLetter - 64));
}

}  // namespace

void WriteClosingLines(const ListingTally& tally, char driveLetter) {
    platform::SetTextColour(platform::kWhite);
    platform::MoveCursor(1, platform::CursorRow());
    WriteEntryCount(tally.entryCount);
    platform::WriteText(" ");
    platform::WriteText(GroupThousands(tally.totalSize), kTotalWidth);
    platform::WriteText(" bytes");
    platform::EndLine();

    platform::WriteText(GroupThousands(FreeSpaceOfDrive(driveLetter)), kFreeSpaceWidth);
    platform::WriteText(" ");
    platform::WriteText(GetMessage(message::kBytesFree));
    platform::EndLine();
}
