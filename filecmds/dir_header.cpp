/*
 * Prints the volume and directory lines that open a DIR listing, setting a colour before each text
 * taken from the message catalogue. The volume line needs a directory search of its own, made with
 * a local record; the directory line only reformats the path already expanded.
 */
#include "catalogue/catalogue.h"
#include "catalogue/message_numbers.h"
#include "filecmds/dir_listing.h"
#include "platform/api/console.h"

namespace {

void WriteVolumeLine(char driveLetter) {
    // The drive letter and the five characters of ":\*.*" fill the six exactly.
    ShortText<6> labelPattern;
    labelPattern.Append(driveLetter);
    labelPattern.Append(":\\*.*");
    platform::SearchRecord label;
    platform::FindFirstEntry(labelPattern, platform::kVolumeLabel, label);
    platform::SetTextColour(platform::kLightBlue);
    if (platform::SearchError() != 0) {
        platform::WriteText(GetMessage(message::kVolumeHasNoLabel));
        platform::EndLine();
        return;
    }
    // The search puts a "." after the label's 8th character; the label has none.
    Text255 labelText;
    for (uint8_t i = 0; i < label.name.Length(); ++i)
        if (label.name[i] != '.') labelText.Append(label.name[i]);
    platform::SetTextColour(platform::kLightGreen);
    platform::WriteText(GetMessage(message::kVolumeLabelIs, labelText));
    platform::EndLine();
}

void WriteDirectoryLine(const ShortTextBase& expandedDirectory) {
    ShortText<67> directory = expandedDirectory;
    // A root such as "C:\" already ends in a backslash; "C:\SUB" becomes "C:\SUB\".
    if (directory.Last() != '\\') directory.Append('\\');
    platform::SetTextColour(platform::kLightGreen);
    platform::WriteText(GetMessage(message::kDirectoryOf, directory));
    platform::EndLine();
    platform::EndLine();
}

}  // namespace

void WriteListingHeader(const platform::FileNameParts& expanded) {
    WriteVolumeLine(ListingDriveLetter(expanded));
    WriteDirectoryLine(expanded.directory);
}
