// Path rules over any bytes: expansion against a current directory and through drive
// C, file name splitting, 8.3 wildcard matching and short aliases of host names.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_support.h"
#include "platform/api/directories.h"
#include "platform/api/paths.h"
#include "platform/api/search.h"
#include "platform/backends/host/files/short_aliases.h"
#include "platform/portable/wildcard_match.h"
#include "platform/backends/host/testing/test_hooks.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"
#include "platform/portable/wildcard.h"

using fuzzsupport::ExactText;
using fuzzsupport::InputPieces;
using fuzzsupport::Require;

namespace {

// Drive C with a folder two levels deep, made once.
void PrepareDrive() {
    // A static flag rather than a per-input step: the drive outlives single inputs, so a second
    // MakeDirectory of the same folder would fail its check.
    static bool prepared = false;
    if (prepared) return;
    prepared = true;
    // The drive has to be configured before the first MakeDirectory, which addresses it as C:.
    fuzzsupport::TemporaryDriveC();
    Require(platform::MakeDirectory("C:\\SUB").Succeeded(), "C:\\SUB made");
    Require(platform::MakeDirectory("C:\\SUB\\DEEP").Succeeded(), "C:\\SUB\\DEEP made");
}

bool HasLowerLetter(TextView text) {
    for (uint8_t i = 0; i < text.Length(); ++i)
        if (text[i] >= 'a' && text[i] <= 'z') return true;
    return false;
}

// "X:\" then components that are neither empty, "." nor "..", a final "\" allowed.
void CheckExpandedForm(TextView expanded, char drive) {
    // The length check comes first because the next one reads three characters.
    Require(expanded.Length() >= 3, "an expansion holds at least the root");
    Require(expanded[0] == drive && expanded[1] == ':' && expanded[2] == '\\', "an expansion starts at the root");
    Require(!HasLowerLetter(expanded), "an expansion is upper-cased");
    uint8_t start = 3;
    // The index is 16 bits wide because it runs up to and including the length: with a length of
    // 255, an 8-bit one would wrap to 0 and never pass the end. The extra turn at the end closes
    // the last component. For "C:\SUB\DEEP" (11 characters), i = 6 gives "SUB" from 3, then i = 11
    // gives "DEEP" from 7.
    for (uint16_t i = 3; i <= expanded.Length(); ++i) {
        if (i < expanded.Length() && expanded[static_cast<uint8_t>(i)] != '\\') continue;
        TextView component = expanded.Slice(start, static_cast<uint8_t>(i - start));
        bool final = i == expanded.Length();
        // An empty last component is the bare root "C:\" or a path ending in "\". An empty one
        // before that means two separators in a row.
        Require(!component.IsEmpty() || final, "no empty component inside an expansion");
        Require(!component.Equals(".") && !component.Equals(".."), "no dot component in an expansion");
        start = static_cast<uint8_t>(i + 1);
    }
}

// Expanding an expansion changes nothing, as long as it fits the 79 characters of a name.
void CheckExpandedIsStable(TextView expanded, char drive) {
    if (expanded.Length() > 79) return;
    // The current directory passed here is a decoy. The text already starts at the root, so if any
    // of "OTHER\PLACE" were mixed in, the result would differ from the input.
    platform::ExpandedPath again = platform::ExpandDosPath(expanded, drive, "OTHER\\PLACE");
    Require(again.text.Equals(expanded), "expansion is idempotent");
    Require(!again.climbedAboveRoot, "an expansion never climbs");
}

// A drive's current directory is a path of at most 79 characters as well.
void CheckDosPathExpansion(TextView path, TextView currentDirectory) {
    currentDirectory = currentDirectory.Slice(0, 79);
    char drive = platform::DriveOfPath(path, 'C');
    platform::ExpandedPath expanded = platform::ExpandDosPath(path, drive, currentDirectory);
    // Filled up, an expansion stays too long for any service: it is never made shorter.
    if (expanded.overflowed) return Require(expanded.text.IsFull(), "an overflowed expansion is full");
    // Reached only without overflow, since a filled-up text may stop in the middle of a component
    // and promises nothing about its form.
    CheckExpandedForm(expanded.text, drive);
    CheckExpandedIsStable(expanded.text, drive);
}

// Through the platform: drive C is the temporary folder, its current directory set.
void CheckPlatformExpansion(TextView path) {
    Text255 expanded = platform::ExpandPath(path);
    // A full result may have been cut at 255 characters, so neither its form nor its stability is
    // checked.
    if (expanded.IsFull()) return;
    // Works out the expected drive independently of the code under test: "d:x" must expand on D,
    // and "x" on C. The length test guards the read of the second character.
    char drive = path.Length() >= 2 && path[1] == ':' ? platform::UpperAscii(path[0]) : 'C';
    CheckExpandedForm(expanded, drive);
    if (expanded.Length() <= 79) Require(platform::ExpandPath(expanded).Equals(expanded), "ExpandPath is idempotent");
}

void CheckSplit(TextView path) {
    // The checks on the single parts hold for any input, even when a part was cut. Only the last
    // two need the whole path, so they come after the test for full parts.
    platform::FileNameParts parts = platform::SplitFileName(path);
    Require(parts.name.View().Find('.') < 0, "a split name holds no dot");
    Require(parts.extension.IsEmpty() || parts.extension[0] == '.', "an extension starts with its dot");
    Require(!parts.name.View().Contains('\\') && !parts.name.View().Contains(':'), "a name holds no separator");
    Require(!parts.extension.View().Contains('\\') && !parts.extension.View().Contains(':'),
            "an extension holds no separator");
    std::string joined = std::string(parts.directory.Data(), parts.directory.Length()) +
                         std::string(parts.name.Data(), parts.name.Length()) +
                         std::string(parts.extension.Data(), parts.extension.Length());
    // A full part may have lost characters, and one that fits exactly looks the same, so both are
    // passed over. "A\B.C" is joined and compared, while "A\B.TXT" is not, because ".TXT" fills
    // the four characters of an extension.
    bool cut = parts.directory.IsFull() || parts.name.IsFull() || parts.extension.IsFull();
    if (cut) return;
    Require(parts.directory.IsEmpty() || parts.directory.Last() == '\\' || parts.directory.Last() == ':',
            "a directory ends at a separator");
    Require(joined == std::string(path.Data(), path.Length()), "the parts make up the path");
}

// CheckWildcard uses such a name as a pattern too, so a name with wildcards of its own is ruled
// out.
bool IsValidPlainName(TextView name) { return platform::IsValidShortName(name) && !platform::HasWildcard(name); }

void CheckWildcard(TextView pattern, TextView name) {
    // This first result is compared only with that for the upper-cased name, so arbitrary bytes
    // may match or not, as long as case makes no difference.
    bool matches = platform::MatchesWildcard(pattern, name);
    Text255 upperName;
    for (uint8_t i = 0; i < name.Length(); ++i) upperName.Append(platform::UpperAscii(name[i]));
    Require(platform::MatchesWildcard(pattern, upperName) == matches, "matching ignores case");
    // The matches below are promised only for well-formed names; for other bytes no particular
    // answer is expected.
    if (!IsValidPlainName(name)) return;
    Require(platform::MatchesWildcard(name, name), "a name matches itself");
    Require(platform::MatchesWildcard("*.*", name), "*.* matches every name");
    // Names shorter than eight plus three characters must match as well: for "AB.C" the surplus
    // question marks have to accept positions that hold nothing.
    Require(platform::MatchesWildcard("????????.???", name), "all question marks match every name");
}

void CheckAlias(const uint8_t* data, size_t size, uint16_t number) {
    std::string hostName(reinterpret_cast<const char*>(data), size);
    // The whole input serves as the host name, including the bytes that also give the number. The
    // harness turns away inputs above 1024 bytes, so the cast to 16 bits loses nothing.
    host::AliasStem stem = host::MakeAliasStem(hostName.data(), static_cast<uint16_t>(hostName.size()));
    ShortText<12> alias = host::MakeAlias(stem, number);
    Require(platform::IsValidShortName(alias), "an alias is a valid 8.3 name");
    Require(!HasLowerLetter(alias), "an alias is upper-cased");
    Require(!platform::IsDeviceName(alias), "an alias is no device");
    Require(alias.View().Contains('~'), "an alias holds its number");
}

// A directory change never leaves drive C nor its tree, whatever the path.
void CheckDirectoryChange(TextView path) {
    (void)platform::ChangeDirectory(path);
    (void)platform::LastIOResult();
    Text255 current = platform::CurrentDirectory(0);
    // These are the root, the two folders from PrepareDrive and NAMES, which CheckShortNames
    // leaves behind for later inputs. A harness step that makes another folder on drive C must add
    // it here.
    Require(current.Equals("C:\\") || current.Equals("C:\\SUB") || current.Equals("C:\\SUB\\DEEP") ||
                current.Equals("C:\\NAMES"),
            "the current directory is one that exists");
}

// Host names from the input, each made a file of folder NAMES holding its own index.
std::vector<std::string> HostNames(TextView text) {
    std::vector<std::string> names;
    std::string name;
    // One turn past the end supplies a closing "/", so the last name is stored by the same branch
    // as the others. "a/b//a" gives "a" and "b": the empty name and the repeated one are dropped.
    for (uint16_t i = 0; i <= text.Length(); ++i) {
        char character = i < text.Length() ? text[static_cast<uint8_t>(i)] : '/';
        if (character != '/') {
            // A zero byte would end the name early once it is passed to the host as a C string,
            // and two names could then become one file.
            name.push_back(character == '\0' ? 'x' : character);
            continue;
        }
        bool fresh = !name.empty() && name != "." && name != ".." && names.size() < 16;
        // The comparison is exact, so "a" and "A" both stay and must later receive different short
        // names.
        for (const std::string& known : names) fresh = fresh && known != name;
        if (fresh) names.push_back(name);
        name.clear();
    }
    return names;
}

std::string FolderOfNames() { return fuzzsupport::HostFileOnDriveC("NAMES"); }

void MakeFolderOfNames(const std::vector<std::string>& names) {
    // Files left by an earlier input would spoil the count, and mkdir fails on a folder that
    // exists. On the first call there is nothing to remove, and the result of the removal is not
    // looked at.
    fuzzsupport::RemoveHostTree(FolderOfNames());
    Require(mkdir(FolderOfNames().c_str(), 0777) == 0, "folder NAMES made");
    for (size_t i = 0; i < names.size(); ++i) {
        std::string content = std::to_string(i);
        fuzzsupport::WriteHostFile(FolderOfNames() + "/" + names[i], reinterpret_cast<const uint8_t*>(content.data()),
                                   content.size());
    }
}

std::vector<std::string> ListFolderOfNames() {
    std::vector<std::string> listed;
    platform::SearchRecord record;
    // Attribute mask kAnyEntry admits directories, which is why "." and ".." are part of the
    // listing.
    platform::FindFirstEntry("C:\\NAMES\\*.*", platform::kAnyEntry, record);
    while (platform::SearchError() == 0) {
        // At most 16 files and the two dot entries are expected, so reaching 100 means that the
        // search does not stop.
        Require(listed.size() < 100, "a listing ends");
        listed.emplace_back(record.name.Data(), record.name.Length());
        platform::FindNextEntry(record);
    }
    return listed;
}

std::string ContentThroughDos(const std::string& name) {
    Text255 path("C:\\NAMES\\");
    // The caller has already checked the name as a valid 8.3 name, so its length fits a byte and
    // the path stays far below 79 characters.
    path.Append(TextView(name.data(), static_cast<uint8_t>(name.size())));
    platform::FileHandle file;
    Require(platform::OpenExistingFile(file, path).Succeeded(), "a listed name opens");
    // The content is an index from 0 to 15, at most two digits, so one read takes all of it.
    char bytes[16];
    uint16_t got = 0;
    Require(platform::ReadBlock(file, bytes, sizeof bytes, got).Succeeded(), "a listed file reads");
    Require(platform::CloseFile(file).Succeeded(), "a listed file closes");
    return std::string(bytes, got);
}

// Every host file appears once, under a valid 8.3 name of its own that leads to it.
void CheckShortNames(TextView text) {
    std::vector<std::string> names = HostNames(text);
    MakeFolderOfNames(names);
    std::vector<std::string> listed = ListFolderOfNames();
    // The count is tested first, so that listed[0] and listed[1] exist when they are read. The
    // loop below relies on this order and starts at 2.
    Require(listed.size() == names.size() + 2 && listed[0] == "." && listed[1] == "..", "every file is listed");
    std::set<std::string> seenNames;
    std::set<std::string> seenContents;
    for (size_t i = 2; i < listed.size(); ++i) {
        TextView name(listed[i].data(), static_cast<uint8_t>(listed[i].size()));
        Require(platform::IsValidShortName(name) && !HasLowerLetter(name), "a listed name is an upper-case 8.3 name");
        Require(!platform::IsDeviceName(name), "a listed name is no device");
        Require(seenNames.insert(listed[i]).second, "no two entries share a name");
        // Contents differ from file to file, so a repeated one means two short names opened the
        // same file. With the count checked above, names and files then pair off one to one.
        Require(seenContents.insert(ContentThroughDos(listed[i])).second, "each name leads to its own file");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Bounds the work for one input and keeps the host name of CheckAlias within 16 bits.
    if (size > 1024) return 0;
    PrepareDrive();
    host::ResetDosState();
    // The input holds two bytes for the number, a length byte with the first text, then the second
    // text. A short input is no error: absent bytes read as 0 and absent texts are empty.
    InputPieces pieces(data, size);
    uint16_t number = static_cast<uint16_t>(pieces.NextByte() << 8 | pieces.NextByte());
    ExactText first = pieces.Next();
    ExactText second = pieces.Rest();

    CheckDosPathExpansion(first.View(), second.View());
    // The texts swap roles, so each is tried both as a path and as a current directory.
    CheckDosPathExpansion(second.View(), first.View());
    TextView current = number & 1 ? TextView("C:\\SUB\\DEEP") : TextView("C:\\");
    // The platform checks that follow expand relative paths against this directory, so it is set
    // before them. CheckDirectoryChange may move it and therefore runs after them.
    Require(platform::ChangeDirectory(current).Succeeded(), "current directory set");
    CheckPlatformExpansion(first.View());
    CheckPlatformExpansion(second.View());
    CheckSplit(first.View());
    CheckWildcard(first.View(), second.View());
    CheckAlias(data, size, number);
    CheckDirectoryChange(first.View());
    // Bit 1 of the number selects this check, so only some inputs pay for making and reading files
    // on the host; bit 0 chose the current directory.
    if (number & 2) CheckShortNames(second.View());
    return 0;
}
