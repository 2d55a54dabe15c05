// CopyOrMove: the COPY and MOVE driver. It tells a directory destination from a file
// destination, normalises the source pattern and copies every matching file.
#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "core/short_text.h"
#include "core/text_format.h"
#include "filecmds/copy_destination.h"
#include "filecmds/copy_one_file.h"
#include "filecmds/file_commands.h"
#include "filecmds/search_pattern.h"
#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/search.h"

namespace {

constexpr uint8_t kIndentWidth = 5;

void ShowUsage(TransferKind kind) {
    platform::SetTextColour(platform::kLightRed);
    platform::WriteText(GetMessage(message::kUsage));
    platform::WriteCharacter(' ');
    platform::SetTextColour(platform::kLightGreen);
    platform::WriteText(kind == TransferKind::kMove ? TextView("MOVE") : TextView("COPY"));
    WriteColouredMessageLine(platform::kGreen, message::kSourceDestination);
}

// The drive a name starts with ("A:..." is 1), 0 for the current one. Only A to Z name
// a drive; anything else fails as a destination and needs no saving.
uint8_t DriveNamedBy(TextView name) {
    if (name.Length() < 2 || name[1] != ':') return 0;
    char letter = UpperCase(name[0]);
    if (letter < 'A' || letter > 'Z') return 0;
    return static_cast<uint8_t>(letter - 64);
}

struct SavedDirectories {
    Text255 destinationDrive;
    Text255 currentDrive;
};

// A saved directory that was removed on the host meanwhile cannot be entered again: its
// drive is selected all the same and keeps the directory it has, and the command goes on.
void ReturnTo(const Text255& directory) {
    if (platform::ChangeDirectory(directory).Succeeded()) return;
    (void)platform::LastIOResult();
}

// Both again, the current drive's last, which makes that drive current once more.
void RestoreDirectories(const SavedDirectories& saved) {
    ReturnTo(saved.destinationDrive);
    ReturnTo(saved.currentDrive);
}

// Up to and including the last "\" or ":", uncut, so that a deep directory never
// turns into a shorter path that names another file.
Text255 DirectoryPart(TextView path) {
    uint8_t end = 0;
    for (uint8_t i = 0; i < path.Length(); ++i)
        if (path[i] == '\\' || path[i] == ':') end = static_cast<uint8_t>(i + 1);
    return Text255(path.Slice(0, end));
}

bool IsCopiable(const platform::SearchRecord& entry) {
    return (entry.attributes & (platform::kVolumeLabel | platform::kDirectory)) == 0;
}

// Files only; the count stops growing at 2, but the search runs to its end.
uint8_t CountFiles(TextView pattern) {
    uint8_t count = 0;
    platform::SearchRecord entry;
    platform::FindFirstEntry(pattern, platform::kAnyEntry, entry);
    while (platform::SearchError() == 0) {
        if (IsCopiable(entry) && count < 2) ++count;
        platform::FindNextEntry(entry);
    }
    return count;
}

void CopyMatches(TextView pattern, TextView prefix, TextView destination, bool toOneFile, TransferKind kind) {
    platform::SearchRecord entry;
    platform::FindFirstEntry(pattern, platform::kAnyEntry, entry);
    while (platform::SearchError() == 0) {
        if (IsCopiable(entry)) {
            platform::SetTextColour(platform::kCyan);
            platform::WriteText(TextView(), kIndentWidth);
            platform::WriteText(entry.name);
            Text255 sourceName(prefix);
            sourceName.Append(entry.name);
            Text255 destinationName(destination);
            if (!toOneFile) destinationName.Append(entry.name);
            CopyOneFile(sourceName, destinationName, kind);
            platform::EndLine();
        }
        platform::FindNextEntry(entry);
    }
}

}  // namespace

void CopyOrMove(TextView source, TextView destination, TransferKind kind) {
    if (source.IsEmpty()) {
        ShowUsage(kind);
        return;
    }
    if (destination.IsEmpty()) {
        WriteColouredMessageLine(platform::kLightRed, message::kNoDestinationGiven);
        return;
    }

    SavedDirectories saved;
    saved.destinationDrive = platform::CurrentDirectory(DriveNamedBy(destination));
    saved.currentDrive = platform::CurrentDirectory(0);
    DestinationKind destinationKind = ClassifyDestination(destination);
    if (destinationKind == DestinationKind::kUnusable) {
        WriteColouredMessageLine(platform::kLightRed, message::kInvalidDirectory);
        // A destination naming another drive may have left that drive current.
        ReturnTo(saved.currentDrive);
        return;
    }
    RestoreDirectories(saved);

    SearchPattern pattern = NormaliseSearchPattern(source);
    Text255 prefix = DirectoryPart(pattern.pattern);
    bool toOneFile = destinationKind == DestinationKind::kFile;
    // Moving several files onto one would keep only the last of them.
    if (toOneFile && kind == TransferKind::kMove && CountFiles(pattern.pattern) > 1) {
        WriteColouredMessageLine(platform::kLightRed, message::kUnableToCopyFile, source);
        return;
    }
    Text255 target(destination);
    if (!toOneFile && target.Last() != '\\') target.Append('\\');
    CopyMatches(pattern.pattern, prefix, target, toOneFile, kind);
}
