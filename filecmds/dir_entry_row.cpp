#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "core/text_format.h"
#include "filecmds/dir_listing.h"
#include "platform/api/console.h"

namespace {

constexpr uint8_t kNameColumn = 1;
constexpr uint8_t kExtensionColumn = 10;
constexpr uint8_t kSizeColumn = 14;
constexpr uint8_t kSizeWidth = 8;
constexpr uint8_t kDateColumn = 26;
constexpr uint8_t kNameWidth = 8;
constexpr uint8_t kExtensionWidth = 3;

void MoveToColumn(uint8_t column) { platform::MoveCursor(column, platform::CursorRow()); }

// "." and "..": the whole name in white, then the word for what they stand for.
void WriteDotEntryName(const ShortTextBase& name) {
    platform::SetTextColour(platform::kWhite);
    MoveToColumn(kNameColumn);
    platform::WriteText(name);
    if (name.Equals(".")) {
        platform::WriteText(" ");
        platform::WriteText(GetMessage(message::kCurrentDirectoryMark));
    } else if (name.Equals("..")) {
        platform::WriteText(" ");
        platform::WriteText(GetMessage(message::kParentDirectoryMark));
    }
}

void WriteNameColumns(const ShortTextBase& name) {
    if (!name.IsEmpty() && name[0] == '.') {
        WriteDotEntryName(name);
        return;
    }
    // A found name holds no directory: the name runs to its first ".", the extension
    // after it, each cut to its width as a split name is.
    TextView whole = name.View();
    int16_t dot = whole.Find('.');
    auto stemLength = static_cast<uint8_t>(dot < 0 ? whole.Length() : dot);
    platform::SetTextColour(platform::kLightCyan);
    MoveToColumn(kNameColumn);
    platform::WriteText(whole.Slice(0, stemLength < kNameWidth ? stemLength : kNameWidth));
    MoveToColumn(kExtensionColumn);
    if (dot >= 0) platform::WriteText(whole.Slice(static_cast<uint8_t>(dot + 1), kExtensionWidth));
}

void WriteSizeColumn(const platform::SearchRecord& entry) {
    MoveToColumn(kSizeColumn);
    platform::SetTextColour(platform::kLightMagenta);
    if (entry.attributes & platform::kDirectory) {
        platform::SetTextColour(platform::kYellow);
        platform::WriteText(GetMessage(message::kDirectoryMark));
        return;
    }
    char grouped[kLongestGrouped];
    char* end = grouped + sizeof grouped;
    char* start = GroupThousandsBefore(end, entry.size);
    platform::WriteText(TextView(start, static_cast<uint8_t>(end - start)), kSizeWidth);
}

// Two digits, as ZeroPad to width 2 gives them for the values below 100 that a
// packed time holds.
char* PutPair(char* at, uint8_t value) {
    at[0] = static_cast<char>('0' + value / 10);
    at[1] = static_cast<char>('0' + value % 10);
    return at + 2;
}

char* PutPairAndMark(char* at, uint8_t value, char mark) {
    at = PutPair(at, value);
    *at = mark;
    return at + 1;
}

// dd/mm/yyyy hh:mm on the 12-hour clock, then "a" or "p"; noon counts as "a". The
// figures go out in one write, as each write costs a cursor read and move on DOS.
void WriteDateAndTime(uint32_t packedTime) {
    platform::SetTextColour(platform::kLightRed);
    MoveToColumn(kDateColumn);
    platform::FileTime time = platform::UnpackFileTime(packedTime);
    bool afternoon = time.hour > 12;
    auto clockHour = static_cast<uint8_t>(afternoon ? time.hour - 12 : time.hour);
    // A packed year is 1980 to 2107: always four digits, two pairs.
    char figures[16];
    char* at = PutPairAndMark(figures, static_cast<uint8_t>(time.day), '/');
    at = PutPairAndMark(at, static_cast<uint8_t>(time.month), '/');
    at = PutPair(at, static_cast<uint8_t>(time.year / 100));
    at = PutPairAndMark(at, static_cast<uint8_t>(time.year % 100), ' ');
    at = PutPairAndMark(at, clockHour, ':');
    PutPair(at, static_cast<uint8_t>(time.minute));
    platform::WriteText(TextView(figures, sizeof figures));
    platform::SetTextColour(platform::kRed);
    platform::WriteText(afternoon ? "p" : "a");
}

}  // namespace

void WriteEntryRow(const platform::SearchRecord& entry) {
    WriteNameColumns(entry.name);
    WriteSizeColumn(entry);
    WriteDateAndTime(entry.packedTime);
    // A row that filled the last column has already wrapped.
    if (platform::CursorColumn() != 1) platform::EndLine();
}
