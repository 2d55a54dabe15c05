#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "catalogue/message_output.h"
#include "filecmds/del_steps.h"
#include "filecmds/file_commands.h"
#include "filecmds/search_pattern.h"
#include "platform/api/console.h"
#include "platform/api/directories.h"
#include "platform/api/search.h"

namespace {

void EraseEntry(const ShortTextBase& directory, const ShortTextBase& entryName) {
    Text255 fullName = directory;
    fullName.Append(entryName);
    // A failed erase is reported and the caller's loop goes on with the next entry.
    if (platform::EraseFile(fullName).Succeeded()) return;
    (void)platform::LastIOResult();
    WriteMessageLine(message::kUnableToDeleteFile, entryName);
}

}  // namespace

void DeleteFiles(TextView typed) {
    if (typed.IsEmpty()) {
        platform::SetTextColour(platform::kLightRed);
        platform::WriteText(GetMessage(message::kFileNameRequired));
        platform::EndLine();
        return;
    }
    SearchPattern search = NormaliseSearchPattern(typed);
    ShortText<67> directory;
    if (!EraseDirectoryOf(search.pattern, directory)) {
        platform::SetTextColour(platform::kLightRed);
        // A refused pattern is reported as a file that cannot be deleted.
        WriteMessageLine(message::kUnableToDeleteFile, typed);
        return;
    }
    if (search.pattern.View().Contains(TextView("*.*")) && !ConfirmDeleteAll()) return;

    platform::SearchRecord entry;
    platform::FindFirstEntry(search.pattern, platform::kAnyEntry, entry);
    // Set after the question, which leaves green in force.
    platform::SetTextColour(platform::kLightRed);
    for (; platform::SearchError() == 0; platform::FindNextEntry(entry)) {
        if (entry.attributes & (platform::kVolumeLabel | platform::kDirectory)) continue;
        EraseEntry(directory, entry.name);
    }
}
