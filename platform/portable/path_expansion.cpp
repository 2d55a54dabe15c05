/*
 * Builds the absolute path from left to right in one text. It starts as the drive's root, takes
 * the current directory's components unless the path begins with "\", then the path's own. Each
 * component is skipped, removes the one before it or is appended in upper case, and an overflow
 * stops the walk.
 */
#include "platform/portable/path_expansion.h"

#include "platform/portable/short_names.h"

namespace platform {

namespace {

bool HasDrive(TextView path) { return path.Length() >= 2 && path[1] == ':'; }

// Drops the last component; false when the text is already the root.
bool DropLastComponent(ShortTextBase& text) {
    if (text.Length() <= kRootLength) return false;
    // Starting the cut at the root keeps its "\": "C:\DIR" becomes "C:\", while "C:\A\B" is cut at
    // its last "\" and becomes "C:\A".
    uint8_t cut = kRootLength;
    for (uint8_t i = kRootLength; i < text.Length(); ++i)
        if (text[i] == '\\') cut = i;
    text.Truncate(cut);
    return true;
}

void AppendComponent(ExpandedPath& result, TextView component) {
    ShortTextBase& text = result.text;
    // The root already ends in "\", so only deeper paths need a separator.
    uint16_t separator = text.Length() > kRootLength ? 1 : 0;
    // Checked before anything is appended, while the full length needed is still known.
    if (text.Length() + separator + component.Length() > text.Capacity()) result.overflowed = true;
    if (separator != 0) text.Append('\\');
    for (uint8_t i = 0; i < component.Length(); ++i) text.Append(UpperAscii(component[i]));
}

void ApplyComponent(ExpandedPath& result, TextView component) {
    // Empty components come from doubled, leading or final separators and change nothing.
    if (component.IsEmpty() || component.Equals(".")) return;
    if (component.Equals("..")) {
        if (!DropLastComponent(result.text)) result.climbedAboveRoot = true;
        return;
    }
    AppendComponent(result, component);
}

void ApplyComponents(ExpandedPath& result, TextView components) {
    uint8_t start = 0;
    // 16 bits: a text may hold 255 characters, and the end is one past them.
    for (uint16_t i = 0; i <= components.Length() && !result.overflowed; ++i) {
        // The position one past the end counts as a separator, which closes the last component.
        if (i < components.Length() && components[static_cast<uint8_t>(i)] != '\\') continue;
        ApplyComponent(result, components.Slice(start, static_cast<uint8_t>(i - start)));
        // At i = 255 this wraps to 0, harmlessly, as the loop then ends.
        start = static_cast<uint8_t>(i + 1);
    }
}

}  // namespace

char DriveOfPath(TextView path, char currentDrive) {
    return HasDrive(path) ? UpperAscii(path[0]) : currentDrive;
}

ExpandedPath ExpandDosPath(TextView path, char drive, TextView currentDirectory) {
    TextView rest = HasDrive(path) ? path.Slice(2) : path;
    ExpandedPath result;
    result.text.Append(drive);
    result.text.Append(":\\");
    bool absolute = !rest.IsEmpty() && rest[0] == '\\';
    // "C:NAME" has a drive but no leading "\", so it is still taken from the current directory.
    if (!absolute) ApplyComponents(result, currentDirectory);
    ApplyComponents(result, rest);
    // With current directory "A", a bare "C:" gives "C:\A\"; a root already has its "\" and gets
    // no second one.
    bool endsWithSeparator = rest.IsEmpty() || rest.Last() == '\\';
    if (endsWithSeparator && result.text.Length() > kRootLength && !result.overflowed) result.text.Append('\\');
    return result;
}

}  // namespace platform
