// DOS names: full expansion against the current directories, the parts of a name and
// whether two names reach one file.
#pragma once

#include "core/short_text.h"

namespace platform {

// Drive letter, ":\", the drive's current directory for a relative name, "." and ".."
// resolved (never above the root), a to z upper-cased. "X:" gives X's current
// directory with a final "\". Nothing is cut to 79; one too long for the text is left
// full (255 characters), never shortened.
Text255 ExpandPath(TextView path);

// True when both names reach one existing file, however they are written (another
// drive letter on the same folder, another case, a short alias, "." or "..").
bool IsSameFile(TextView first, TextView second);
// The one rule for "copying one onto the other would empty it unread": the full
// expansions alike (ignoring case), or IsSameFile.
bool NamesOneFile(TextView first, TextView second);

// One command line's names: between BeginCommand and EndCommand a platform may keep the
// folders and names it resolved rather than resolve them again at every call, as only
// the command itself is taken to change them meanwhile. One that keeps nothing does nothing.
void BeginCommand();
void EndCommand();

struct FileNameParts {
    ShortText<67> directory;  // up to and including the last "\" or ":"
    ShortText<8> name;        // up to the first "."
    ShortText<4> extension;   // from that "." on
};
FileNameParts SplitFileName(TextView path);

}  // namespace platform
