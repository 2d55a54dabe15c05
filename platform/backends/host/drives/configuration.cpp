// TREL_DRIVES: "C=/home/me/dos;A=/mnt/floppy,label=BACKUP,size=1474560". Without it,
// C: is the working directory, or the folder the program asked for. The start drive and
// directory are those holding the working directory.
#include "platform/backends/host/drives/configuration.h"

#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/backends/host/drives/table.h"
#include "platform/backends/host/files/path_resolution.h"
#include "platform/portable/path_expansion.h"
#include "platform/portable/short_names.h"

namespace host {

namespace {

constexpr size_t kLongestLabel = 11;

// Empty parts are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty part. The
// result therefore holds at least one element, which ParseEntry relies on when it reads parts[0].
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return parts;
        start = end + 1;
    }
}

// A path without a leading "/" is taken from `base`. realpath resolves links and "..", so two
// results can be compared as plain text, as Inside does. `real` is written on success alone; a
// missing path, or one that is no directory, returns false.
bool RealFolder(const std::string& path, const std::string& base, std::string& real) {
    std::string full = (!path.empty() && path[0] == '/') ? path : base + "/" + path;
    char resolved[PATH_MAX];
    if (::realpath(full.c_str(), resolved) == nullptr) return false;
    struct stat info;
    if (::stat(resolved, &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    real = resolved;
    if (real.size() > 1 && real.back() == '/') real.pop_back();
    return true;
}

bool ParseSize(const std::string& text, uint64_t& size) {
    // Eighteen digits at most: the largest such number, 10^18 - 1, fits 64 bits even when signed,
    // so the sum below cannot overflow. A sign, a space or a unit suffix is refused as no digit.
    if (text.empty() || text.size() > 18) return false;
    size = 0;
    for (char digit : text) {
        if (digit < '0' || digit > '9') return false;
        size = size * 10 + static_cast<uint64_t>(digit - '0');
    }
    return true;
}

// Writes straight into `drive`, so the last of a repeated option wins. On false the caller drops
// the drive, with whatever earlier options had set.
bool ParseOption(const std::string& option, Drive& drive, std::string& reason) {
    size_t equals = option.find('=');
    std::string key = option.substr(0, equals);
    std::string value = equals == std::string::npos ? "" : option.substr(equals + 1);
    if (key == "label" && equals != std::string::npos) {
        if (value.size() > kLongestLabel) {
            reason = "a label holds at most 11 characters";
            return false;
        }
        for (char& character : value) character = platform::UpperAscii(character);
        drive.label = value;
        return true;
    }
    // Without "=" the value is empty and matches neither word, so a bare "links" falls through to
    // the unknown option.
    if (key == "links" && (value == "follow" || value == "inside")) {
        drive.followLinks = value == "follow";
        return true;
    }
    if (key == "size" && equals != std::string::npos) {
        if (!ParseSize(value, drive.capacity)) {
            reason = "the size must be a number of bytes";
            return false;
        }
        // The cap needs its own flag because size=0 is a cap too: such a drive has no room at all.
        drive.capped = true;
        return true;
    }
    reason = "unknown option \"" + option + "\" (label=, size= and links=follow or links=inside are known)";
    return false;
}

// For "A=/mnt/floppy,label=BACKUP" the letter is entry[0], and the text from index 2 splits into
// the folder and one option. A comma ends the folder's name here.
bool ParseEntry(const std::string& entry, const std::string& workingDirectory,
                const std::vector<Drive>& earlier, Drive& drive, std::string& reason) {
    if (entry.size() < 2 || entry[1] != '=') {
        reason = "expected a drive letter, \"=\" and a folder";
        return false;
    }
    char letter = platform::UpperAscii(entry[0]);
    if (letter < 'A' || letter > 'Z') {
        reason = "the drive must be a letter from A to Z";
        return false;
    }
    // The letter is upper-cased by now, so "c=" after "C=" is caught as a repeat.
    for (const Drive& other : earlier)
        if (other.letter == letter) {
            reason = std::string("drive ") + letter + " is given twice";
            return false;
        }
    drive.letter = letter;
    std::vector<std::string> parts = SplitAt(entry.substr(2), ',');
    if (parts[0].empty()) {
        reason = "the folder is missing";
        return false;
    }
    if (!RealFolder(parts[0], workingDirectory, drive.root)) {
        reason = "the folder does not exist";
        return false;
    }
    for (size_t i = 1; i < parts.size(); ++i)
        if (!ParseOption(parts[i], drive, reason)) return false;
    return true;
}

// Both paths must be in the form RealFolder gives. A shared beginning is not enough: "/home/me2"
// starts with "/home/me" but has "2" where "/" or the end is needed, so it lies outside.
bool Inside(const std::string& path, const std::string& root) {
    if (root == "/") return true;
    return path.compare(0, root.size(), root) == 0 && (path.size() == root.size() || path[root.size()] == '/');
}

// The deepest root holding the working directory, at the DOS path of that directory
// (at its root when that path is deeper than a DOS directory); else the first drive at
// its root.
void ChooseStart(std::vector<Drive>& drives, const std::string& workingDirectory) {
    std::string working;
    int best = -1;
    if (RealFolder(workingDirectory, "/", working))
        for (size_t i = 0; i < drives.size(); ++i)
            if (Inside(working, drives[i].root) &&
                (best < 0 || drives[i].root.size() > drives[static_cast<size_t>(best)].root.size()))
                best = static_cast<int>(i);
    // The table takes over the list in the same order, so `best` stays a valid index into it. This
    // call makes the first drive current and so has to come before SelectDrive; DriveAt then gives
    // the table's own entry, where the changes to `directory` must go.
    ReplaceDrives(drives.data(), static_cast<int>(drives.size()));
    if (best < 0) return;
    Drive& start = DriveAt(best);
    SelectDrive(start.letter);
    std::string folder = start.root;
    // With the root "/home/me/dos" and the working folder "/home/me/dos/games" this is "/games";
    // the loop skips the empty part before the slash.
    std::string below = working.substr(start.root == "/" ? 1 : start.root.size());
    for (const std::string& component : SplitAt(below, '/')) {
        if (component.empty()) continue;
        std::string dosName;
        // A folder that gets no DOS name ends the walk, and the start directory stays at the one
        // reached above it.
        if (!DosNameOf(start, folder, component, dosName)) break;
        folder += "/" + component;
        start.directory += (start.directory.empty() ? "" : "\\") + dosName;
    }
    // `directory` is stored without its root part, so that length is added before the comparison.
    if (platform::kRootLength + start.directory.size() > platform::kLongestDosDirectory) start.directory.clear();
}

}  // namespace

// The table is replaced only in ChooseStart, after every entry has parsed, so a false return
// leaves the earlier drives in place.
bool ConfigureDrives(const std::string& text, const std::string& workingDirectory, std::string& error,
                     const std::string& defaultRoot) {
    std::vector<Drive> drives;
    if (text.empty()) {
        // Taken whole, not parsed: a folder name may hold ";" or ",".
        Drive drive;
        drive.letter = 'C';
        std::string folder = defaultRoot.empty() ? workingDirectory : defaultRoot;
        if (!RealFolder(folder, "/", drive.root)) {
            error = "the start folder " + folder + " cannot be drive C";
            return false;
        }
        drives.push_back(drive);
        ChooseStart(drives, workingDirectory);
        return true;
    }
    for (const std::string& entry : SplitAt(text, ';')) {
        // Stray separators are accepted, as in "C=/a;". A text of separators alone passes the
        // empty test above and ends at the "names no drive" error.
        if (entry.empty()) continue;
        Drive drive;
        std::string reason;
        if (!ParseEntry(entry, workingDirectory, drives, drive, reason)) {
            error = "TREL_DRIVES entry \"" + entry + "\": " + reason;
            return false;
        }
        drives.push_back(drive);
    }
    if (drives.empty()) {
        error = "TREL_DRIVES names no drive";
        return false;
    }
    ChooseStart(drives, workingDirectory);
    return true;
}

}  // namespace host
