#include "platform/backends/dos/files/dos_names.h"

#include "platform/api/errors.h"
#include "platform/backends/dos/files/checked_path.h"
#include "platform/backends/dos/files/dos_call.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"

namespace dos {
namespace {

bool HoldsTwoDots(TextView text) {
    for (uint8_t index = 1; index < text.Length(); ++index)
        if (text[index - 1] == '.' && text[index] == '.') return true;
    return false;
}

// A folder's length without its final "\", which a root keeps.
uint8_t FolderLength(TextView folder) {
    bool separatorOnly = folder.Length() > platform::kRootLength && folder.Last() == '\\';
    return separatorOnly ? static_cast<uint8_t>(folder.Length() - 1) : folder.Length();
}

// Whether the text as typed tells all its expansion would: a folder part given from
// its root whose length fits (expanding only drops "." from it), or none and a last
// name of at most 12 characters (in a current directory of at most 63 it stays within
// 79). Expanding asks DOS for the current directory: most names are spared it.
bool MeasuredAsTyped(TextView folder, TextView name) {
    if (HoldsTwoDots(folder)) return false;
    if (folder.IsEmpty()) return name.Length() <= platform::kNameWidth + 1 + platform::kExtensionWidth;
    bool fromRoot = folder.Length() >= platform::kRootLength && folder[1] == ':' && folder[2] == '\\';
    return fromRoot && FolderLength(folder) <= platform::kLongestDosDirectory;
}

// As the host measures it: the folder part expanded, then the last name as typed.
bool FitsOnceExpanded(TextView folder, TextView name) {
    platform::ExpandedPath expanded = platform::ExpandAgainstCurrentDirectory(folder.IsEmpty() ? TextView(".") : folder);
    TextView path = expanded.text.View();
    uint16_t separator = path.Last() == '\\' ? 0 : 1;
    return !IsRefused(expanded) && FolderLength(path) <= platform::kLongestDosDirectory &&
           path.Length() + separator + name.Length() <= platform::kLongestDosName;
}

uint16_t RefusalOfLastName(TextView name, NameUse use) {
    if (use == NameUse::kPattern || name.IsEmpty() || name[0] == '.' || platform::IsDeviceName(name)) return 0;
    // A name within 8.3 cuts to itself: the one test serves both shapes.
    if (platform::CutsToValidShortName(name)) return 0;
    if (use == NameUse::kNewEntry || platform::IsLongerThanShortName(name)) return platform::kPathNotFound;
    return platform::kFileNotFound;
}

}  // namespace

uint16_t RefusalOfName(TextView text, bool directoryOrNewEntry) {
    if (text.Length() > platform::kLongestDosName) return platform::kPathNotFound;
    int16_t slash = text.Find('/');
    if (slash < 0) return 0;
    if (slash < text.Length() - platform::LastNameOf(text).Length() || directoryOrNewEntry) return platform::kPathNotFound;
    return platform::kFileNotFound;
}

bool MakeAsciizName(TextView text, AsciizName& name) {
    if (RefusalOfName(text, true) != 0) return false;
    for (uint8_t index = 0; index < text.Length(); ++index) name.characters[index] = text[index];
    name.characters[text.Length()] = '\0';
    return true;
}

uint16_t HostRefusalOfName(TextView text, NameUse use) {
    TextView name = platform::LastNameOf(text);
    auto folderLength = static_cast<uint8_t>(text.Length() - name.Length());
    // "README." is README; "." and ".." (and names DOS refuses) begin with a dot.
    if (name.Length() > 1 && name[0] != '.' && name.Last() == '.') name = name.Slice(0, static_cast<uint8_t>(name.Length() - 1));
    TextView folder = text.Slice(0, folderLength);
    if (!MeasuredAsTyped(folder, name) && !FitsOnceExpanded(folder, name)) return platform::kPathNotFound;
    return RefusalOfLastName(name, use);
}

uint8_t CurrentDriveIndex() {
    Registers registers(0x1900);
    (void)CallDos(registers);
    return static_cast<uint8_t>(registers.ax);
}

}  // namespace dos
